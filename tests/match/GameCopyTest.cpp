// The whole game is its state: a copy of GameState taken in the middle of a
// seeded game, put into a fresh headless game whose random sources stand
// where the first game's did, plays on to the same end as the game that was
// never stopped.
#include <gtest/gtest.h>

#include <cstdint>

#include "tools/match/MatchPlay.h"

namespace velmora::match {
namespace {

struct CopyCase {
  std::uint32_t seed;
  Opponent opponent;
  bool islandIgnored;  // an option of the game travels with its state
  long stopAtTick;     // the copy is taken before this think tick of the game
};

const CopyCase kCopies[] = {
    {1, Opponent::Random, false, 40},   {2, Opponent::Capture, false, 95},
    {3, Opponent::Random, true, 61},    {4, Opponent::Capture, true, 130},
    {5, Opponent::Random, false, 233},  {6, Opponent::Capture, true, 17},
    {7, Opponent::Capture, false, 310}, {10, Opponent::Random, true, 150},
};

TEST(GameCopy, ACopyOfTheStateTakenMidGamePlaysOnToTheSameEnd) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  Rules rules;
  rules.check = true;
  for (const CopyCase& c : kCopies) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " " << Name(c.opponent)
                                    << (c.islandIgnored ? " island ignored" : ""));
    auto begin = [&] {
      Game g = match.Start(c.seed, c.opponent);
      g.state.IslandIgnored = c.islandIgnored;
      return g;
    };
    Game whole = begin();
    EXPECT_FALSE(match.PlayOn(whole, rules));
    const GameResult original = match.Finish(whole, rules);

    Game first = begin();
    ASSERT_TRUE(match.PlayOn(first, rules, c.stopAtTick)) << "the game ended before the copy";
    ASSERT_EQ(first.state.ComTurn, True) << "the copy is taken within the computer's turn";
    // The copy keeps the draws still to come and the match's count of the
    // game so far; of the game itself it has the copied state alone, and it
    // plays on another platform, made afresh.
    Game copy = first;
    first = Game{};
    EXPECT_FALSE(match.PlayOn(copy, rules));
    const GameResult resumed = match.Finish(copy, rules);

    EXPECT_EQ(resumed.fault, "");
    EXPECT_EQ(original.fault, "");
    EXPECT_EQ(resumed.outcome, original.outcome);
    EXPECT_EQ(resumed.end, original.end);
    EXPECT_EQ(resumed.computerMoves, original.computerMoves);
    EXPECT_EQ(resumed.playerMoves, original.playerMoves);
    EXPECT_EQ(resumed.moveDigest, original.moveDigest);
    EXPECT_EQ(copy.finalBoard, whole.finalBoard) << "the final position";
    EXPECT_EQ(copy.finalLog, whole.finalLog) << "the log at the end";
    EXPECT_FALSE(whole.finalLog.empty());
    EXPECT_EQ(copy.state.GameCount, whole.state.GameCount);
    EXPECT_EQ(copy.state.MoveSumPlayer, whole.state.MoveSumPlayer);
    EXPECT_EQ(copy.state.MoveSumCom, whole.state.MoveSumCom);
  }
}

}  // namespace
}  // namespace velmora::match
