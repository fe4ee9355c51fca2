// A game's record holds all of it: over whole seeded games, the record
// written to text and read back, replayed by the game's own rules, gives the
// board and the log of every move and the same end; and a game saved in the
// middle, read and resumed, goes on to the end the uncut game reached.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Draws.h"
#include "game/HeadlessPlatform.h"
#include "game/RecordFile.h"
#include "setup/Replay.h"
#include "tests/match/SeedRange.h"
#include "tools/match/MatchPlay.h"

namespace velmora::match {
namespace {

struct Seen {
  BoardArray board;
  std::string log;
};

// The state saved and resumed on a fresh start-up writes out as it was.
std::string ResumeRoundTrip(const Match& match, const GameState& s, const std::string& draws) {
  const std::string text = WriteSavedGame(s, draws);
  SavedGame saved;
  std::string why;
  if (!ReadSavedGame(text, saved, why)) return "refused: " + why;
  if (!saved.resumable) return "not resumable";
  GameState resumed = match.StartedUp();
  ResumeGame(saved, resumed);
  if (WriteSavedGame(resumed, saved.draws) != text) return "the resumed state writes otherwise";
  return {};
}

// A thousand games, in eight parts.
class RecordReplay : public testing::TestWithParam<SeedRange> {};

TEST_P(RecordReplay, EveryRecordedGameReplaysMoveByMoveToTheSameEnd) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  long movesReplayed = 0;
  for (std::uint32_t seed = GetParam().first; seed <= GetParam().last; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const Opponent opponent = seed % 3 == 0 ? Opponent::Capture : Opponent::Random;
    std::vector<Seen> seen;
    std::string resumeFault;
    Rules rules;
    rules.afterMove = [&](const GameState& s) {
      seen.push_back({s.Ban, s.LogText});
      if (seen.size() % 97 == 1 && resumeFault.empty()) resumeFault = ResumeRoundTrip(match, s, "");
    };
    Game g = match.Start(seed, opponent);
    match.PlayOn(g, rules);
    const GameResult result = match.Finish(g, rules);
    ASSERT_EQ(resumeFault, "");

    // Through the file: what is read is what was recorded.
    SavedGame saved;
    std::string why;
    ASSERT_TRUE(ReadSavedGame(WriteSavedGame(g.state, ""), saved, why)) << why;
    const GameRecord& r = saved.record;
    EXPECT_FALSE(saved.resumable && r.Ended());
    EXPECT_EQ(r.moves, g.state.Record.moves);
    ASSERT_EQ(static_cast<int>(r.moves.size()), result.computerMoves + result.playerMoves);
    EXPECT_EQ(r.playerFirst, !result.computerFirst);

    HeadlessPlatform p;
    GameState s = ReplayStart(r, match.StartedUp());
    for (std::size_t i = 0; i < r.moves.size(); ++i) {
      MoveReport report;
      p.questions = DrawAnswerAt(r, i);
      ASSERT_TRUE(ReplayMove(s, p, r.moves[i], report, why)) << "move " << i << ": " << why;
      ++movesReplayed;
      if (i < seen.size()) {
        ASSERT_EQ(s.Ban, seen[i].board) << "move " << i;
        ASSERT_EQ(s.LogText, seen[i].log) << "move " << i;
      } else {
        ASSERT_EQ(i + 1, r.moves.size()) << "only the last move ends the game";
        EXPECT_EQ(report.what, MoveResult::GameOver);
        EXPECT_EQ(s.Ban, g.finalBoard);
        EXPECT_EQ(s.LogText, g.finalLog);
        EXPECT_EQ(report.endText, g.lastBoxText);
        EXPECT_EQ(report.endTitle, g.lastBoxTitle);
        EXPECT_EQ(report.endText, r.endText);
        EXPECT_EQ(s.EndedBy, r.end);
      }
    }
    if (result.end == "player resigned") { EXPECT_EQ(r.end, EndRule::Resigned); }
    if (result.outcome == Outcome::Capped) { EXPECT_FALSE(r.Ended()); }
  }
  // Whole games, a hundred moves and more on the average, not a few short ones.
  EXPECT_GT(movesReplayed, 100L * GetParam().Count());
}

INSTANTIATE_TEST_SUITE_P(Parts, RecordReplay, testing::ValuesIn(SeedParts(1000, 8)),
                         [](const auto& p) { return SeedRangeName(p.param); });

struct CutCase {
  std::uint32_t seed;
  Opponent opponent;
  long cutAtTick;  // the game is saved before this think tick
};

const CutCase kCuts[] = {
    {11, Opponent::Random, 3},    {12, Opponent::Capture, 58}, {13, Opponent::Random, 201},
    {14, Opponent::Capture, 444}, {15, Opponent::Random, 150}, {16, Opponent::Capture, 90},
};

TEST(RecordResume, AGameSavedMidwayAndResumedEndsAsTheUncutOne) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  Rules rules;
  rules.check = true;
  for (const CutCase& c : kCuts) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " cut at tick " << c.cutAtTick);
    // A marker and a note ride along; neither may change how the game goes.
    auto begin = [&] {
      Game g = match.Start(c.seed, c.opponent);
      g.state.MarkOn[2] = True;
      for (Long x = 1; x <= kBoardSize; ++x)
        if (IsComKoma(g.state, x, 3)) g.state.Notes[x][3] = kTransport;
      return g;
    };
    Game whole = begin();
    EXPECT_FALSE(match.PlayOn(whole, rules));
    const GameResult original = match.Finish(whole, rules);

    Game first = begin();
    ASSERT_TRUE(match.PlayOn(first, rules, c.cutAtTick)) << "the game ended before the cut";
    const std::string text = WriteSavedGame(first.state, DrawsText(first.platformDraws));

    SavedGame saved;
    std::string why;
    ASSERT_TRUE(ReadSavedGame(text, saved, why)) << why;
    ASSERT_TRUE(saved.resumable);
    Game resumed = first;  // the match's own count of the game so far
    resumed.state = match.StartedUp();
    ResumeGame(saved, resumed.state);
    resumed.platformDraws.seed(99);  // the draws to come are the saved ones
    ASSERT_TRUE(DrawsFromText(saved.draws, resumed.platformDraws));
    EXPECT_EQ(resumed.state.Notes, first.state.Notes);
    EXPECT_EQ(resumed.state.MarkX, first.state.MarkX);
    EXPECT_EQ(resumed.state.ThinkStep, first.state.ThinkStep);
    first = Game{};

    EXPECT_FALSE(match.PlayOn(resumed, rules));
    const GameResult after = match.Finish(resumed, rules);
    EXPECT_EQ(after.fault, "");
    EXPECT_EQ(after.outcome, original.outcome);
    EXPECT_EQ(after.end, original.end);
    EXPECT_EQ(after.computerMoves, original.computerMoves);
    EXPECT_EQ(after.playerMoves, original.playerMoves);
    EXPECT_EQ(after.moveDigest, original.moveDigest);
    EXPECT_EQ(resumed.finalBoard, whole.finalBoard);
    EXPECT_EQ(resumed.finalLog, whole.finalLog);
    // The resumed game's record is the whole game's.
    EXPECT_EQ(resumed.state.Record.moves, whole.state.Record.moves);
    EXPECT_EQ(resumed.state.Record.end, whole.state.Record.end);
  }
}

}  // namespace
}  // namespace velmora::match
