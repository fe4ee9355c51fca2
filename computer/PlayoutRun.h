#pragma once
// One playout of a search: the candidate's move, then both sides by the
// one-ply policy (the player's in one of its styles) to the end of the
// game or the search's depth, scored for the computer. A stop, the
// search's own end or the deadline is read every few plies, so that a long
// playout does not hold up the answer.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "computer/SearchRoot.h"

namespace velmora::search {

// When a search must end: the outside's stop (read by the thread that
// began the search, which lives as long as it), the search's own halt (set
// once it has its answer, read by every thread) and, without a fixed count,
// the deadline.
struct Watch {
  const std::atomic<bool>* stop = nullptr;
  const std::atomic<bool>* halt = nullptr;
  bool timed = false;
  std::chrono::steady_clock::time_point deadline{};

  bool Over() const {
    if (stop && stop->load(std::memory_order_relaxed)) return true;
    if (halt && halt->load(std::memory_order_relaxed)) return true;
    return timed && std::chrono::steady_clock::now() >= deadline;
  }
};
// Plies played between two looks at the watch.
constexpr int kPliesBetweenWatches = 4;

// The playout's score, or nothing when the watch called it off: such a
// playout counts for nothing.
std::optional<int> RunPlayout(const Root& r, Move first, std::uint64_t seed, int depth,
                              const Watch& watch);

}  // namespace velmora::search
