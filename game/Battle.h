#pragma once
// Battles: the result table decides what stays on the destination.
#include <cstddef>

#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

// The battle log keeps its newest entries up to this many characters
// (Unicode code points); the oldest entries fall off the bottom whole.
constexpr std::size_t kBattleLogLimit = 65536;

// Silent trial: returns the code that would stand on (dx, dy); empties (sx, sy).
Long TestBattle(GameState& s, Long dx, Long dy, Long sx, Long sy);
// An executed battle: reports it (a message box with the BattleBox option,
// the newest entry on top of LogText) and returns the code to put on
// (dx, dy); empties (sx, sy).
Long ResolveBattle(GameState& s, Platform& p, Long dx, Long dy, Long sx, Long sy);

}  // namespace velmora
