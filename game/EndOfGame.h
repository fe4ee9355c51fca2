#pragma once
// The end of a game by its rules, tested after every board move of a game.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

// Sums the movement ranges of both sides and takes the first rule that holds:
// a draw, the player without a movable piece, the computer without one, a
// player transport on row 1, a computer transport on row 11 (both in the
// column CurX of this move). When one holds, shows its box, calls ResetGame
// and returns true.
bool TestEndOfGame(GameState& s, Platform& p);

}  // namespace velmora
