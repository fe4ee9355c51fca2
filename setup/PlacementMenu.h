#pragma once
// The placement menu: load, save, random placement, end and reset.
#include "game/GameState.h"
#include "platform/Platform.h"

namespace velmora {

void MenuFile_Click(GameState& s, Platform& p, int index);

}  // namespace velmora
