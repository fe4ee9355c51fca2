#pragma once
// The placement menu: load, save, random placement, end and reset.
#include <string>

#include "game/GameState.h"
#include "game/MenuTable.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"

namespace velmora {

inline constexpr const char* kMsgCannotRead = VELMORA_TEXT("CoreText", "ファイルを読み込めません");
inline constexpr const char* kMsgCannotWrite = VELMORA_TEXT("CoreText", "ファイルに書き込めません");

void MenuFile_Click(GameState& s, Platform& p, int index);

// The menu's load and save on a path chosen elsewhere (a setup from a list),
// with the same checks and boxes; an empty path is a cancelled choice. True
// when the board was loaded, or the file written.
bool LoadPlacementFile(GameState& s, Platform& p, const std::string& path);
bool SavePlacementFile(GameState& s, Platform& p, const std::string& path);

// Counts the free cells of rows 7..10 where the player may set up a piece:
// empty, and not (4, 7) or (8, 7) in front of the channels.
int FreePlayerSetupCells(const GameState& s);

}  // namespace velmora
