#include <vector>

#include "tests/computer/ComputerFixture.h"

namespace velmora::testing {
namespace {

using ThinkDriver = ComputerTest;

// A computer that has only a mine cannot move: the phases cycle.
TEST_F(ThinkDriver, PhasesRunInOrderOnePerTickAndCycle) {
  Put(6, 3, Com(11));
  Put(6, 9, 8);
  s.ThinkStep = 9;
  std::vector<Long> seen;
  for (int i = 0; i < 10; ++i) {
    seen.push_back(s.ThinkStep);
    tmrThink_Timer(s, p);
  }
  EXPECT_EQ(seen, (std::vector<Long>{9, 0, 1, 2, 3, 4, 5, 8, 9, 0}));
  EXPECT_TRUE(p.thinkTimer);
  EXPECT_EQ(s.Ban[0][0], 0);
  EXPECT_EQ(s.Ban[0][1], 0);
}

TEST_F(ThinkDriver, PhaseTableNamesEveryStepOnceAndLeadsBackToNine) {
  int n = 0;
  const Phase* table = PhaseTable(n);
  ASSERT_EQ(n, 8);
  Long step = 9;
  for (int i = 0; i < n; ++i) {
    const Phase* ph = nullptr;
    for (int k = 0; k < n; ++k)
      if (table[k].step == step) ph = &table[k];
    ASSERT_NE(ph, nullptr) << step;
    step = ph->next;
  }
  EXPECT_EQ(step, 9);
}

TEST_F(ThinkDriver, TickDoesNothingOffTurnDuringAMoveOrAtAnUnknownStep) {
  Put(5, 9, Com(6));
  struct Case {
    const char* name;
    Integer comTurn;
    int moveInProgress;
    Long step;
  } cases[] = {{"player's turn", False, 0, 9},
               {"move at work", True, 1, 9},
               {"step 6", True, 0, 6},
               {"step 7", True, 0, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ComTurn = c.comTurn;
    s.MoveInProgress = c.moveInProgress;
    s.ThinkStep = c.step;
    s.CaptureList[1].KomaX = 7;
    tmrThink_Timer(s, p);
    EXPECT_EQ(s.ThinkStep, c.step);
    EXPECT_EQ(s.CaptureList[1].KomaX, 7);
    EXPECT_TRUE(p.thinkTimer);
    EXPECT_EQ(p.randomsDrawn, 0);
  }
}

// A game given up in the middle of the computer's turn must not hand the
// next game a capture table of the old board.
TEST_F(ThinkDriver, NewGameDoesNotResumeTheCapturesOfTheOldBoard) {
  for (Long step : {2, 3, 4, 5, 0, 1, 8}) {
    SCOPED_TRACE(step);
    s.GameCount = s.ThinkGameCount + 1;
    s.ThinkStep = step;
    // An entry of the old board, pointing at a cell the new board left empty.
    s.CaptureList[1].KomaX = 3;
    s.CaptureList[1].KomaY = 3;
    s.CaptureList[1].AtkX[1] = 3;
    s.CaptureList[1].AtkY[1] = 4;
    Put(6, 3, Com(11));
    tmrThink_Timer(s, p);
    const bool tableStep = step >= 2 && step <= 4;
    if (tableStep) {
      EXPECT_EQ(s.ThinkStep, 0);  // phase 9 ran: the table is cleared
      EXPECT_EQ(s.CaptureList[1].KomaX, 0);
    }
    EXPECT_EQ(s.ThinkGameCount, s.GameCount);
    EXPECT_TRUE(p.thinkTimer);
  }
}

TEST_F(ThinkDriver, SameGameResumesWhereItStopped) {
  Put(6, 3, Com(11));
  s.ThinkStep = 3;
  tmrThink_Timer(s, p);
  EXPECT_EQ(s.ThinkStep, 4);
}

TEST_F(ThinkDriver, MoveEndsTheTurnAndNextTurnStartsByClearingTheTable) {
  Put(4, 5, Com(6));
  Put(6, 9, 8);
  p.randoms = {0.0f, 0.99f, 0.5f, 0.0f, 0.5f, 0.5f};  // phase 8: try, one row ahead
  EXPECT_EQ(PhaseThatMoves(), 8);
  EXPECT_EQ(s.ThinkStep, 9);
  EXPECT_FALSE(p.thinkTimer);
  EXPECT_EQ(Played(), Move(4, 5, 4, 6));
}

}  // namespace
}  // namespace velmora::testing
