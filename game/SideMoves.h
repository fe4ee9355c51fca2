#pragma once
// Whether a side has any legal move at all.
#include "game/GameState.h"

namespace velmora {

// True when some piece of the side (the computer's when `com`) can move to
// some cell. Almost always a piece finds an open neighbour at once; the full
// reach walk runs only for pieces whose four neighbours are all closed to
// them, since a submarine of their own or, for an aircraft, any piece may
// still let them through.
bool SideHasMove(const GameState& s, bool com);

}  // namespace velmora
