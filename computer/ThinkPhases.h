#pragma once
// The phases of the computer player's step machine and the table that
// orders them. Each phase runs on one tick and returns true when it has
// executed the computer's move.
#include "computer/Trials.h"
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

using PhaseFn = bool (*)(GameState&, Platform&, Trials&);

struct Phase {
  Long step;  // the ThinkStep that runs it
  PhaseFn run;
  Long next;  // the ThinkStep of the next tick when it has not moved
};

// In the order the phases of one turn run: 9, 0, 1, 2, 3, 4, 5, 8.
const Phase* PhaseTable(int& count);

// Runs the phase named by ThinkStep with the given trials; a value without a
// phase does nothing. True when the computer has moved. The standard
// level's tick.
bool RunThinkStep(GameState& s, Platform& p, Trials& trials);

bool ClearCaptureTable(GameState& s, Platform& p, Trials& t);        // 9
bool AircraftStrikes(GameState& s, Platform& p, Trials& t);          // 0
bool BuildCaptureTable(GameState& s, Platform& p, Trials& t);        // 1
bool SafeCaptures(GameState& s, Platform& p, Trials& t);             // 2
bool EvenCaptures(GameState& s, Platform& p, Trials& t);             // 3
bool TransportCapture(GameState& s, Platform& p, Trials& t);         // 4
bool MineHuntAndTransportRun(GameState& s, Platform& p, Trials& t);  // 5
bool RandomAdvance(GameState& s, Platform& p, Trials& t);            // 8

// After this many whole cycles of a turn without a move, phase 8 ends the
// cycle with AnyLegalMove. It is as long as the longest turns of ordinary
// games, so that only a turn that would go on far beyond them is cut.
inline constexpr Long kCyclesBeforeAnyMove = 200;
// Plays one of the computer's legal moves, drawn at random; false when it
// has none.
bool AnyLegalMove(GameState& s, Platform& p, Trials& t);

// Part of phase 5: one transport's run; true when it has moved.
bool TransportRun(GameState& s, Platform& p, Trials& t);

// Plays the selected piece to (x, y): the destination is set and the move
// executed. The caller has just selected the piece with SelectKoma(-1).
void PlayTo(GameState& s, Platform& p, Long x, Long y);

}  // namespace velmora
