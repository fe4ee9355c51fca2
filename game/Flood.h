#pragma once
// The one flood over the sea: where a walk of a few steps can go, for the
// game's reach, the computer's playouts, trials and capture table, and the
// deductions' shortest paths alike. A walk enters the cells whose terrain
// it may enter (the home rows only for transports, the island row only at
// the channels unless the option opens it, everything for aircraft) and
// goes on only from those that let it pass (empty sea and submarines for a
// ship, anything for an aircraft). What stands on the cell it stops on is
// the caller's question: its own pieces are left out of a move, kept in
// where it could attack.
//
// Breadth first over the whole sea at once: a cell is reached in k steps
// exactly when a chain of k enterable cells leads to it whose inner cells
// let the walker pass, which is what following every path of at most k
// steps finds; each cell is met once, at its shortest distance, so the cost
// grows with the range, not with 4 to its power.
#include <array>

#include "game/GameState.h"
#include "game/ReachBits.h"

namespace velmora::reach {

// The cells whose terrain a ship may enter.
constexpr Bits OpenCells(bool transport, bool island) {
  Bits open = kSea;
  if (!transport) open &= ~(RowMask(kComHomeRow) | RowMask(kPlayerHomeRow));
  if (!island)
    open &=
        ~(RowMask(kIslandRow) & ~Cell(kChannelLeft, kIslandRow) & ~Cell(kChannelRight, kIslandRow));
  return open;
}

// What holds a walk back: the cells of the sea it may enter and, of those,
// the cells it may go on from.
struct Way {
  Bits open = kSea;
  Bits pass = kSea;
};

// An aircraft flies over everything; a ship keeps to its terrain and goes
// on only through `pass`, which the caller reads off the board (its own and
// the enemy's pieces block, submarines do not, or those that may be one).
inline constexpr Bits kTerrain[2][2] = {{OpenCells(false, false), OpenCells(false, true)},
                                        {OpenCells(true, false), OpenCells(true, true)}};
constexpr Way WayOf(bool flyer, bool transport, bool island, Bits pass) {
  if (flyer) return {};
  return {kTerrain[transport][island], pass};
}

// Where a walk starts: its cell and the cells one step from it. A piece may
// start on the border (a computer's selection reads any cell), which is no
// cell of the sea but has neighbours in it.
struct Origin {
  Bits cell = 0;
  Bits next = 0;
};

// Every sea cell's, looked up: the playouts start a walk from each piece on
// every ply.
inline constexpr auto kOrigins = [] {
  std::array<Origin, kBoardSize * kBoardSize> o{};
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
    const Bits cell = Bits{1} << i;
    o[static_cast<std::size_t>(i)] = {cell, Around(cell)};
  }
  return o;
}();
constexpr Origin OriginAt(int index) { return kOrigins[static_cast<std::size_t>(index)]; }

inline Origin OriginAt(Long x, Long y) {
  if (InBan(x, y)) return OriginAt(Shift(x) + static_cast<int>(y - 1));
  Origin o;
  const Long next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : next)
    if (InBan(n[0], n[1])) o.next |= Cell(n[0], n[1]);
  return o;
}

// The flood a step at a time: Entered() is what the step just taken
// arrived on, Next() takes another and is false when no path goes on.
class Flood {
 public:
  constexpr Flood(Origin from, Way way)
      : way_(way), seen_(from.cell), entered_(from.next & way.open) {}
  constexpr Bits Entered() const { return entered_; }
  constexpr bool Next() {
    const Bits fresh = entered_ & ~seen_;
    seen_ |= fresh;
    const Bits frontier = fresh & way_.pass;
    if (!frontier) return false;
    // Around() but for its bound of the sea, which the terrain keeps.
    entered_ = (((frontier << 1) & kNotRow1) | ((frontier >> 1) & kNotRow11) | (frontier << 11) |
                (frontier >> 11)) &
               way_.open;
    return true;
  }

 private:
  Way way_;
  Bits seen_;
  Bits entered_;
};

// Every cell a path of at most `range` steps arrives on.
constexpr Bits Reached(Origin from, Long range, Way way) {
  if (range <= 0) return 0;
  Flood f(from, way);
  Bits reached = f.Entered();
  for (Long step = 2; step <= range && f.Next(); ++step) reached |= f.Entered();
  return reached;
}

// The fewest steps to a cell of `target`, or kNoSteps when none is reached
// within `limit`.
constexpr int kNoSteps = 1000;
constexpr int StepsTo(Origin from, Bits target, int limit, Way way) {
  Flood f(from, way);
  for (int step = 1; step <= limit; ++step) {
    if (f.Entered() & target) return step;
    if (!f.Next()) break;
  }
  return kNoSteps;
}

}  // namespace velmora::reach
