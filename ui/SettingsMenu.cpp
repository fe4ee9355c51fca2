#include "ui/SettingsMenu.h"

namespace velmora {

std::string VersionText(const GameState& s) {
  return "Velmora Ver. " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision) + "\r\nゲーム回数：" + std::to_string(s.GameCount);
}

void MenuHelp_Click(GameState& s, Platform& p, SettingsMenuWindow& w, int index) {
  switch (index) {
    case 0:
      w.ShowConfigDialog();
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      p.SetMenuChecked(MenuId::Help, index, !p.MenuChecked(MenuId::Help, index));
      // Width and table follow the options after every toggle, whichever it was.
      w.SetOuterWidthTwips(p.MenuChecked(MenuId::Help, 3) ? kWideWidthTwips : kNarrowWidthTwips);
      w.SetResultTableVisible(p.MenuChecked(MenuId::Help, 4));
      break;
    case 8:
      // The title shows the computer player's phase, a hint for whoever reports a stuck game.
      p.MsgBox(VersionText(s), Buttons::OK, std::to_string(s.ThinkStep));
      break;
    default:
      break;
  }
}

}  // namespace velmora
