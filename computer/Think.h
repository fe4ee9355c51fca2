#pragma once
// The computer player without a window: one tick of tmrThink, run by the
// player of the game's level (computer/ComputerPlayer.h): a phase of the
// step machine, or a whole search.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

void tmrThink_Timer(GameState& s, Platform& p);

}  // namespace velmora
