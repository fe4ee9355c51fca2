#pragma once
// The menu tree of the main window as data: each indexed menu is a table of
// items with its caption and initial state. The Qt window builds its menus
// from it, the test fake its item table.

#include <vector>

#include "game/Platform.h"

namespace velmora {

// The items that the game refers to, by their index in their menu.
// MenuFile: the placement menu.
constexpr int kMenuFileLoad = 0;
constexpr int kMenuFileSave = 4;
constexpr int kMenuFileRandom = 7;
constexpr int kMenuFileEnd = 8;
constexpr int kMenuFileReset = 10;
// MenuConn: the game menu.
constexpr int kMenuConnFirst = 0;
constexpr int kMenuConnSecond = 1;
constexpr int kMenuConnMark1 = 3;
constexpr int kMenuConnMark2 = 4;
constexpr int kMenuConnMark3 = 5;
constexpr int kMenuConnResign = 8;
constexpr int kMenuConnQuit = 9;
// MenuHelp: the settings menu; items 2..5 are the four options.
constexpr int kMenuHelpFiles = 0;
constexpr int kMenuHelpBattleBox = 2;
constexpr int kMenuHelpLogColumn = 3;
constexpr int kMenuHelpResultTable = 4;
constexpr int kMenuHelpIsland = 5;
constexpr int kMenuHelpVersion = 8;

struct MenuItemDef {
  int index;
  const char* caption;  // "-" is a separator
  bool enabled;
  bool checked;
};

struct MenuDef {
  int mainIndex;  // index of the top menu in MenuMain
  MenuId id;
  const char* caption;
  std::vector<MenuItemDef> items;
};

const std::vector<MenuDef>& MenuTree();
const MenuDef& MenuOf(MenuId id);

}  // namespace velmora
