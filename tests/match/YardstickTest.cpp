// The careful and the blockade players play as a person at the board
// would: on what the board shows and the deductions tell, never on the
// computer's hidden types; the careful one never attacks what it is known
// to lose to and stops a landing it can stop; the blockade holds the
// channels once it has walled them and never runs a transport.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/Battle.h"
#include "game/BattleResult.h"
#include "game/Deduction.h"
#include "game/MoveGen.h"
#include "tests/support/TextBoard.h"
#include "tools/match/Blockade.h"
#include "tools/match/Careful.h"
#include "tools/match/MatchPlay.h"
#include "tools/match/PlayerView.h"

namespace velmora::match {
namespace {

const Match& TheMatch() {
  static const Match match(VELMORA_MATCH_DATA);
  return match;
}

Step MoveOf(Opponent o, const GameState& s, std::uint32_t seed) {
  std::mt19937 draws(seed);
  const PlayerView v = ViewOf(s, LegalMoves(s));
  return o == Opponent::Careful ? CarefulMove(v, draws) : BlockadeMove(v, draws);
}

bool Same(const Step& a, const Step& b) {
  return a.sx == b.sx && a.sy == b.sy && a.dx == b.dx && a.dy == b.dy;
}

std::string Text(const Step& m) {
  return "(" + std::to_string(m.sx) + "," + std::to_string(m.sy) + ")->(" + std::to_string(m.dx) +
         "," + std::to_string(m.dy) + ")";
}

// The computer's pieces dealt anew where the player cannot tell: two
// pieces whose candidates are the same exchange their types. Submarines
// stay where they are, so that every path on the board stays as it was.
std::optional<GameState> Redealt(const GameState& s, std::mt19937& draws) {
  std::vector<std::pair<Long, Long>> cells;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (IsComKoma(s, x, y) && KomaType(s.Ban[x][y]) != kSubmarine) cells.emplace_back(x, y);
  std::shuffle(cells.begin(), cells.end(), draws);
  for (std::size_t i = 0; i < cells.size(); ++i)
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      const auto [ax, ay] = cells[i];
      const auto [bx, by] = cells[j];
      if (s.Ban[ax][ay] == s.Ban[bx][by] || Candidates(s, ax, ay) != Candidates(s, bx, by))
        continue;
      GameState t = s;
      std::swap(t.Ban[ax][ay], t.Ban[bx][by]);
      return t;
    }
  return std::nullopt;
}

class Yardsticks : public ::testing::TestWithParam<Opponent> {};

TEST_P(Yardsticks, PlayTheSameMoveHoweverTheHiddenTypesAreDealt) {
  const Opponent o = GetParam();
  Rules rules;
  rules.moveCap = 120;
  int compared = 0, differentDeal = 0;
  std::mt19937 draws(7);
  rules.afterMove = [&](const GameState& s) {
    if (s.ComTurn == True || ++compared % 3 != 0) return;
    const std::optional<GameState> t = Redealt(s, draws);
    if (!t) return;
    for (Long x = 1; x <= kBoardSize; ++x)
      for (Long y = 1; y <= kBoardSize; ++y) ASSERT_EQ(Candidates(s, x, y), Candidates(*t, x, y));
    ASSERT_EQ(LegalMoves(s).size(), LegalMoves(*t).size());
    ++differentDeal;
    const auto seed = static_cast<std::uint32_t>(compared);
    const Step a = MoveOf(o, s, seed), b = MoveOf(o, *t, seed);
    EXPECT_TRUE(Same(a, b)) << Text(a) << " became " << Text(b) << " at move " << compared;
  };
  for (std::uint32_t seed : {3u, 4u}) TheMatch().Play(seed, o, rules);
  EXPECT_GT(differentDeal, 10);
}

// A short seeded game of each against each level, the board checked
// throughout, plays the same twice.
struct Pairing {
  ComputerLevel level;
  Opponent opponent;
};

class YardstickGames : public ::testing::TestWithParam<Pairing> {};

TEST_P(YardstickGames, PlayTheSameTwiceAndSound) {
  Rules rules;
  rules.level = GetParam().level;
  rules.playouts = 60;
  rules.moveCap = 80;
  rules.check = true;
  const GameResult a = TheMatch().Play(2, GetParam().opponent, rules);
  const GameResult b = TheMatch().Play(2, GetParam().opponent, rules);
  EXPECT_EQ(a.fault, "");
  EXPECT_GT(a.playerMoves, 0);
  EXPECT_EQ(a.moveDigest, b.moveDigest);
  EXPECT_EQ(a.outcome, b.outcome);
  EXPECT_EQ(a.moveMs.size(), static_cast<std::size_t>(a.computerMoves));
}

INSTANTIATE_TEST_SUITE_P(EachLevel, YardstickGames,
                         ::testing::Values(Pairing{ComputerLevel::Standard, Opponent::Careful},
                                           Pairing{ComputerLevel::Standard, Opponent::Blockade},
                                           Pairing{ComputerLevel::Strong, Opponent::Careful},
                                           Pairing{ComputerLevel::Strong, Opponent::Blockade},
                                           Pairing{ComputerLevel::Fair, Opponent::Careful},
                                           Pairing{ComputerLevel::Fair, Opponent::Blockade}),
                         [](const ::testing::TestParamInfo<Pairing>& p) {
                           return std::string(Name(p.param.level)) + "_" + Name(p.param.opponent);
                         });

INSTANTIATE_TEST_SUITE_P(Both, Yardsticks, ::testing::Values(Opponent::Careful, Opponent::Blockade),
                         [](const ::testing::TestParamInfo<Opponent>& p) {
                           return std::string(Name(p.param));
                         });

// A position of a game, the player to move, every computer piece's
// candidates as the text board's letter says unless a case narrows them.
GameState Position(const char* board) {
  GameState s = TheMatch().StartedUp();
  testing::PutTextBoard(s, board);
  s.PlaceMode = False;
  s.PlayerTurn = True;
  s.ComTurn = False;
  StartDeduction(s, true);
  return s;
}

void Narrow(GameState& s, Long x, Long y, TypeMask candidates) {
  CatchUpDeductions(s);
  s.Deduce.onCell[x][y] = candidates;
}

// Whether a computer transport could land with its next move, by the real
// types on the board.
bool LandingOpen(const GameState& s) {
  const Occupancy board = ReadOccupancy(s, true);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (s.Ban[x][y] == ComCode(kTransport) &&
          (Reach(s, board, x, y, s.IslandIgnored, true, ReachKeeps::Moves) &
           reach::RowMask(kPlayerHomeRow) & ~ReadOccupancy(s, false).own))
        return true;
  return false;
}

// The move played on the board as the game would resolve it.
GameState Played(GameState s, const Step& m) {
  const Long attacker = s.Ban[m.sx][m.sy], defender = s.Ban[m.dx][m.dy];
  const BattleResult r = ResultOfCode(s.Kekka[KomaType(attacker)][KomaType(defender)]);
  s.Ban[m.dx][m.dy] = CodeAfter(r, attacker, defender);
  s.Ban[m.sx][m.sy] = 0;
  return s;
}

struct AttackCase {
  const char* name;
  TypeMask candidates;  // of the enemy piece beside the player's cruiser
};

class CarefulAttacks : public ::testing::TestWithParam<AttackCase> {};

// The cruiser on (10, 3) faces an enemy piece on (10, 2), far from any
// landing; it has quiet moves, and so do the player's other pieces.
TEST_P(CarefulAttacks, NeverIntoAKnownOrLikelyLoss) {
  GameState s = Position(R"(
 1 . . . . . . . . . . .
 2 . . . . . . . . . c .
 3 . . . . . . . . . F .
 4 . . . . . . . . . . .
 5 . . . . . . . . . . .
 6 # # # . # # # . # # #
 7 . . . . . . . . . . .
 8 . . . . . . . . . . .
 9 . D . . . . . . . . .
10 . K . . . . . . . . .
11 . . . . . . . . . . .
)");
  Narrow(s, 10, 2, GetParam().candidates);
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    const Step m = MoveOf(Opponent::Careful, s, seed);
    EXPECT_FALSE(m.dx == 10 && m.dy == 2) << Text(m);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cruiser, CarefulAttacks,
    ::testing::Values(AttackCase{"Dreadnought", TypeBits({kDreadnought})},
                      AttackCase{"BattleshipOrDreadnought", TypeBits({kDreadnought, kBattleship})},
                      AttackCase{"Mine", TypeBits({kMine})},
                      // Worth the risk by the pieces alone, but lost three
                      // times in seven.
                      AttackCase{"OftenHeavy", TypeBits({kDreadnought, kBattleship, kTransport})},
                      AttackCase{"MostlyHeavy", TypeBits({kDreadnought, kBattleship, kBattlecruiser,
                                                          kLightCruiser})}),
    [](const ::testing::TestParamInfo<AttackCase>& p) { return std::string(p.param.name); });

TEST(CarefulAttacks, TakesASureWin) {
  GameState s = Position(R"(
 1 . . . . . . . . . . .
 2 . . . . . . . . . . .
 3 . . . . . . . . . . .
 4 . . . . . . . . . . .
 5 . . . . . . . . . . .
 6 # # # . # # # . # # #
 7 . . . . n . . . . . .
 8 . . . . H . . . . . .
 9 . . . . . . . . . D .
10 . K . . . . . . . . .
11 . . . . . . . . . . .
)");
  Narrow(s, 5, 7, TypeBits({kTransport}));
  const Step m = MoveOf(Opponent::Careful, s, 1);
  EXPECT_TRUE(m.dx == 5 && m.dy == 7) << Text(m);
}

struct LandingCase {
  const char* name;
  const char* board;
  TypeMask candidates;  // of the transport on (6, 9)
};

class CarefulGuards : public ::testing::TestWithParam<LandingCase> {};

TEST_P(CarefulGuards, StopsATransportThatCouldLandNext) {
  GameState s = Position(GetParam().board);
  Narrow(s, 6, 9, GetParam().candidates);
  ASSERT_TRUE(LandingOpen(s));
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    const Step m = MoveOf(Opponent::Careful, s, seed);
    EXPECT_FALSE(LandingOpen(Played(s, m))) << Text(m);
  }
}

INSTANTIATE_TEST_SUITE_P(
    HomeRow, CarefulGuards,
    ::testing::Values(
        // A destroyer three steps away takes it.
        LandingCase{"Capture", R"(
 1 . . . . . . . . . . .
 2 . . . . . . . . . . .
 3 . . . . . . . . . . .
 4 . . . . . . . . . . .
 5 . . . . . . . . . . .
 6 # # # . # # # . # # #
 7 . . . . . . . . . . .
 8 . D . . . . . . . . .
 9 . . . H . n . . . . .
10 . K . . . . . . . . .
11 . . . . . . . . . . .
)",
                    TypeBits({kTransport})},
        // A battleship beside it takes it, although it may be a piece the
        // battleship loses to: nothing else stops it.
        LandingCase{"AtARisk", R"(
 1 . . . . . . . . . . .
 2 . . . . . . . . . . .
 3 . . . . . . . . . . .
 4 . . . . . . . . . . .
 5 . . . . . . . . . . .
 6 # # # . # # # . # # #
 7 . . . . . . . . . . .
 8 . . . . . . . . . . .
 9 . . . . . n D . . . .
10 . K . . . . . . . . .
11 . . . . . . . . . . .
)",
                    TypeBits({kDreadnought, kSubmarine, kTorpedoBomber, kTransport})},
        // Walled in but for the home row below it: the fighter closes it.
        LandingCase{"Block", R"(
 1 . . . . . . . . . . .
 2 . . . . . . . . . . .
 3 . . . . . . . . . . .
 4 . . . . . . . . . . .
 5 . . . . . . . . . . .
 6 # # # . # # # . # # #
 7 . . . . . . . . . . .
 8 . . . . . K . . . . .
 9 . . . . K n K . . . .
10 . . . . K . K . L . .
11 . . . . . . . . . . .
)",
                    TypeBits({kTransport})}),
    [](const ::testing::TestParamInfo<LandingCase>& p) { return std::string(p.param.name); });

// Over seeded games: once the four cells of the wall hold the player's
// pieces, none of them moves while a piece off the wall can; a transport
// never moves while anything else can; and every attack is a sure win by
// what the player could tell.
TEST(Blockade, HoldsTheChannelsAndNeverRunsATransport) {
  Rules rules;
  rules.moveCap = 150;
  for (std::uint32_t seed : {1u, 2u, 5u}) {
    SCOPED_TRACE(seed);
    std::optional<GameState> before;
    bool walled = false;
    rules.afterMove = [&](const GameState& s) {
      if (s.ComTurn == False) {
        before = s;
        return;
      }
      if (!before) return;
      const GameState& b = *before;
      const Step m{s.SrcX, s.SrcY, s.LastX, s.LastY};
      const std::vector<Step> moves = LegalMoves(b);
      const bool full = std::all_of(kWall.begin(), kWall.end(),
                                    [&](const auto& c) { return IsPlayerKoma(b, c[0], c[1]); });
      walled = walled || full;
      const auto by = [&](auto&& pred) { return std::any_of(moves.begin(), moves.end(), pred); };
      const bool offWallCanMove = by([&](const Step& o) {
        return !IsWallCell(o.sx, o.sy) && KomaType(b.Ban[o.sx][o.sy]) != kTransport;
      });
      const bool otherCanMove =
          by([&](const Step& o) { return KomaType(b.Ban[o.sx][o.sy]) != kTransport; });
      EXPECT_FALSE(full && IsWallCell(m.sx, m.sy) && offWallCanMove) << Text(m);
      EXPECT_FALSE(KomaType(b.Ban[m.sx][m.sy]) == kTransport && otherCanMove) << Text(m);
      if (!IsComKoma(b, m.dx, m.dy)) return;
      const TypeMask candidates = Candidates(b, m.dx, m.dy);
      for (Long t = 1; t <= kLastType; ++t) {
        const bool stays = AttackerStays(ResultOfCode(b.Kekka[KomaType(b.Ban[m.sx][m.sy])][t]));
        EXPECT_TRUE(stays || !(candidates & TypeBit(t)))
            << Text(m) << " onto a piece that may be type " << t;
      }
    };
    TheMatch().Play(seed, Opponent::Blockade, rules);
    EXPECT_TRUE(walled);
  }
}

}  // namespace
}  // namespace velmora::match
