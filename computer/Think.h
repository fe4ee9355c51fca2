#pragma once
// The computer player: one phase of its step machine per tick of tmrThink.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

void tmrThink_Timer(GameState& s, Platform& p);

}  // namespace velmora
