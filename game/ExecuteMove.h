#pragma once
// Carrying out a move or a stock placement, the markers and the end of a game.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

// Moves the selected piece (or places the selected stock piece) to (CurX, CurY).
void ExecuteMove(GameState& s, Platform& p);

}  // namespace velmora
