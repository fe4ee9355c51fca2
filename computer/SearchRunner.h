#pragma once
// The playouts of a search: each candidate's share of them, seeded per
// (seed, candidate, sample) so that a fixed count gives one answer on any
// thread count, in rounds that keep the better half of the candidates
// (two to the end), shared out over helper threads started once a search.
// A stop, the search's own end or the deadline is read every few plies.
#include <cstdint>
#include <vector>

#include "computer/Search.h"
#include "computer/SearchRoot.h"

namespace velmora::search {

struct Outcome {
  int best = 0;      // the index of the chosen candidate
  int playouts = 0;  // playouts run
};

// At least two candidates.
Outcome RunPlayouts(const Root& root, const std::vector<Move>& moves, std::uint64_t seed,
                    const SearchSettings& settings);

}  // namespace velmora::search
