#pragma once
// The game's sounds and their files in the data folder's sounds/. The
// generator (tools/soundgen) writes them, the window plays them; both read
// the names here. Standard library only, so that the generator needs no Qt.
#include <array>
#include <cstddef>

namespace velmora {

enum class Sound : std::size_t {
  Move,      // a piece moves without a fight
  Won,       // the player's piece won its battle
  Lost,      // the player's piece was lost
  BothLost,  // both pieces went down
  Landing,   // a transport landed: the game ends by it
  GameEnd,   // the game ended any other way
};
inline constexpr std::size_t kSoundCount = 6;

inline constexpr const char* kSoundFolder = "sounds";
inline constexpr std::array<const char*, kSoundCount> kSoundFiles = {
    "move.wav", "won.wav", "lost.wav", "both-lost.wav", "landing.wav", "game-end.wav"};

}  // namespace velmora
