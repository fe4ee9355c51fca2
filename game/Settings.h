#pragma once
// The four per-user settings of the game, declared once: the start-up reads
// them and the file settings dialog writes them.
#include <array>
#include <cstddef>

#include "platform/files/CoreText.h"

namespace velmora {

inline constexpr const char* kSettingsApp = "Tenholt";
inline constexpr const char* kSettingsSection = "Velmora";

struct SettingDef {
  const char* key;
  const char* fallback;  // a bare file name, found beside the program
  const char* label;     // what the file is, as the settings dialog names it
};

// In the order of SettingKey(0..3): sprite sheet, field, thinking banner, data.
inline constexpr std::array<SettingDef, 4> kSettings = {{
    {"BanBitmap", "dbgkoma.bmp", VELMORA_TEXT("CoreText", "こまの画像")},
    {"FieldBitmap", "field.jpg", VELMORA_TEXT("CoreText", "フィールドの画像")},
    {"ThinkBitmap", "sikou.bmp", VELMORA_TEXT("CoreText", "コンピュータ思考中の画像")},
    {"KomaData", "easydata.dat", VELMORA_TEXT("CoreText", "こまの個数・勝敗などのデータファイル")},
}};
// The entry of the piece data file.
inline constexpr std::size_t kDataFileSetting = 3;

// The name the placement-file dialogs propose until the player picks another.
inline constexpr const char* kPlacementFileName = "SetKoma.pzt";

}  // namespace velmora
