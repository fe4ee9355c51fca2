#pragma once
// Where the benchmarks set up a fleet: the cells of a side's set-up rows,
// shuffled by the given draws.
#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "game/Rules.h"

namespace velmora {

inline std::vector<std::pair<Long, Long>> ShuffledSetUpCells(bool player, std::mt19937& rng) {
  std::vector<std::pair<Long, Long>> cells;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (player ? IsPlayerSetUpCell(x, y) : IsComSetUpCell(x, y)) cells.push_back({x, y});
  std::shuffle(cells.begin(), cells.end(), rng);
  return cells;
}

}  // namespace velmora
