// Whole seeded games of the searching levels: with a fixed count of
// playouts a game is the same every time it is played, and the board stays
// sound throughout.
#include <gtest/gtest.h>

#include "tools/match/MatchPlay.h"

namespace velmora::match {
namespace {

TEST(SearchGames, ASeededGameOfEachLevelPlaysTheSameTwice) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  for (ComputerLevel level : {ComputerLevel::Strong, ComputerLevel::Fair}) {
    Rules rules;
    rules.level = level;
    rules.playouts = 150;
    rules.moveCap = 60;
    rules.check = true;
    const GameResult a = match.Play(5, Opponent::Human, rules);
    const GameResult b = match.Play(5, Opponent::Human, rules);
    SCOPED_TRACE(Name(level));
    EXPECT_EQ(a.fault, "");
    EXPECT_GT(a.computerMoves, 0);
    EXPECT_EQ(a.computerMoves, b.computerMoves);
    EXPECT_EQ(a.playerMoves, b.playerMoves);
    EXPECT_EQ(a.moveDigest, b.moveDigest);
  }
}

}  // namespace
}  // namespace velmora::match
