#pragma once
// The placement menu: load, save, random placement, end and reset.
#include "game/GameState.h"
#include "game/MenuTable.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"

namespace velmora {

inline constexpr const char* kMsgCannotRead = VELMORA_TEXT("CoreText", "ファイルを読み込めません");
inline constexpr const char* kMsgCannotWrite = VELMORA_TEXT("CoreText", "ファイルに書き込めません");

void MenuFile_Click(GameState& s, Platform& p, int index);

// Counts the free cells of rows 7..10 where the player may set up a piece:
// empty, and not (4, 7) or (8, 7) in front of the channels.
int FreePlayerSetupCells(const GameState& s);

}  // namespace velmora
