#pragma once
// The computer player: one phase of its step machine per tick of tmrThink.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

void tmrThink_Timer(GameState& s, Platform& p);

// The board has been replaced or set anew (a file loaded, a reset, the end
// of placement, a game start): the computer's next turn begins at its first
// phase and reads the board afresh, never a capture table of the board before.
void RestartComputerTurn(GameState& s);

}  // namespace velmora
