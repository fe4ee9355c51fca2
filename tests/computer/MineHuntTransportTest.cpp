#include "tests/computer/ComputerFixture.h"

namespace velmora::testing {
namespace {

using MineHunt = ComputerTest;
using TransportRunTest = ComputerTest;

TEST_F(MineHunt, DestroyerTakesTheMineInTheLeftmostColumn) {
  s.KomaMove[8] = 6;  // through the channel at (4, 6)
  Put(5, 3, ComCode(8));
  Put(7, 4, 11);
  Put(5, 7, 11);
  ASSERT_TRUE(RunPhase(5));
  EXPECT_EQ(Played(), Move(5, 3, 5, 7));
}

TEST_F(MineHunt, RepairShipTakesTheMineNearestRowTenWithinAColumn) {
  Put(2, 8, ComCode(9));
  Put(3, 8, 11);
  Put(3, 9, 11);
  ASSERT_TRUE(RunPhase(5));
  EXPECT_EQ(Played(), Move(2, 8, 3, 9));
}

TEST_F(MineHunt, OnlyDestroyersRepairShipsAndTransportsAreMoved) {
  Put(3, 7, ComCode(11));
  Put(5, 7, ComCode(6));
  Put(6, 7, ComCode(12));
  Put(3, 8, 11);
  Put(5, 8, 11);
  Put(6, 8, 11);
  EXPECT_FALSE(RunPhase(5));
  EXPECT_EQ(s.ThinkStep, 8);
  EXPECT_EQ(s.Selected, False);
}

TEST_F(MineHunt, HunterWithoutAMineInReachLetsTheNextPieceTry) {
  Put(2, 3, ComCode(8));  // no mine in reach
  Put(3, 8, 11);
  Put(4, 8, ComCode(8));
  ASSERT_TRUE(RunPhase(5));
  EXPECT_EQ(Played(), Move(4, 8, 3, 8));
}

TEST_F(TransportRunTest, TransportIsConsideredFromRowFiveOn) {
  for (Long row : {4, 5}) {
    SCOPED_TRACE(row);
    Fresh();
    s.KomaMove[14] = 3;
    Put(4, row, ComCode(14));
    const bool moved = RunPhase(5);
    EXPECT_EQ(moved, row == 5);
    if (moved) { EXPECT_EQ(Played(), Move(4, 5, 4, 8)); }
  }
}

TEST_F(TransportRunTest, LandsInTheLeftmostReachableColumn) {
  s.KomaMove[14] = 3;
  Put(4, 10, ComCode(14));  // reaches (2, 11) to (7, 11)
  ASSERT_TRUE(RunPhase(5));
  EXPECT_EQ(Played(), Move(4, 10, 2, 11));
}

// Transport at (10, 8), range 1: its candidates in order are (11, 8),
// (10, 9) and (9, 8).
TEST_F(TransportRunTest, MovesToTheFirstCellNoPlayerPieceOnRowsFourToTenReaches) {
  struct Case {
    const char* name;
    Long px, py, code;
    Long tx, ty;  // 0 when no safe cell
  } cases[] = {
      {"no player piece", 0, 0, 0, 11, 8},
      {"cruiser below covers two", 11, 10, 6, 9, 8},
      {"fighter on row 3 does not count", 11, 3, 12, 11, 8},
      {"transport on row 11 does not count", 11, 11, 14, 11, 8},
      {"fighter on row 4 covers all", 10, 4, 12, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    s.KomaMove[14] = 1;
    s.KomaMove[12] = 6;
    Put(10, 8, ComCode(14));
    Put(1, 2, ComCode(11));
    if (c.code != 0) Put(c.px, c.py, c.code);
    const bool moved = RunPhase(5);
    EXPECT_EQ(moved, c.tx != 0);
    if (moved) {
      EXPECT_EQ(Played(), Move(10, 8, c.tx, c.ty));
    } else {
      EXPECT_EQ(s.ThinkStep, 8);
    }
    if (!moved) { EXPECT_EQ(s.Ban[10][8], ComCode(14)); }
  }
}

// A player piece on a candidate cell is taken away for the test and put
// back; when the cell is chosen the move is an attack on it.
TEST_F(TransportRunTest, CandidateHoldingAPlayerPieceIsJudgedWithoutIt) {
  s.KomaMove[14] = 1;
  Put(10, 8, ComCode(14));
  Put(11, 8, 11);  // a mine
  Put(11, 10, 6);  // a cruiser that reaches the mine's cell and (10, 9)
  ASSERT_TRUE(RunPhase(5));
  EXPECT_EQ(Played(), Move(10, 8, 9, 8));
  EXPECT_EQ(s.Ban[11][8], 11);

  Fresh();
  s.KomaMove[14] = 1;
  Put(10, 8, ComCode(14));
  Put(11, 8, 11);
  ASSERT_TRUE(RunPhase(5));
  EXPECT_EQ(Played(), Move(10, 8, 11, 8));
}

}  // namespace
}  // namespace velmora::testing
