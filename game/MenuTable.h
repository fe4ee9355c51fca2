#pragma once
// The menu tree of the main window as data: each indexed menu is a table of
// items with its caption and initial state. The Qt window builds its menus
// from it, the test fake its item table.

#include <vector>

#include "game/Platform.h"

namespace velmora {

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
