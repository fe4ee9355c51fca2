/*
 * Builds the level menu's items from the core's level table and carries the chosen level and
 * thinking time to and from the settings store. A level is saved as its row's name and found again
 * by comparing that name, so renaming a row makes an earlier saved choice load as the default.
 */
#include "ui/LevelMenu.h"

#include <QtGlobal>
#include <string>
#include <utility>
#include <vector>

#include "computer/LevelSettings.h"
#include "game/Settings.h"
#include "ui/ViewMenu.h"

namespace velmora {

// The menu's items in the order of the levels' rows, each row's caption.
std::span<const LevelItemDef> LevelItems() {
  // Built once, on the first call, so the returned span stays valid afterwards.
  static const std::vector<LevelItemDef> items = [] {
    std::vector<LevelItemDef> made;
    for (const LevelSettings* row : AllLevels()) made.push_back({row->caption, row->level});
    return made;
  }();
  return items;
}

const char* LevelValue(ComputerLevel level) { return LevelSettingsOf(level).name; }

const char* LevelTip(ComputerLevel level) { return LevelSettingsOf(level).tip; }

std::span<const int> BudgetChoices() { return kBudgetChoices; }

LevelOptions LoadLevelOptions(Platform& p) {
  LevelOptions options;
  const std::string level = p.GetSetting(kSettingsApp, kViewSection, kLevelKey, {});
  for (const LevelItemDef& item : LevelItems())
    if (level == LevelValue(item.level)) options.level = item.level;
  const std::string budget = p.GetSetting(kSettingsApp, kViewSection, kBudgetKey, {});
  try {
    std::size_t used = 0;
    // Text such as "5000x" parses as 5000 with used 4 against size 5, and is refused; empty or
    // overflowing text throws.
    const int ms = std::stoi(budget, &used);
    if (used == budget.size() && ms >= kMinBudgetMs && ms <= kMaxBudgetMs) options.budgetMs = ms;
  } catch (...) {
    // Not a number: the default stays.
  }
  return options;
}

void SaveLevelOptions(ConfigStore& store, const LevelOptions& options) {
  for (const LevelItemDef& item : LevelItems())
    if (item.level == options.level)
      store.SaveSetting(kSettingsApp, kViewSection, kLevelKey, LevelValue(item.level));
  store.SaveSetting(kSettingsApp, kViewSection, kBudgetKey, std::to_string(options.budgetMs));
}

}  // namespace velmora
