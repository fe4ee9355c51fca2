#include "tests/computer/ComputerFixture.h"
#include "tests/support/TextBoard.h"

namespace velmora::testing {
namespace {

class Capture : public ComputerTest {
 protected:
  void SetUp() override {
    ComputerTest::SetUp();
    Basics();
  }
  // Cruisers beat repair ships and transports; ranges keep the tests local.
  void Basics() {
    s.KomaMove[6] = 1;
    Result(6, 9, 1);
    Result(6, 14, 1);
  }
  void BuildTable() {
    ASSERT_FALSE(RunPhase(9));
    ASSERT_FALSE(RunPhase(1));
  }
};

TEST_F(Capture, TableListsEveryComputerPieceAndWhatItBeatsInScanOrder) {
  Put(5, 7, ComCode(6));
  Put(6, 7, 9);            // beaten
  Put(5, 8, 9);            // beaten, a later row
  Put(4, 7, 7);            // holds: no target
  Put(2, 2, ComCode(11));  // a mine gets an entry too
  Result(6, 7, 2);         // mutual destruction is no target
  BuildTable();
  EXPECT_EQ(s.CaptureCount, 2);
  EXPECT_EQ(s.CaptureList[1].KomaX, 2);
  EXPECT_EQ(s.CaptureList[1].KomaY, 2);
  EXPECT_EQ(s.CaptureList[1].AtkX[1], 0);
  const CaptureRec& e = s.CaptureList[2];
  EXPECT_EQ(e.KomaX, 5);
  EXPECT_EQ(e.KomaY, 7);
  EXPECT_EQ(e.AtkX[1], 6);
  EXPECT_EQ(e.AtkY[1], 7);
  EXPECT_EQ(e.AtkX[2], 5);
  EXPECT_EQ(e.AtkY[2], 8);
  EXPECT_EQ(e.AtkX[3], 0);
  EXPECT_EQ(s.ThinkStep, 2);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(s.Ban[0][0], 0);
  EXPECT_EQ(s.Ban[0][1], 0);

  ASSERT_FALSE(RunPhase(9));
  for (std::size_t i = 1; i <= kMaxFleet; ++i) {
    EXPECT_EQ(s.CaptureList[i].KomaX, 0);
    EXPECT_EQ(s.CaptureList[i].KomaY, 0);
    for (std::size_t k = 1; k <= kMaxFleet; ++k) {
      EXPECT_EQ(s.CaptureList[i].AtkX[k], 0);
      EXPECT_EQ(s.CaptureList[i].AtkY[k], 0);
    }
  }
}

// A loaded position with a second fleet placed on it can hold more than 30
// pieces a side; the table keeps the first 30 and the first 30 targets.
// Phase 9 leaves the table and its loop counters as a saved game mid-turn
// has always held them: whatever stood in entries 1..30 is gone.
TEST_F(Capture, ClearingEmptiesEveryEntryAndLeavesTheCountersPastTheEnd) {
  for (std::size_t i = 1; i <= 30; ++i) {
    CaptureRec& e = s.CaptureList[i];
    e.KomaX = e.KomaY = e.Koma = 7;
    for (std::size_t k = 1; k <= 30; ++k) e.AtkX[k] = e.AtkY[k] = static_cast<Long>(k);
  }
  s.LoopA = s.LoopB = 5;
  ASSERT_FALSE(RunPhase(9));
  for (std::size_t i = 1; i <= 30; ++i) {
    const CaptureRec& e = s.CaptureList[i];
    EXPECT_EQ(e.KomaX + e.KomaY + e.Koma, 0) << "entry " << i;
    for (std::size_t k = 1; k <= 30; ++k)
      ASSERT_EQ(e.AtkX[k] + e.AtkY[k], 0) << "entry " << i << " target " << k;
  }
  EXPECT_EQ(s.LoopA, 31);
  EXPECT_EQ(s.LoopB, 31);
}

TEST_F(Capture, TableTakesAtMostThirtyPiecesAndThirtyTargets) {
  for (Long x = 1; x <= 11; ++x) {
    Put(x, 2, ComCode(11));
    Put(x, 3, ComCode(11));
  }
  for (Long x = 1; x <= 8; ++x) Put(x, 4, ComCode(11));
  Put(9, 4, ComCode(12));  // the 31st computer piece: left out
  Put(6, 7, ComCode(12));  // the 32nd
  Put(6, 8, 9);
  s.CaptureList[0].KomaX = 99;  // entry 0 is never written
  BuildTable();
  EXPECT_EQ(s.CaptureCount, 30);
  EXPECT_EQ(s.CaptureList[30].KomaX, 8);
  EXPECT_EQ(s.CaptureList[30].KomaY, 4);
  EXPECT_EQ(s.CaptureList[30].AtkX[1], 0);
  EXPECT_EQ(s.CaptureList[0].KomaX, 99);

  // A fighter that reaches 44 repair ships lists the first 30 in scan order.
  Fresh();
  s.KomaMove[12] = 9;
  Result(12, 9, 1);
  Put(6, 6, ComCode(12));
  for (Long y = 7; y <= 10; ++y)
    for (Long x = 1; x <= 11; ++x) Put(x, y, 9);
  BuildTable();
  const CaptureRec& e = s.CaptureList[1];
  EXPECT_EQ(s.AtkCount, 30);
  EXPECT_EQ(e.AtkX[30], 8);
  EXPECT_EQ(e.AtkY[30], 9);
  EXPECT_EQ(e.AtkX[0], 0);
  EXPECT_EQ(s.CaptureList[2].KomaX, 0);
}

// Cruiser at (5, 7) can take the repair ship at (5, 8); a light cruiser at
// (5, 10) can reach (5, 8) and answers with the given result.
TEST_F(Capture, PhaseTwoAvoidsEveryAnswerPhaseThreeAcceptsAnExchange) {
  struct Case {
    Integer answer;
    Long movesIn;  // phase that plays the capture, -1 for none of 2..4
  } cases[] = {{0, 2}, {2, 3}, {1, -1}, {3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Fresh();
    Basics();
    Put(5, 7, ComCode(6));
    Put(5, 8, 9);
    Put(5, 10, 7);
    Put(1, 2, ComCode(11));
    Result(7, 6, c.answer);
    BuildTable();
    const Long moved = CapturePhaseThatMoves();
    EXPECT_EQ(moved, c.movesIn);
    if (moved > 0) {
      EXPECT_EQ(Played(), Move(5, 7, 5, 8));
    } else {
      EXPECT_EQ(s.ThinkStep, 5);
    }
    if (c.answer == 2) {
      EXPECT_EQ(s.RandX, 1);  // phase 2 counted the exchange
    }
    if (moved < 0) {
      EXPECT_EQ(s.Ban[5][8], 9);  // the trial was undone
    }
    EXPECT_EQ(s.Ban[0][0], 0);
    EXPECT_EQ(s.Ban[0][1], 0);
  }
}

// Phases 2 to 4 on a position, with the fixture's cruisers that beat
// repair ships and transports: the phase that plays the capture and the
// capture, or none (the turn goes on to phase 5, the board as it was).
TEST_F(Capture, ThePhaseThatCapturesAndWhat) {
  struct Case {
    const char* what;
    void (*rules)(GameState&);  // results and ranges besides the fixture's
    const char* board;
    Long movesIn;  // -1: none of 2..4
    const char* played;
  };
  const auto lightCruiserWins = [](GameState& g) { g.Kekka[kLightCruiser][kCruiser] = 1; };
  const auto none = [](GameState&) {};
  const Case cases[] = {
      {"a later candidate when the first can be answered", lightCruiserWins,
       " 7 . f . . . . . f . . .\n"
       " 8 . I . . . . . I . . .\n"
       " 9 . . . . . . . . . . .\n"
       "10 . G . . . . . . . . .\n",
       2, "(8,7)->(8,8)"},
      {"the upper target of one piece first", none,
       " 7 . . . . f I . . . . .\n"
       " 8 . . . . I . . . . . .\n",
       2, "(5,7)->(6,7)"},
      // The answer is counted with the capturer standing on the target, so
      // the captured piece itself no longer answers.
      {"the captured piece does not answer",
       [](GameState& g) {
         g.KomaMove[kRepairShip] = 2;
         g.Kekka[kRepairShip][kCruiser] = 1;
       },
       " 7 . . . . f . . . . . .\n"
       " 8 . . . . I . . . . . .\n",
       2, "(5,7)->(5,8)"},
      {"phase 4 takes a transport whatever follows", lightCruiserWins,
       " 7 . . G I f . . . . . .\n"
       " 8 . . . . N . . . . . .\n"
       " 9 . . . . . . . . . . .\n"
       "10 . . . . G . . . . . .\n",
       4, "(5,7)->(5,8)"},
      {"nothing to capture: out of reach, or it holds", none,
       " 7 . . . . f G . . . . .\n"
       " 8 . . . . . . . . . . .\n"
       " 9 . . . . I . . . . . .\n",
       -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Basics();
    c.rules(s);
    PutTextBoard(s, c.board);
    const BoardArray before = s.Ban;
    BuildTable();
    const Long moved = CapturePhaseThatMoves();
    EXPECT_EQ(moved, c.movesIn);
    if (moved > 0) {
      EXPECT_EQ(Played(), c.played);
    } else {
      EXPECT_EQ(s.ThinkStep, 5);
      EXPECT_EQ(s.Ban, before);
    }
  }
}

}  // namespace
}  // namespace velmora::testing
