#pragma once
// Start-up of the main window: settings, pictures and the piece data file.
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"

namespace velmora {

// Box shown when start-up fails and the settings are reset; the file that
// failed and why follow on the next lines.
// clang-format off
inline constexpr const char* kStartupErrorText =
    VELMORA_TEXT("CoreText", "起動中にエラーが発生しました。") "\r\n"
    VELMORA_TEXT("CoreText", "設定を初期化します");
// clang-format on
// The box when even the default settings fail, around the file and why.
inline constexpr const char* kStartupFailedText =
    VELMORA_TEXT("CoreText", "起動に必要なファイルを読み込めませんでした。");
inline constexpr const char* kProgramEndsText =
    VELMORA_TEXT("CoreText", "プログラムを終了します。");
// A data file that cannot serve, and a file's label before its path.
inline constexpr const char* kTooFewLinesText = VELMORA_TEXT(
    "CoreText", "データファイルの行が足りません（%1行必要ですが、%2行しかありません）");
inline constexpr const char* kFleetTooLargeText =
    VELMORA_TEXT("CoreText", "こまの数の合計が%1個あります（1つの艦隊は%2個までです）");
inline constexpr const char* kLabelAndPathText = VELMORA_TEXT("CoreText", "%1：%2");

// Fills the tables and the stock from the 23 lines of a piece data file;
// further lines are not read. Returns false (and why) when the file cannot
// serve: fewer than 23 lines, or a fleet of more than 30 pieces.
bool ReadDataFile(GameState& s, const std::vector<std::string>& lines, std::string& why);

// The load event of the main window. Returns false when start-up failed even
// with the default settings; the player has been told and the program must end.
bool FormLoad(GameState& s, Platform& p);

}  // namespace velmora
