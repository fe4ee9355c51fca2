// The standard opponent: the computer's step machine on the player's side,
// by way of the board mirrored.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "tools/match/MatchPlay.h"
#include "tools/match/Mirror.h"

namespace velmora::match {
namespace {

TEST(Mirror, TheSidesChangePlacesAcrossTheIsland) {
  GameState s;
  s.Ban[3][9] = kCruiser;
  s.Ban[7][2] = ComCode(kMine);
  s.Ban[4][6] = ComCode(kSubmarine);
  const GameState m = Mirrored(s);
  EXPECT_EQ(m.Ban[3][3], ComCode(kCruiser));
  EXPECT_EQ(m.Ban[7][10], kMine);
  EXPECT_EQ(m.Ban[4][6], kSubmarine);
  EXPECT_EQ(m.Ban[3][9], 0);
  EXPECT_EQ(m.ComTurn, True);
  EXPECT_EQ(Mirrored(m).Ban, s.Ban);
}

// A transport of the player's that can reach row 1 lands there, in the
// leftmost column it reaches, as the computer's lands on row 11.
TEST(Mirror, TheMoveComesBackToThePlayersSide) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  GameState s = match.Start(1, Opponent::Standard).state;
  s.Ban = {};
  s.Ban[3][3] = kTransport;
  s.Ban[9][5] = ComCode(kCruiser);
  s.PlayerTurn = True;
  s.ComTurn = False;
  std::mt19937 draws(7);
  const std::optional<Step> m = MirrorMove(s, draws, 1600);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->sx, 3);
  EXPECT_EQ(m->sy, 3);
  EXPECT_EQ(m->dx, 1);
  EXPECT_EQ(m->dy, 1);
  EXPECT_EQ(s.Ban[3][3], kTransport) << "the game itself is left alone";
}

// The mirror is the step machine whatever level the computer plays: the
// searching levels' move would make the yardstick the computer itself.
TEST(Mirror, PlaysTheStepMachineAtEveryLevel) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    GameState s = match.Start(seed, Opponent::Standard).state;
    s.PlayerTurn = True;
    s.ComTurn = False;
    std::mt19937 standardDraws(seed);
    const std::optional<Step> standard = MirrorMove(s, standardDraws, 1600);
    ASSERT_TRUE(standard);
    for (const ComputerLevel level : {ComputerLevel::Strong, ComputerLevel::Fair}) {
      s.Level = s.LevelChosen = level;
      std::mt19937 draws(seed);
      const std::optional<Step> m = MirrorMove(s, draws, 1600);
      ASSERT_TRUE(m);
      SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << static_cast<int>(level));
      EXPECT_EQ(std::tie(m->sx, m->sy, m->dx, m->dy),
                std::tie(standard->sx, standard->sy, standard->dx, standard->dy));
    }
  }
}

// Every move of the mirror is one the game's own move generation allows
// the player (the match checks each against them) and the board stays sound.
TEST(Mirror, SeededGamesPlayOnlyLegalMoves) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  Rules rules;
  rules.check = true;
  for (std::uint32_t seed = 100; seed < 140; ++seed) {
    const GameResult r = match.Play(seed, Opponent::Standard, rules);
    SCOPED_TRACE(testing::Message() << "seed " << seed << " " << r.end);
    EXPECT_EQ(r.fault, "");
    EXPECT_GT(r.playerMoves, 0);
  }
}

}  // namespace
}  // namespace velmora::match
