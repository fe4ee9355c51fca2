// The odds of an attack come from what the player has deduced of the enemy
// piece and the fleet's counts, never from its hidden type: each type still
// possible weighs as many as its pieces not yet pinned down, and the result
// table says how each would end.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/BattleOdds.h"
#include "game/Deduction.h"
#include "game/ExecuteMove.h"
#include "game/MoveGen.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

constexpr Long kAttacker = kDestroyer;

class BattleOddsTest : public ::testing::Test {
 protected:
  GameState s;
  testing::FakePlatform p;

  void SetUp() override {
    s.PlaceMode = False;
    s.PlayerTurn = True;
    s.ComTurn = False;
    s.KomaCount[kFleetCarrier] = 1;
    s.KomaCount[kBattleship] = 2;
    s.KomaCount[kCruiser] = 3;
    s.KomaCount[kDestroyer] = 4;
    s.KomaCount[kMine] = 3;
    s.KomaCount[kFighter] = 2;
    s.KomaCount[kTransport] = 1;
    s.KomaMove = {0, 1, 2, 3, 4, 1, 2, 3, 2, 1, 2, 0, 5, 5, 3, 0};
    for (auto& row : s.Kekka) row.fill(3);
    // The destroyer's attacks: every code of the table, and beyond it.
    const std::pair<Long, Integer> codes[] = {{kFleetCarrier, 0}, {kBattleship, 0}, {kCruiser, 1},
                                              {kDestroyer, 2},    {kMine, 2},       {kTransport, 3},
                                              {kFighter, 4}};
    for (const auto& [type, code] : codes) s.Kekka[kAttacker][type] = code;
  }

  // The player's destroyer on (4, 4) selected, as a click selects it.
  void Select() {
    s.Ban[4][4] = kAttacker;
    s.CurX = 4;
    s.CurY = 4;
    SelectKoma(s, p, False);
    ASSERT_TRUE(s.Selected);
  }
};

// The same position, the same moves and the same reports, but other pieces
// behind the enemy's codes: the player cannot tell the games apart, and
// neither can the odds.
TEST_F(BattleOddsTest, GamesThatDifferOnlyInTheHiddenTypesHaveTheSameOdds) {
  struct Piece {
    Long x, y, a, b;  // the type in the one game and in the other
  };
  // (3, 4) holds against the destroyer in both games (code 0).
  const Piece pieces[] = {{3, 4, kBattleship, kFleetCarrier}, {4, 3, kCruiser, kMine},
                          {5, 4, kMine, kTransport},          {4, 5, kTransport, kCruiser},
                          {8, 2, kFighter, kBattleship},      {9, 2, kBattleship, kFighter}};
  auto play = [&](bool other) {
    GameState g = s;
    for (const Piece& q : pieces) g.Ban[q.x][q.y] = ComCode(other ? q.b : q.a);
    g.Ban[3][5] = kAttacker;
    g.Ban[4][4] = kAttacker;
    StartDeduction(g, false);
    g.SrcX = 3;
    g.SrcY = 5;
    g.CurX = 3;
    g.CurY = 4;
    g.MoveMap[3][4] = 1;
    EXPECT_NE(ExecuteMove(g, p).what, MoveResult::Refused);
    g.PlayerTurn = True;
    g.ComTurn = False;
    g.CurX = 4;
    g.CurY = 4;
    SelectKoma(g, p, False);
    return OddsOfSelection(g);
  };
  const OddsBoard one = play(false), other = play(true);
  EXPECT_EQ(one, other);
  // Not all alike: the piece that held is a fleet carrier or a battleship
  // (both hold), the others may be anything of the fleet.
  EXPECT_EQ(one[3][4], (BattleOdds{{0, 3, 0}}));
  EXPECT_EQ(one[4][3], (BattleOdds{{4, 3, 9}}));
  EXPECT_EQ(one[5][4], one[4][3]);
}

// A piece with one type left is that type: the attack ends as the table
// says, however many of the type are pinned down (the one transport of the
// fleet is this one); an advance onto it is a win, a code past the four
// loses both.
TEST_F(BattleOddsTest, OneTypeLeftIsCertain) {
  const struct {
    Long type;
    std::array<int, 3> percent;
  } cases[] = {
      {kFleetCarrier, {0, 100, 0}}, {kCruiser, {100, 0, 0}}, {kDestroyer, {0, 0, 100}},
      {kTransport, {100, 0, 0}},    {kFighter, {0, 0, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    s.Ban[4][3] = ComCode(kMine);  // a code the odds must not read
    s.Deduce.onCell[4][3] = TypeBit(c.type);
    Select();
    EXPECT_EQ(Percentages(OddsOfSelection(s, 4, 3)), c.percent);
    EXPECT_EQ(Percentages(OddsOfSelection(s)[4][3]), c.percent);
  }
}

// Each type weighs its pieces that no piece, standing or lost, is known to
// be; the percentages add up to 100.
TEST_F(BattleOddsTest, MixedTypesWeighTheirPiecesNotPinnedDown) {
  const struct {
    const char* what;
    TypeMask candidates;
    std::vector<TypeMask> standing, lost;  // the other pieces the player follows
    BattleOdds odds;
    std::array<int, 3> percent;
  } cases[] = {
      {"the counts alone", TypeBits({kBattleship, kCruiser}), {}, {}, {{3, 2, 0}}, {60, 40, 0}},
      {"a battleship pinned on the board",
       TypeBits({kBattleship, kCruiser, kMine}),
       {TypeBit(kBattleship)},
       {},
       {{3, 1, 3}},
       {43, 14, 43}},
      {"pieces pinned when lost",
       TypeBits({kBattleship, kCruiser, kMine}),
       {},
       {TypeBit(kBattleship), TypeBit(kCruiser), TypeBit(kCruiser)},
       {{1, 1, 3}},
       {20, 20, 60}},
      {"a piece with two types pins neither",
       TypeBits({kCruiser, kMine}),
       {TypeBits({kCruiser, kMine})},
       {TypeBits({kCruiser, kMine})},
       {{3, 0, 3}},
       {50, 0, 50}},
      {"every code",
       TypeBits({kFleetCarrier, kTransport, kFighter, kDestroyer}),
       {},
       {},
       {{1, 1, 6}},
       {13, 12, 75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s.Ban = {};
    s.Deduce = {};
    s.Ban[4][3] = ComCode(kCruiser);
    s.Deduce.onCell[4][3] = c.candidates;
    for (std::size_t i = 0; i < c.standing.size(); ++i) {
      s.Ban[1 + i][1] = ComCode(kMine);
      s.Deduce.onCell[1 + i][1] = c.standing[i];
    }
    for (TypeMask m : c.lost) s.Deduce.lost[static_cast<std::size_t>(s.Deduce.lostCount++)] = m;
    Select();
    EXPECT_EQ(OddsOfSelection(s, 4, 3), c.odds);
    EXPECT_EQ(Percentages(c.odds), c.percent);
  }
}

TEST_F(BattleOddsTest, PercentagesAddUpToAHundred) {
  const struct {
    BattleOdds odds;
    std::array<int, 3> percent;
  } cases[] = {
      {{{1, 1, 1}}, {34, 33, 33}}, {{{2, 1, 0}}, {67, 33, 0}}, {{{1, 2, 4}}, {14, 29, 57}},
      {{{0, 0, 0}}, {0, 0, 0}},    {{{0, 5, 0}}, {0, 100, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(Percentages(c.odds), c.percent);
}

// Odds stand only on the enemy pieces the player's selected piece may attack
// in the player's turn.
TEST_F(BattleOddsTest, OnlyTheReachableEnemyPiecesOfThePlayersSelectionHaveOdds) {
  s.Ban[4][3] = ComCode(kCruiser);  // in reach
  s.Ban[4][1] = ComCode(kCruiser);  // out of reach
  s.Ban[5][4] = kMine;              // the player's own
  StartDeduction(s, false);
  Select();
  ASSERT_GT(s.MoveMap[3][4], 0);  // empty sea in reach
  const OddsBoard odds = OddsOfSelection(s);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      EXPECT_EQ(odds[x][y].Total() > 0, x == 4 && y == 3) << x << "," << y;

  GameState theirs = s;
  theirs.PlayerTurn = False;
  theirs.ComTurn = True;
  GameState placing = s;
  placing.PlaceMode = True;
  GameState none = s;
  none.Selected = False;
  for (const GameState* g : {&theirs, &placing, &none})
    EXPECT_EQ(OddsOfSelection(*g, 4, 3).Total(), 0);
}

}  // namespace
}  // namespace velmora
