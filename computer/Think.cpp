#include "computer/Think.h"

#include <iterator>

#include "computer/ComputerPlayer.h"
#include "computer/ThinkPhases.h"
#include "setup/GameFlow.h"

namespace velmora {

namespace {
// clang-format off
constexpr Phase kPhases[] = {
    {9, ClearCaptureTable, 0},  {0, AircraftStrikes, 1},  {1, BuildCaptureTable, 2},
    {2, SafeCaptures, 3},       {3, EvenCaptures, 4},     {4, TransportCapture, 5},
    {5, MineHuntAndTransportRun, 8}, {8, RandomAdvance, 9},
};
// clang-format on
}  // namespace

const Phase* PhaseTable(int& count) {
  count = static_cast<int>(std::size(kPhases));
  return kPhases;
}

void PlayTo(GameState& s, Platform& p, Long x, Long y) {
  s.CurX = x;
  s.CurY = y;
  PlayMove(s, p);
}

bool RunThinkStep(GameState& s, Platform& p, Trials& trials) {
  const Long step = s.ThinkStep;
  for (const Phase& ph : kPhases) {
    if (ph.step != step) continue;
    bool moved = ph.run(s, p, trials);
    if (!moved) trials.Settle(s, p);
    // The last phase ends a cycle; a turn that has run too many of them
    // plays whatever legal move it has.
    if (!moved && ph.next == kFirstThinkStep && ++s.ThinkCycles >= kCyclesBeforeAnyMove) {
      moved = AnyLegalMove(s, p, trials);
      if (!moved) s.ThinkCycles = 0;
    }
    if (moved) {
      s.ThinkStep = kFirstThinkStep;
      s.ThinkCycles = 0;
      s.ThinkTimerOn = false;
    } else {
      s.ThinkStep = ph.next;
    }
    return moved;
  }
  return false;
}

void tmrThink_Timer(GameState& s, Platform& p) {
  // A tick that arrives while a move (or its message box) is at work must
  // not start a second one.
  if (s.MoveInProgress != 0) return;
  if (s.ComTurn != True) return;
  InTickPlayer(s.Level).Advance(s, p);
}

}  // namespace velmora
