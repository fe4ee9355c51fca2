#pragma once
// The way to land searched cell by cell, one cell popped at a time from
// buckets by distance: the oracle for the playouts' PathToLanding, which
// steps whole fronts of the sea at once.
#include <array>
#include <cstdint>

#include "computer/Playout.h"

namespace velmora::testing {

inline int LiteralPathToLanding(const playout::Position& p, const playout::Tables& t, int side) {
  using playout::Bits;
  constexpr int kOwnCost = 3, kFoeCost = 6, kNoPath = playout::kNoPath;
  const Bits open = reach::OpenCells(true, t.island);
  const Bits landing = reach::RowMask(playout::LandingRow(side));
  std::array<int, 121> dist;
  dist.fill(kNoPath);
  std::array<std::array<int, 121>, kNoPath> bucket{};
  std::array<int, kNoPath> size{};
  for (int i = 0; i < 121; ++i)
    if (((p.side[side] >> i) & 1) && p.TypeAt(i) == kTransport) {
      dist[static_cast<std::size_t>(i)] = 0;
      bucket[0][static_cast<std::size_t>(size[0]++)] = i;
    }
  for (int d = 0; d < kNoPath; ++d)
    for (int k = 0; k < size[static_cast<std::size_t>(d)]; ++k) {
      const int i = bucket[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
      if (dist[static_cast<std::size_t>(i)] != d) continue;
      if ((landing >> i) & 1) return d;
      for (int j = 0; j < 121; ++j) {
        const Bits bit = Bits{1} << j;
        if (!(reach::Around(Bits{1} << i) & open & bit)) continue;
        int cost = 1;
        if ((p.side[side] & bit) && !(p.submarines & bit)) cost = kOwnCost;
        else if ((p.side[1 - side] & bit) && !(p.submarines & bit)) cost = kFoeCost;
        const int nd = d + cost;
        if (nd >= kNoPath || nd >= dist[static_cast<std::size_t>(j)]) continue;
        dist[static_cast<std::size_t>(j)] = nd;
        bucket[static_cast<std::size_t>(nd)]
              [static_cast<std::size_t>(size[static_cast<std::size_t>(nd)]++)] = j;
      }
    }
  return kNoPath;
}

}  // namespace velmora::testing
