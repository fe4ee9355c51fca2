#pragma once
// How near the player stands to landing after a move of the computer's,
// as the searching levels guard against it: a transport of the player's
// that lands at once, or one that runs to a cell it lands from whatever the
// computer answers. A level sees only the transports it knows: the strong
// one every transport, the fair one those its deductions have pinned (the
// others stand in its root as pieces of no known type).
#include <vector>

#include "computer/Playout.h"

namespace velmora::search {

enum class Landing : std::uint8_t { None, InTwo, AtOnce };

// The player to move in `after`.
Landing LandingOf(const playout::Position& after, const playout::Tables& t);

// Of the computer's moves in `p`, those that leave the player the least: no
// landing at once while a move stops every one, and then none in two while
// a move stops those too.
std::vector<playout::Move> Guarded(const playout::Position& p, const playout::Tables& t,
                                   const std::vector<playout::Move>& moves);

}  // namespace velmora::search
