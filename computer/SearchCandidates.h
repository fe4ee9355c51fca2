#pragma once
// The moves a searching level plays out: a landing alone when it has one;
// otherwise its legal moves that leave the player's transports it knows
// (or takes for likely ones) the least of a landing
// (computer/LandingGuard.h), but those that surely lose a battle, and (as
// the level says) cut to the most promising few.
#include <vector>

#include "computer/SearchRoot.h"

namespace velmora::search {

struct Candidates {
  std::vector<Move> moves;  // none: the computer has no legal move
  bool landing = false;     // the one move lands a transport
};

// At most `limit` candidates where the level cuts them.
Candidates CandidatesOf(const Root& root, const GameState& s, int limit);

}  // namespace velmora::search
