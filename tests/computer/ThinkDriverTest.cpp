#include <vector>

#include "computer/SearchTurn.h"
#include "game/ThinkSteps.h"
#include "tests/computer/ComputerFixture.h"

namespace velmora::testing {
namespace {

using ThinkDriver = ComputerTest;

// A computer that has only a mine cannot move: the phases cycle.
TEST_F(ThinkDriver, PhasesRunInOrderOnePerTickAndCycle) {
  Put(6, 3, ComCode(11));
  Put(6, 9, 8);
  s.ThinkStep = 9;
  std::vector<Long> seen;
  for (int i = 0; i < 10; ++i) {
    seen.push_back(s.ThinkStep);
    tmrThink_Timer(s, p);
  }
  EXPECT_EQ(seen, (std::vector<Long>{9, 0, 1, 2, 3, 4, 5, 8, 9, 0}));
  EXPECT_TRUE(s.ThinkTimerOn);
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

// A record reads a computer's step against the core's list: the machine's
// table must run exactly those steps in that order, and the search's step
// must be none of them.
TEST_F(ThinkDriver, PhaseTableRunsTheStepsARecordReads) {
  int n = 0;
  const Phase* table = PhaseTable(n);
  std::vector<Long> steps;
  for (int i = 0; i < n; ++i) steps.push_back(table[i].step);
  EXPECT_EQ(steps, std::vector<Long>(kStepMachineSteps.begin(), kStepMachineSteps.end()));
  EXPECT_EQ(table[0].step, kFirstThinkStep);
  EXPECT_FALSE(IsStepMachineStep(kSearchStep));
  EXPECT_TRUE(IsComputerStep(kSearchStep));
}

TEST_F(ThinkDriver, TickDoesNothingOffTurnDuringAMoveOrAtAnUnknownStep) {
  Put(5, 9, ComCode(6));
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
    EXPECT_TRUE(s.ThinkTimerOn);
    EXPECT_EQ(p.randomsDrawn, 0);
  }
}

// The capture phases play from the table of the board phase 1 read. Should
// the board have changed since, an entry is played only while its piece still
// stands on its cell and its target is still the player's and in reach.
TEST_F(ThinkDriver, CapturesAreNotPlayedFromAnOutdatedTable) {
  struct Case {
    const char* what;
    Long cell, target, blocker;  // on (5, 7), (5, 9) and (5, 8) when the phase runs
    bool plays;
  };
  const Case cases[] = {
      {"the board as listed", ComCode(6), 14, 0, true},
      {"the player's own piece on the cell", 6, 14, 0, false},
      {"another computer piece on the cell", ComCode(7), 14, 0, false},
      {"the cell empty", 0, 14, 0, false},
      {"the target gone", ComCode(6), 0, 0, false},
      {"the target the computer's", ComCode(6), ComCode(14), 0, false},
      {"the target out of reach", ComCode(6), 14, ComCode(11), false},
  };
  for (Long phase : {2, 3, 4}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", phase " + std::to_string(phase));
      Fresh();
      // Listed from a computer cruiser on (5, 7) that takes a transport on (5, 9).
      s.CaptureList[1].KomaX = 5;
      s.CaptureList[1].KomaY = 7;
      s.CaptureList[1].Koma = ComCode(6);
      s.CaptureList[1].AtkX[1] = 5;
      s.CaptureList[1].AtkY[1] = 9;
      Put(5, 7, c.cell);
      Put(5, 9, c.target);
      Put(5, 8, c.blocker);
      Put(1, 11, 11);  // the player keeps a piece that reaches nothing
      const BoardArray before = s.Ban;
      EXPECT_EQ(RunPhase(phase), c.plays);
      if (c.plays) {
        EXPECT_EQ(Played(), Move(5, 7, 5, 9));
        EXPECT_EQ(s.MovedKoma, ComCode(6));
      } else {
        EXPECT_EQ(s.Ban, before);
        EXPECT_EQ(s.ThinkStep, phase + 1);
      }
    }
  }
}

TEST_F(ThinkDriver, SameGameResumesWhereItStopped) {
  Put(6, 3, ComCode(11));
  s.ThinkStep = 3;
  tmrThink_Timer(s, p);
  EXPECT_EQ(s.ThinkStep, 4);
}

TEST_F(ThinkDriver, MoveEndsTheTurnAndNextTurnStartsByClearingTheTable) {
  Put(4, 5, ComCode(6));
  Put(6, 9, 8);
  p.randoms = {0.0f, 0.99f, 0.5f, 0.0f, 0.5f, 0.5f};  // phase 8: try, one row ahead
  s.ThinkCycles = kCyclesBeforeAnyMove - 1;           // a long turn so far
  EXPECT_EQ(PhaseThatMoves(), 8);
  EXPECT_EQ(s.ThinkStep, 9);
  EXPECT_EQ(s.ThinkCycles, 0) << "the next turn counts its cycles afresh";
  EXPECT_FALSE(s.ThinkTimerOn);
  EXPECT_EQ(Played(), Move(4, 5, 4, 6));
}

// A destroyer on row 10 between its own mines, the rest of the fleet mines:
// with every draw at one half, phase 8 never lets it try, and no other phase
// has anything to do, so the phases alone would cycle for ever. At the end
// of its two hundredth empty cycle the turn plays one of the legal moves,
// (6, 8), (5, 9), (6, 9), (7, 9) in scan order, by one more draw.
class EndlessTurn : public ComputerTest {
 protected:
  void Place(bool walledIn) {
    Put(6, 10, ComCode(8));
    Put(5, 10, ComCode(11));
    Put(7, 10, ComCode(11));
    if (walledIn) Put(6, 9, ComCode(11));
    Put(1, 8, 8);  // the player's destroyer, out of reach
    s.ThinkStep = 9;
  }
  // Ticks until the computer moves or the limit is reached; the ticks run.
  int Ticks(int limit) {
    int n = 0;
    while (n < limit && s.ThinkTimerOn) {
      tmrThink_Timer(s, p);
      ++n;
    }
    return n;
  }
  static constexpr int kDrawsPerCycle = 2;  // phase 8's two for the destroyer
  static constexpr int kTicks = 8 * static_cast<int>(kCyclesBeforeAnyMove);
};

TEST_F(EndlessTurn, AfterTwoHundredEmptyCyclesAnyLegalMoveIsDrawn) {
  const struct Case {
    float draw;
    const char* move;
  } cases[] = {{0.0f, "(6,10)->(6,8)"}, {0.3f, "(6,10)->(5,9)"}, {0.9f, "(6,10)->(7,9)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Fresh();
    Place(false);
    p.randoms.assign(kDrawsPerCycle * kCyclesBeforeAnyMove, 0.5f);
    p.randoms.push_back(c.draw);
    EXPECT_EQ(Ticks(kTicks - 1), kTicks - 1);
    EXPECT_TRUE(s.ThinkTimerOn) << "one tick before the end of the last cycle";
    EXPECT_EQ(Ticks(1), 1);
    EXPECT_FALSE(s.ThinkTimerOn);
    EXPECT_EQ(Played(), c.move);
    EXPECT_EQ(p.randomsDrawn, kDrawsPerCycle * kCyclesBeforeAnyMove + 1);
    EXPECT_EQ(s.ThinkStep, 9);
    EXPECT_EQ(s.ThinkCycles, 0);
  }
}

// The board set anew in the middle of a turn begins its count again.
TEST_F(EndlessTurn, ABoardSetAnewCountsItsCyclesAfresh) {
  Place(false);
  p.randoms.assign(kDrawsPerCycle * 2 * kCyclesBeforeAnyMove, 0.5f);
  EXPECT_EQ(Ticks(kTicks - 8), kTicks - 8);
  RestartComputerTurn(s);
  EXPECT_EQ(Ticks(kTicks - 1), kTicks - 1);
  EXPECT_TRUE(s.ThinkTimerOn);
  EXPECT_EQ(Ticks(1), 1);
  EXPECT_FALSE(s.ThinkTimerOn);
}

// With no legal move at all the phases cycle on, and the board stays.
TEST_F(EndlessTurn, WithoutALegalMoveThePhasesCycleOn) {
  Place(true);
  const BoardArray before = s.Ban;
  EXPECT_EQ(Ticks(3 * kTicks), 3 * kTicks);
  EXPECT_TRUE(s.ThinkTimerOn);
  EXPECT_EQ(s.Ban, before);
  EXPECT_EQ(s.Ban[0][0], 0);
  EXPECT_EQ(s.Ban[0][1], 0);
}

}  // namespace
}  // namespace velmora::testing
