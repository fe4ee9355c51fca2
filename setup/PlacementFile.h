#pragma once
// The placement file: 121 board codes as 32-bit little-endian integers,
// column by column (x = 1..11 outer, y = 1..11 inner), 484 bytes and nothing
// else. Encoding and decoding are pure; applying a file to the board does the
// per-type count check of each side.
#include <array>
#include <cstdint>
#include <vector>

#include "game/GameState.h"

namespace velmora {

constexpr std::size_t kPlacementCells = static_cast<std::size_t>(kBoardSize * kBoardSize);
constexpr std::size_t kPlacementFileSize = kPlacementCells * 4;  // 484

using PlacementValues = std::array<Long, kPlacementCells>;  // in file order

// The sea of the board as the 484 bytes of a placement file.
std::vector<std::uint8_t> EncodePlacement(const BoardArray& ban);

// The 121 values of a placement file in file order; false unless exactly 484 bytes.
bool DecodePlacement(const std::vector<std::uint8_t>& bytes, PlacementValues& values);

// Puts the values on the sea of the board. Of each type only the first
// KomaCount pieces in file order stay, for each side separately; anything
// that is no board code (negative, 15, 16, 31, above 30) becomes empty sea.
// Returns True when any value was 16 or more: the file holds a position of a
// game, even if the count check cleared every such value.
Integer ApplyPlacement(GameState& s, const PlacementValues& values);

}  // namespace velmora
