#pragma once
// The settings menu (MenuHelp): the file settings dialog, the four options
// and the version box.
#include <string>

#include "game/GameState.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"

namespace velmora {

// What the settings menu changes on the main window besides the options in
// the state, which its check marks show.
class SettingsMenuWindow {
 public:
  virtual ~SettingsMenuWindow() = default;
  virtual void ShowConfigDialog() = 0;             // modal; returns when closed
  virtual void SetOuterWidthTwips(int twips) = 0;  // 15 twips to a pixel
  virtual void SetResultTableVisible(bool visible) = 0;
};

// Outer widths: the whole window, or the board alone.
constexpr int kWideWidthTwips = 9675;    // 645 pixels: client 639 plus the frame
constexpr int kNarrowWidthTwips = 6720;  // 448 pixels: client 442, the board only
constexpr int kTwipsPerPixel = 15;
constexpr int kFramePixels = 6;  // both sides of the window's frame

// The option that MenuHelp(index) checks, for the indices 2..5; null for
// any other index.
bool* OptionOf(GameState& s, int index);
const bool* OptionOf(const GameState& s, int index);

// "Velmora Ver. " and the version, CR LF "ゲーム回数：" GameCount.
inline constexpr const char* kGameCountText = VELMORA_TEXT("CoreText", "ゲーム回数：%1");
std::string VersionText(const GameState& s);

void MenuHelp_Click(GameState& s, Platform& p, SettingsMenuWindow& w, int index);

}  // namespace velmora
