#include "tests/computer/ComputerFixture.h"
#include "tests/support/TextBoard.h"

namespace velmora::testing {
namespace {

using MineHunt = ComputerTest;
using TransportRunTest = ComputerTest;

// Phase 5's mine hunt on a position: the hunter that moves and the mine it
// takes, or none (the turn goes on to phase 8 with nothing selected). The
// fixture gives every piece a range of 2 and a destroyer here 6 where said.
TEST_F(MineHunt, TheHunterAndTheMineItTakes) {
  struct Case {
    const char* what;
    Long destroyerRange;  // 0: the fixture's
    const char* board;
    const char* played;  // "" when no hunter moves
  };
  const Case cases[] = {
      {"a destroyer takes the mine in the leftmost column", 6,
       " 3 . . . . h . . . . . .\n"
       " 4 . . . . . . K . . . .\n"
       " 5 . . . . . . . . . . .\n"
       " 6 # # # . # # # . # # #\n"
       " 7 . . . . K . . . . . .\n",
       "(5,3)->(5,7)"},
      {"a repair ship takes the mine nearest row ten within a column", 0,
       " 8 . i K . . . . . . . .\n"
       " 9 . . K . . . . . . . .\n",
       "(2,8)->(3,9)"},
      {"only destroyers, repair ships and transports hunt", 0,
       " 7 . . k . f l . . . . .\n"
       " 8 . . K . K K . . . . .\n",
       ""},
      {"a hunter without a mine in reach lets the next piece try", 0,
       " 3 . h . . . . . . . . .\n"
       " 8 . . K h . . . . . . .\n",
       "(4,8)->(3,8)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.destroyerRange) s.KomaMove[kDestroyer] = c.destroyerRange;
    PutTextBoard(s, c.board);
    const bool moved = RunPhase(5);
    EXPECT_EQ(moved, *c.played != '\0');
    if (moved) {
      EXPECT_EQ(Played(), c.played);
    } else {
      EXPECT_EQ(s.ThinkStep, 8);
      EXPECT_EQ(s.Selected, False);
    }
  }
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
