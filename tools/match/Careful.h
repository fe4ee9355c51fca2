#pragma once
// A careful player, as a person who plays safe would, on what the board
// shows alone (PlayerView): it takes a transport home when it can, never
// attacks into a likely loss (the result table over the types the enemy
// piece may be, weighed by the counts left), keeps its pieces out of the
// reach of attacks they would likely lose, stops an enemy transport that
// could land next, keeps a piece beside its transports and moves them on
// only where nothing can reach them.
#include <random>

#include "tools/match/PlayerView.h"

namespace velmora::match {

// One of v.moves; v must hold at least one.
Step CarefulMove(const PlayerView& v, std::mt19937& draws);

// An attack the careful player makes only to stop a landing: one it more
// likely than not loses, or loses a third of the time; one it is sure to
// lose it never makes.
bool LikelyLoss(const Chances& c);

}  // namespace velmora::match
