// Reach of a selected piece: terrain, blocking, both sides, placement mode,
// and the flood against the literal depth-first search, for the cells a piece
// may move to and for the cells its paths arrive on.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/MoveGen.h"
#include "game/SafeType.h"
#include "tests/game/ReachOracle.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

using Cell = std::pair<Long, Long>;
using Cells = std::set<Cell>;

Cells Marked(const GameState& s) {
  Cells out;
  for (Long x = 0; x <= 12; ++x)
    for (Long y = 0; y <= 12; ++y)
      if (s.MoveMap[x][y] != 0) out.insert({x, y});
  return out;
}

std::string Show(const Cells& cells) {
  std::string out;
  for (const auto& [x, y] : cells) out += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  return out;
}

struct ReachPiece {
  Long x, y, code;
};

struct ReachCase {
  const char* what;
  std::vector<ReachPiece> others;
  ReachPiece mover;
  Long range;
  bool forCom;
  bool island;
  Cells expected;
};

Cells WithinSteps(Long x0, Long y0, Long n, const Cells& minus) {
  Cells out;
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) {
      const Long d = std::abs(x - x0) + std::abs(y - y0);
      if (d >= 1 && d <= n && !minus.count({x, y})) out.insert({x, y});
    }
  return out;
}

const Cells kShip2Behind = {{4, 9}, {6, 9},  {5, 8}, {5, 10}, {3, 9},
                            {4, 8}, {4, 10}, {7, 9}, {6, 8},  {6, 10}};

Cells Plus(Cells c, const Cells& more) {
  c.insert(more.begin(), more.end());
  return c;
}
Cells Minus(Cells c, const Cells& less) {
  for (const auto& x : less) c.erase(x);
  return c;
}

// clang-format off
const ReachCase kReachCases[] = {
    {"range 0 selects but reaches nothing", {}, {6, 8, 11}, 0, false, false, {}},
    {"island blocks row 6 off the channels", {}, {5, 7, 6}, 1, false, false,
     {{4, 7}, {6, 7}, {5, 8}}},
    {"island option opens row 6", {}, {5, 7, 6}, 1, false, true, {{4, 7}, {6, 7}, {5, 8}, {5, 6}}},
    {"a channel is open", {}, {4, 7, 6}, 1, false, false, {{3, 7}, {5, 7}, {4, 6}, {4, 8}}},
    {"a ship never enters the home row", {}, {5, 2, 6}, 1, false, false, {{4, 2}, {6, 2}, {5, 3}}},
    {"a transport enters the home row", {}, {5, 2, 14}, 1, false, false,
     {{4, 2}, {6, 2}, {5, 3}, {5, 1}}},
    {"a fighter enters the home row", {}, {5, 2, 12}, 1, false, false,
     {{4, 2}, {6, 2}, {5, 3}, {5, 1}}},
    {"a torpedo bomber crosses the island", {}, {5, 7, 13}, 1, false, false,
     {{4, 7}, {6, 7}, {5, 8}, {5, 6}}},
    {"an enemy destroyer is a target and blocks", {{5, 8, 24}}, {5, 9, 6}, 2, false, false,
     kShip2Behind},
    {"an enemy submarine is a target and lets through", {{5, 8, 26}}, {5, 9, 6}, 2, false, false,
     Plus(kShip2Behind, {{5, 7}})},
    {"an own submarine lets through and is no target", {{5, 8, 10}}, {5, 9, 6}, 2, false, false,
     Minus(Plus(kShip2Behind, {{5, 7}}), {{5, 8}})},
    {"an own ship blocks and is no target", {{5, 8, 3}}, {5, 9, 6}, 2, false, false,
     Minus(kShip2Behind, {{5, 8}})},
    {"an aircraft in a corner flies over everything", {{2, 2, 3}, {1, 3, 24}, {3, 1, 26}},
     {1, 1, 12}, 3, false, false, WithinSteps(1, 1, 3, {{2, 2}})},
    {"an aircraft over the island", {{6, 5, 25}}, {6, 4, 13}, 3, false, false,
     WithinSteps(6, 4, 3, {})},
    {"a computer ship: player pieces are targets, its own block", {{5, 5, 3}, {4, 4, 19}},
     {5, 4, 24}, 2, true, false, {{6, 4}, {5, 3}, {5, 5}, {7, 4}, {6, 3}, {6, 5}, {4, 3}, {5, 2}}},
    {"a computer ship never enters the home rows", {}, {5, 2, 24}, 1, true, false,
     {{4, 2}, {6, 2}, {5, 3}}},
    {"a computer transport lands on the player's home row", {{4, 11, 8}}, {5, 10, 30}, 2, true,
     false, {{4, 10}, {6, 10}, {5, 9}, {5, 11}, {3, 10}, {4, 9}, {7, 10}, {6, 9}, {5, 8}, {6, 11}, {4, 11}}},
    {"a computer submarine of its own blocks nothing", {{5, 6, 0}, {5, 3, 26}}, {5, 4, 24}, 2,
     true, false, {{4, 4}, {6, 4}, {5, 5}, {3, 4}, {7, 4}, {4, 3}, {6, 3}, {4, 5}, {6, 5}, {5, 2}}},
};
// clang-format on

TEST(SelectKoma, ReachTable) {
  for (const ReachCase& c : kReachCases) {
    SCOPED_TRACE(c.what);
    GameState s;
    testing::FakePlatform p;
    s.IslandIgnored = c.island;
    for (const ReachPiece& o : c.others) s.Ban[o.x][o.y] = o.code;
    s.Ban[c.mover.x][c.mover.y] = c.mover.code;
    s.KomaMove[SafeType(c.mover.code)] = c.range;
    // Stray marks from an earlier selection must go.
    s.MoveMap[11][11] = 1;
    const BoardArray before = s.Ban;
    s.CurX = c.mover.x;
    s.CurY = c.mover.y;
    SelectKoma(s, p, Flag(c.forCom));
    EXPECT_EQ(Show(Marked(s)), Show(c.expected));
    EXPECT_EQ(s.Selected, True);
    EXPECT_EQ(s.SrcX, c.mover.x);
    EXPECT_EQ(s.SrcY, c.mover.y);
    EXPECT_EQ(s.Ban, before) << "the exchange of sides must leave the board as it was";
    // The literal search agrees on every hand-made case too.
    GameState o = s;
    o.MoveMap = {};
    oracle::SelectKoma(o, p, Flag(c.forCom));
    EXPECT_EQ(Show(Marked(o)), Show(c.expected));
  }
}

TEST(SelectKoma, GameClickOnAnythingButOwnPieceDoesNothing) {
  for (const Long code : {0L, 17L, 30L, 16L, -3L}) {
    SCOPED_TRACE(code);
    GameState s;
    testing::FakePlatform p;
    s.Ban[5][8] = code;
    s.KomaMove = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    s.CurX = 5;
    s.CurY = 8;
    s.SrcX = 2;
    s.SrcY = 9;
    SelectKoma(s, p, False);
    EXPECT_EQ(s.Selected, False);
    EXPECT_EQ(s.SrcX, 2);
    EXPECT_TRUE(Marked(s).empty());
  }
}

TEST(SelectKoma, ForComOnEmptyCellUsesTypeZeroRange) {
  GameState s;
  testing::FakePlatform p;
  s.KomaMove[0] = 1;
  s.CurX = 6;
  s.CurY = 8;
  SelectKoma(s, p, True);
  EXPECT_EQ(s.Selected, True);
  EXPECT_EQ(Show(Marked(s)), Show({{5, 8}, {7, 8}, {6, 7}, {6, 9}}));
}

TEST(SelectKoma, ForComKeepsCodesThatAreNoPieceOfEitherSide) {
  // Exchanging the sides twice would turn 16 into 0 and walk 40 or -20 down
  // by 32; the selection must leave any board exactly as it was.
  GameState s;
  testing::FakePlatform p;
  s.Ban[3][3] = 16;
  s.Ban[4][3] = 40;
  s.Ban[6][3] = -20;
  s.Ban[7][3] = 31;
  s.Ban[5][3] = 20;
  s.KomaMove[4] = 2;
  const BoardArray before = s.Ban;
  s.CurX = 5;
  s.CurY = 3;
  SelectKoma(s, p, True);
  EXPECT_EQ(s.Ban, before);
}

TEST(SelectKoma, PlacementMarksFreeSetUpCells) {
  GameState s;
  testing::FakePlatform p;
  s.PlaceMode = True;
  s.Ban[2][8] = 6;
  s.Ban[9][10] = 11;
  s.Ban[3][4] = 22;
  s.MoveMap[5][3] = 1;
  s.CurX = 2;
  s.CurY = 8;
  SelectKoma(s, p, False);
  Cells expected;
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 7; y <= 10; ++y) expected.insert({x, y});
  expected = Minus(expected, {{2, 8}, {9, 10}, {4, 7}, {8, 7}});
  EXPECT_EQ(Show(Marked(s)), Show(expected));
  EXPECT_EQ(s.Selected, True);
  EXPECT_EQ(s.SrcX, 2);
  EXPECT_EQ(s.SrcY, 8);

  // A click on an empty cell or on a computer piece changes nothing.
  for (const Cell& c : {Cell{5, 9}, Cell{3, 4}}) {
    GameState t = s;
    t.CurX = c.first;
    t.CurY = c.second;
    SelectKoma(t, p, True);
    EXPECT_EQ(t.MoveMap, s.MoveMap);
    EXPECT_EQ(t.SrcX, 2);
    EXPECT_EQ(t.SrcY, 8);
  }
}

// Reach with ReachKeeps::Enters, as cells.
Cells Entered(const GameState& s, Long x, Long y, bool island, bool forCom) {
  const reach::Bits bits = Reach(s, x, y, island, forCom, ReachKeeps::Enters);
  Cells out;
  for (Long cx = 1; cx <= 11; ++cx)
    for (Long cy = 1; cy <= 11; ++cy)
      if (bits & reach::Cell(cx, cy)) out.insert({cx, cy});
  return out;
}

// The literal search from (x, y), marking the mover's own pieces as well.
Cells LiterallyEntered(GameState s, Long x, Long y, bool island, bool forCom) {
  if (forCom) oracle::ExchangeSides(s);
  oracle::ClearMap(s);
  const Long c = s.Ban[x][y];
  oracle::SpreadMove(s, island, x, y, oracle::RangeOf(s, c), Flag(c == 12 || c == 13),
                     Flag(c == 14), true);
  return Marked(s);
}

// A random board of both sides with submarines, aircraft, transports and a
// few codes that are no piece at all, the mover on it, and for a computer's
// board another cell to select from. Board i is drawn after every board
// before it, from one stream of draws.
struct GeneratedBoard {
  GameState s;
  Long type = 0, range = 0, x = 0, y = 0, anyX = 0, anyY = 0;
  bool forCom = false, island = false;
};

GeneratedBoard Generate(int i, std::mt19937& rng) {
  static constexpr Long odd[] = {15, 16, 31, 32, 42, -6, -16, -22};
  GeneratedBoard b;
  b.type = i % 14 + 1;
  b.forCom = (i / 14) % 2 != 0;
  b.range = (i / 28) % 10;
  b.island = (i / 280) % 2 != 0;
  GameState& s = b.s;
  s.IslandIgnored = b.island;
  const int density = static_cast<int>(rng() % 70);  // percent of occupied cells
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) {
      if (static_cast<int>(rng() % 100) >= density) continue;
      const unsigned roll = rng() % 20;
      Long code;
      if (roll < 3) code = 10;  // a submarine
      else if (roll < 4) code = odd[rng() % 8];
      else code = static_cast<Long>(rng() % 14 + 1);
      if (rng() % 2) code = code > 0 && code < 16 ? code + 16 : code;
      s.Ban[x][y] = code;
    }
  for (Long t = 0; t <= 15; ++t) s.KomaMove[t] = static_cast<Long>(rng() % 10);
  s.KomaMove[b.type] = b.range;
  b.x = static_cast<Long>(rng() % 11 + 1);
  b.y = static_cast<Long>(rng() % 11 + 1);
  s.Ban[b.x][b.y] = b.forCom ? b.type + 16 : b.type;
  s.CurX = b.x;
  s.CurY = b.y;
  if (b.forCom) {
    b.anyX = static_cast<Long>(rng() % 13);
    b.anyY = static_cast<Long>(rng() % 13);
  }
  return b;
}

constexpr int kGeneratedBoards = 2800;
constexpr int kBoardsAPart = 200;

// Boards [first, first + kBoardsAPart) of the 2,800: every type, both sides,
// ranges 0..9 and the island both ways. The flood and the literal search
// must agree everywhere.
class GeneratedBoards : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedBoards, FloodMatchesLiteralSearch) {
  const int first = GetParam();
  std::mt19937 rng(20240611);
  for (int i = 0; i < first; ++i) Generate(i, rng);
  for (int i = first; i < first + kBoardsAPart; ++i) {
    GeneratedBoard b = Generate(i, rng);
    GameState& s = b.s;
    const Long x = b.x, y = b.y;
    const bool forCom = b.forCom, island = b.island;
    testing::FakePlatform p;

    GameState literal = s;
    SelectKoma(s, p, Flag(forCom));
    oracle::SelectKoma(literal, p, Flag(forCom));
    ASSERT_EQ(Show(Marked(s)), Show(Marked(literal)))
        << "case " << i << ": type " << b.type << " forCom " << forCom << " range " << b.range
        << " island " << island << " at (" << x << "," << y << ")";

    // The walk that keeps every cell a path arrives on (the trials' question)
    // against the literal search that marks the mover's own pieces too.
    ASSERT_EQ(Show(Entered(s, x, y, island, forCom)),
              Show(LiterallyEntered(s, x, y, island, forCom)))
        << "case " << i << " entered cells";

    // The same board from a cell that is not the mover's (forCom reads any cell).
    if (forCom) {
      GameState a = s, c = s;
      a.CurX = c.CurX = b.anyX;
      a.CurY = c.CurY = b.anyY;
      SelectKoma(a, p, True);
      oracle::SelectKoma(c, p, True);
      ASSERT_EQ(Show(Marked(a)), Show(Marked(c))) << "case " << i << " from any cell";
      ASSERT_EQ(Show(Entered(s, a.CurX, a.CurY, island, true)),
                Show(LiterallyEntered(s, a.CurX, a.CurY, island, true)))
          << "case " << i << " entered from any cell";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SelectKoma, GeneratedBoards,
                         ::testing::Range(0, kGeneratedBoards, kBoardsAPart),
                         [](const ::testing::TestParamInfo<int>& board) {
                           return "From" + std::to_string(board.param);
                         });

}  // namespace
}  // namespace velmora
