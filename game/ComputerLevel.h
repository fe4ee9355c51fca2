#pragma once
#include <cstdint>

namespace velmora {

// The computer's levels: the step machine, a search that knows every type,
// and the same search that knows of the player's pieces only what it saw.
enum class ComputerLevel : std::uint8_t { Standard, Strong, Fair };
inline constexpr int kLastLevel = static_cast<int>(ComputerLevel::Fair);

}  // namespace velmora
