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
#include <cstdint>

#include "game/GameState.h"
#include "game/ReachBits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

inline constexpr Bits kTerrain[2][2] = {{OpenCells(false, false), OpenCells(false, true)},
                                        {OpenCells(true, false), OpenCells(true, true)}};

// An aircraft flies over everything; a ship keeps to its terrain and goes
// on only through `pass`, which the caller reads off the board (its own and
// the enemy's pieces block, submarines do not, or those that may be one).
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
constexpr Bits ReachedPlain(Origin from, Long range, Way way) {
  if (range <= 0) return 0;
  Flood f(from, way);
  Bits reached = f.Entered();
  for (Long step = 2; step <= range && f.Next(); ++step) reached |= f.Entered();
  return reached;
}

#if defined(__SSE2__)
// The same flood in the SSE2 registers, where the playouts spend most of
// their time: a whole-word shift is two lane shifts and a byte move there,
// and much dearer in two general registers on some processors.
namespace word {
inline __m128i Load(Bits b) {
  return _mm_set_epi64x(static_cast<long long>(b >> 64), static_cast<long long>(b));
}
inline Bits Store(__m128i v) {
  const auto lo = static_cast<std::uint64_t>(_mm_cvtsi128_si64(v));
  const auto hi = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v)));
  return (Bits{hi} << 64) | lo;
}
template <int N>
inline __m128i Up(__m128i v) {
  return _mm_or_si128(_mm_slli_epi64(v, N), _mm_slli_si128(_mm_srli_epi64(v, 64 - N), 8));
}
template <int N>
inline __m128i Down(__m128i v) {
  return _mm_or_si128(_mm_srli_epi64(v, N), _mm_srli_si128(_mm_slli_epi64(v, 64 - N), 8));
}
}  // namespace word
#endif

inline Bits Reached(Origin from, Long range, Way way) {
#if defined(__SSE2__)
  if (range <= 0) return 0;
  const __m128i open = word::Load(way.open), pass = word::Load(way.pass);
  const __m128i notRow1 = word::Load(kNotRow1), notRow11 = word::Load(kNotRow11);
  __m128i seen = word::Load(from.cell);
  __m128i entered = _mm_and_si128(word::Load(from.next), open);
  __m128i reached = entered;
  for (Long step = 2; step <= range; ++step) {
    const __m128i fresh = _mm_andnot_si128(seen, entered);
    seen = _mm_or_si128(seen, fresh);
    const __m128i frontier = _mm_and_si128(fresh, pass);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(frontier, _mm_setzero_si128())) == 0xFFFF) break;
    const __m128i vertical = _mm_or_si128(_mm_and_si128(word::Up<1>(frontier), notRow1),
                                          _mm_and_si128(word::Down<1>(frontier), notRow11));
    const __m128i across = _mm_or_si128(word::Up<11>(frontier), word::Down<11>(frontier));
    entered = _mm_and_si128(_mm_or_si128(vertical, across), open);
    reached = _mm_or_si128(reached, entered);
  }
  return word::Store(reached);
#else
  return ReachedPlain(from, range, way);
#endif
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
