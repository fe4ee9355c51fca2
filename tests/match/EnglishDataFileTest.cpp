// The data file with English names is the same game: the same seeded games
// come out move for move as with the Japanese file.
#include <gtest/gtest.h>

#include "tools/match/MatchPlay.h"

namespace velmora::match {
namespace {

TEST(EnglishDataFile, SeededGamesPlayAsWithTheJapaneseFile) {
  const Match japanese(VELMORA_MATCH_DATA);
  const Match english(VELMORA_MATCH_DATA_EN);
  ASSERT_TRUE(japanese.Ready());
  ASSERT_TRUE(english.Ready());
  Rules rules;
  rules.check = true;
  for (const Opponent opponent : {Opponent::Random, Opponent::Capture})
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      const GameResult a = japanese.Play(seed, opponent, rules);
      const GameResult b = english.Play(seed, opponent, rules);
      SCOPED_TRACE(std::string(Name(opponent)) + " " + std::to_string(seed));
      EXPECT_EQ(b.fault, "");
      EXPECT_EQ(b.outcome, a.outcome);
      EXPECT_EQ(b.end, a.end);
      EXPECT_EQ(b.computerMoves, a.computerMoves);
      EXPECT_EQ(b.playerMoves, a.playerMoves);
      EXPECT_EQ(b.moveDigest, a.moveDigest);
      EXPECT_GT(a.computerMoves, 0);
    }
}

}  // namespace
}  // namespace velmora::match
