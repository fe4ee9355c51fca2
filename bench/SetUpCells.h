#pragma once
// Where the benchmarks set up a fleet: the cells of a side's set-up rows,
// shuffled by the given draws, and both fleets set up on them.
#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "game/GameState.h"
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

// Pieces per type 1..14.
using FleetCounts = std::array<int, kLastType + 1>;

// Both fleets of `fleet` on random cells of their set-up rows, as at the
// start of a game; each piece is handed to `placed(x, y, code)` as well.
template <typename Placed>
void SetUpBothFleets(BoardArray& ban, const FleetCounts& fleet, std::mt19937& rng, Placed placed) {
  for (int side = 0; side < 2; ++side) {
    const std::vector<std::pair<Long, Long>> cells = ShuffledSetUpCells(side == 0, rng);
    std::size_t next = 0;
    for (Long t = 1; t <= kLastType; ++t)
      for (int n = 0; n < fleet[static_cast<std::size_t>(t)]; ++n) {
        const auto [x, y] = cells[next++];
        ban[x][y] = side == 0 ? t : ComCode(t);
        placed(x, y, ban[x][y]);
      }
  }
}
inline void SetUpBothFleets(BoardArray& ban, const FleetCounts& fleet, std::mt19937& rng) {
  SetUpBothFleets(ban, fleet, rng, [](Long, Long, Long) {});
}

}  // namespace velmora
