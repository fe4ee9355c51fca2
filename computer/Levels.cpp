/*
 * Keeps one table of level rows and resolves a level value to its row or to a shared in-tick
 * player, with the standard level as the fallback.
 */
#include <array>

#include "computer/ComputerPlayer.h"

namespace velmora {

namespace {

// In the order of ComputerLevel.
const std::array<const LevelSettings*, 3> kLevels = {&kStandardLevel, &kStrongLevel, &kFairLevel};
static_assert(kLevels.size() == kLastLevel + 1, "a row for every level the state can hold");

}  // namespace

std::span<const LevelSettings* const> AllLevels() { return kLevels; }

const LevelSettings& LevelSettingsOf(ComputerLevel level) {
  // Matches on the row's own level field, so this lookup does not depend on the table's order.
  for (const LevelSettings* row : kLevels)
    if (row->level == level) return *row;
  return kStandardLevel;
}

ComputerPlayer& InTickPlayer(ComputerLevel level) {
  // Built once, on the first call; C++ makes concurrent first callers wait until it is complete.
  static const std::array<std::unique_ptr<ComputerPlayer>, kLevels.size()> players = [] {
    std::array<std::unique_ptr<ComputerPlayer>, kLevels.size()> made;
    for (std::size_t i = 0; i < kLevels.size(); ++i) made[i] = kLevels[i]->make(SearchRun::InTick);
    return made;
  }();
  const LevelSettings& row = LevelSettingsOf(level);
  // Compares addresses, so a player's Level() must return the table's row itself, not a copy.
  for (const auto& player : players)
    if (&player->Level() == &row) return *player;
  return *players.front();
}

}  // namespace velmora
