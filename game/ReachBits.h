#pragma once
// The sea as one 128-bit word for the reach flood: cell (x, y) of the 11 x 11
// sea is bit 11 * (x - 1) + (y - 1), so a column is 11 neighbouring bits.
// Reading a column of the board into bits and writing bits back into
// MoveMap use SSE2 where the machine has it; the plain loops give the same.
#include <array>
#include <bit>
#include <cstdint>

#include "game/GameState.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora::reach {

__extension__ using Bits = unsigned __int128;

constexpr unsigned kColumnBits = 0x7FF;  // rows 1..11

constexpr int Shift(Long x) { return 11 * (x - 1); }
constexpr Bits Cell(Long x, Long y) { return Bits{1} << (Shift(x) + (y - 1)); }

// Row y (1..11): row 1 moved up, not gathered cell by cell, since the
// playouts ask for rows as they play.
inline constexpr Bits kRow1 = [] {
  Bits m = 0;
  for (Long x = 1; x <= kBoardSize; ++x) m |= Cell(x, 1);
  return m;
}();
constexpr Bits RowMask(Long y) { return kRow1 << (y - 1); }

constexpr Bits kSea = (Bits{1} << 121) - 1;
constexpr Bits kNotRow1 = kSea & ~RowMask(1);
constexpr Bits kNotRow11 = kSea & ~RowMask(11);

// The cells one step from any cell of f (only the sea).
constexpr Bits Around(Bits f) {
  return ((f << 1) & kNotRow1) | ((f >> 1) & kNotRow11) | ((f << 11) & kSea) | (f >> 11);
}

// Calls f(x, y) for every cell of b, row by row and along each row by
// column, the order in which the game's loops over the board meet them.
template <typename F>
void ForEachCellByRows(Bits b, F&& f) {
  for (Long y = 1; y <= kBoardSize && b; ++y) {
    Bits row = b & RowMask(y);
    b &= ~row;
    for (; row; row &= row - 1) {
      const auto low = static_cast<std::uint64_t>(row);
      const int bit = low ? std::countr_zero(low)
                          : 64 + std::countr_zero(static_cast<std::uint64_t>(row >> 64));
      f(static_cast<Long>(bit / 11 + 1), y);
    }
  }
}

// One board column (rows 1..11 as bits 0..10): the mover's own pieces (codes
// ownLow to ownLow + 14) and the cells it may pass (empty, a submarine of
// either side, and 16 when the sides are read exchanged, which turns it to 0).
struct ColumnScan {
  unsigned own = 0;
  unsigned pass = 0;
};

inline ColumnScan ScanColumnPlain(const std::array<Long, 13>& col, Long ownLow, bool com16) {
  ColumnScan out;
  for (Long y = 1; y <= kBoardSize; ++y) {
    const Long c = col[y];
    out.own |= static_cast<unsigned>(c >= ownLow && c <= ownLow + kLastType) << (y - 1);
    out.pass |= static_cast<unsigned>(c == 0 || (c > 0 && (c & 15) == kSubmarine) ||
                                      (com16 && c == kComCodeOffset))
                << (y - 1);
  }
  return out;
}

inline ColumnScan ScanColumn(const std::array<Long, 13>& col, Long ownLow, bool com16) {
#if defined(__SSE2__)
  const __m128i lo = _mm_set1_epi32(ownLow - 1);
  const __m128i hi = _mm_set1_epi32(ownLow + kLastType + 1);
  const __m128i zero = _mm_setzero_si128();
  const __m128i fifteen = _mm_set1_epi32(15);
  const __m128i submarine = _mm_set1_epi32(kSubmarine);
  const __m128i sixteen = _mm_set1_epi32(com16 ? kComCodeOffset : 0);
  unsigned own = 0, pass = 0;
  // Rows 1..4, 5..8 and 9..12; row 12 is the border and is cut off below.
  for (int k = 0; k < 3; ++k) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(col.data() + 1 + 4 * k));
    const __m128i o = _mm_and_si128(_mm_cmpgt_epi32(c, lo), _mm_cmplt_epi32(c, hi));
    const __m128i sub = _mm_and_si128(_mm_cmpgt_epi32(c, zero),
                                      _mm_cmpeq_epi32(_mm_and_si128(c, fifteen), submarine));
    const __m128i ps =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(c, zero), sub), _mm_cmpeq_epi32(c, sixteen));
    own |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(o))) << (4 * k);
    pass |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(ps))) << (4 * k);
  }
  return {own & kColumnBits, pass & kColumnBits};
#else
  return ScanColumnPlain(col, ownLow, com16);
#endif
}

// Writes rows 1..11 of one MoveMap column: 1 where the bit is set, else 0.
inline void WriteColumnPlain(std::array<Long, 13>& col, unsigned bits) {
  for (Long y = 1; y <= kBoardSize; ++y) col[y] = static_cast<Long>((bits >> (y - 1)) & 1u);
}

inline void WriteColumn(std::array<Long, 13>& col, unsigned bits) {
#if defined(__SSE2__)
  const __m128i lanes = _mm_setr_epi32(1, 2, 4, 8);
  const __m128i one = _mm_set1_epi32(1);
  for (int k = 0; k < 2; ++k) {
    const __m128i b = _mm_set1_epi32(static_cast<int>(bits >> (4 * k)));
    const __m128i on = _mm_cmpeq_epi32(_mm_and_si128(b, lanes), lanes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(col.data() + 1 + 4 * k), _mm_and_si128(on, one));
  }
  for (Long y = 9; y <= kBoardSize; ++y) col[y] = static_cast<Long>((bits >> (y - 1)) & 1u);
#else
  WriteColumnPlain(col, bits);
#endif
}

}  // namespace velmora::reach
