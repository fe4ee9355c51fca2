#pragma once
// Start-up of the main window: settings, pictures and the piece data file.
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

// Box shown when start-up fails and the settings are reset; the file that
// failed and why follow on the next lines.
inline constexpr const char* kStartupErrorText =
    "起動中にエラーが発生しました。\r\n設定を初期化します";

// Fills the tables and the stock from the 23 lines of a piece data file;
// further lines are not read. Returns false (and why) when the file cannot
// serve: fewer than 23 lines, or a fleet of more than 30 pieces.
bool ReadDataFile(GameState& s, const std::vector<std::string>& lines, std::string& why);

// The load event of the main window. Returns false when start-up failed even
// with the default settings; the player has been told and the program must end.
bool FormLoad(GameState& s, Platform& p);

}  // namespace velmora
