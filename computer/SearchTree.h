#pragma once
// The tree a searching level grows over both sides' replies, as its
// level's row asks (LevelSettings::treePlies): the root's children are the
// candidates, each iteration deals the player's unknown pieces anew (or
// reads the truth), walks down by UCB1 among the moves legal in that deal
// (a child counts a visit it could have had each time it was legal),
// adds one child and plays the rest out as the flat search does
// (RunPlayout), and its score is backed up the walk. Below the root each
// side weighs only its most telling moves: the policy's own, landings,
// attacks and transport steps. The move chosen is, of the candidates
// visited most, the one whose worst reply tried often enough is the best:
// a mean over replies the player would not play flatters a move.
//
// With a fixed count of playouts it grows one tree on the calling thread,
// so that the choice depends on the position and the seed alone; against
// the deadline each thread grows its own and their root counts are added.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "computer/Search.h"
#include "computer/SearchRoot.h"
#include "computer/SearchRunner.h"

namespace velmora::search {

// A candidate as the tree leaves it: how often it was visited, and what
// its worst reply tried often enough scores.
struct Weighed {
  int visits = 0;
  double secure = 0.0;
};

// Of candidates visited at least a quarter as often as the most visited,
// the one whose worst reply scores best, the more visited between equals;
// the first when none was visited.
std::size_t MostSecure(const std::vector<Weighed>& candidates);

// At least two candidates.
Outcome RunTree(const Root& root, const std::vector<Move>& moves, std::uint64_t seed,
                const SearchSettings& settings);

}  // namespace velmora::search
