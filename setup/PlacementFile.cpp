/*
 * Turns the playing cells of a board into the bytes of a placement file and back. Writing and
 * applying both go through CellIndex, so each value returns to the cell it came from, and the
 * border cells of the array are left alone.
 */
#include "setup/PlacementFile.h"

namespace velmora {
namespace {

// (1, 1) gives 0, (1, 11) gives 10, (2, 1) gives 11 and (11, 11) gives 120.
constexpr std::size_t CellIndex(Long x, Long y) {
  return static_cast<std::size_t>((x - 1) * kBoardSize + (y - 1));
}

}  // namespace

std::vector<std::uint8_t> EncodePlacement(const BoardArray& ban) {
  std::vector<std::uint8_t> bytes(kPlacementFileSize);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const auto v = static_cast<std::uint32_t>(ban[x][y]);
      const std::size_t at = CellIndex(x, y) * 4;
      // Shifting the unsigned value puts the low byte first whatever the host's byte order.
      for (std::size_t b = 0; b < 4; ++b) bytes[at + b] = static_cast<std::uint8_t>(v >> (8 * b));
    }
  return bytes;
}

bool DecodePlacement(const std::vector<std::uint8_t>& bytes, PlacementValues& values) {
  if (bytes.size() != kPlacementFileSize) return false;
  for (std::size_t i = 0; i < kPlacementCells; ++i) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b)
      v |= static_cast<std::uint32_t>(bytes[i * 4 + b]) << (8 * b);
    values[i] = static_cast<Long>(v);
  }
  return true;
}

Integer ApplyPlacement(GameState& s, const PlacementValues& values) {
  std::array<Long, 16> playerCount{};
  std::array<Long, 16> comCount{};
  Integer comFound = False;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const Long v = values[CellIndex(x, y)];
      if (v >= kComCodeOffset) comFound = True;
      Long code = 0;
      if (v >= 1 && v <= kLastType) {
        // The range check comes first because v indexes the counters. With a KomaCount of 2, the
        // third copy counts 3 and leaves the cell empty.
        if (++playerCount[v] <= s.KomaCount[v]) code = v;
      } else if (v >= ComCode(1) && v <= ComCode(kLastType)) {
        if (++comCount[KomaType(v)] <= s.KomaCount[KomaType(v)]) code = v;
      }
      s.Ban[x][y] = code;
    }
  return comFound;
}

}  // namespace velmora
