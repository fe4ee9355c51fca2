#include "ui/SettingsMenu.h"

#include <iterator>

#include "game/MenuTable.h"

namespace velmora {

namespace {
// The options by their index in MenuHelp.
constexpr bool GameState::*kOptions[] = {
    &GameState::BattleBox,      // kMenuHelpBattleBox
    &GameState::LogColumn,      // kMenuHelpLogColumn
    &GameState::ResultTableOn,  // kMenuHelpResultTable
    &GameState::IslandIgnored,  // kMenuHelpIsland
};
constexpr int kFirstOption = kMenuHelpBattleBox;

bool IsOption(int index) {
  return index >= kFirstOption && index < kFirstOption + static_cast<int>(std::size(kOptions));
}
}  // namespace

bool* OptionOf(GameState& s, int index) {
  return IsOption(index) ? &(s.*kOptions[index - kFirstOption]) : nullptr;
}

const bool* OptionOf(const GameState& s, int index) {
  return IsOption(index) ? &(s.*kOptions[index - kFirstOption]) : nullptr;
}

std::string VersionText(const GameState& s) {
  return "Velmora Ver. " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision) + "\r\n" +
         Fill(kGameCountText, {std::to_string(s.GameCount)});
}

void MenuHelp_Click(GameState& s, Platform& p, SettingsMenuWindow& w, int index) {
  switch (index) {
    case kMenuHelpFiles: w.ShowConfigDialog(); break;
    case kMenuHelpBattleBox:
    case kMenuHelpLogColumn:
    case kMenuHelpResultTable:
    case kMenuHelpIsland: {
      // The state first: the check mark shows the option once the click has run.
      bool& option = *OptionOf(s, index);
      option = !option;
      // Width and table follow the options after every toggle, whichever it was.
      w.SetOuterWidthTwips(s.LogColumn ? kWideWidthTwips : kNarrowWidthTwips);
      w.SetResultTableVisible(s.ResultTableOn);
      break;
    }
    case kMenuHelpVersion:
      // The title shows the computer player's phase, a hint for whoever reports a stuck game.
      p.MsgBox(VersionText(s), Buttons::OK, std::to_string(s.ThinkStep));
      break;
    default: break;
  }
}

}  // namespace velmora
