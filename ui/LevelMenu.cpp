#include "ui/LevelMenu.h"

#include <QtGlobal>
#include <string>
#include <utility>

#include "computer/LevelSettings.h"
#include "game/Settings.h"
#include "ui/ViewMenu.h"

namespace velmora {
namespace {

constexpr LevelItemDef kLevelItems[] = {
    {QT_TRANSLATE_NOOP("LevelMenu", "標準"), ComputerLevel::Standard},
    {QT_TRANSLATE_NOOP("LevelMenu", "強い"), ComputerLevel::Strong},
    {QT_TRANSLATE_NOOP("LevelMenu", "公平"), ComputerLevel::Fair},
};

// The player may well ask whether the computer looks under the tiles: the
// step machine and the strong search read the board as it stands, the fair
// search only what its deductions tell.
constexpr std::pair<ComputerLevel, const char*> kLevelTips[] = {
    {ComputerLevel::Standard,
     QT_TRANSLATE_NOOP("LevelMenu", "決まった手順で指します。あなたの駒の種類も見ています")},
    {ComputerLevel::Strong,
     QT_TRANSLATE_NOOP("LevelMenu", "先を読んで指します。あなたの隠れた駒の種類も見ています")},
    {ComputerLevel::Fair,
     QT_TRANSLATE_NOOP(
         "LevelMenu",
         "先を読んで指します。あなたの駒の種類は決して見ず、見えた動きと戦いから推理します")},
};

}  // namespace

std::span<const LevelItemDef> LevelItems() { return kLevelItems; }

const char* LevelValue(ComputerLevel level) { return LevelSettingsOf(level).name; }

const char* LevelTip(ComputerLevel level) {
  for (const auto& [l, tip] : kLevelTips)
    if (l == level) return tip;
  return "";
}
std::span<const int> BudgetChoices() { return kBudgetChoices; }

LevelOptions LoadLevelOptions(Platform& p) {
  LevelOptions options;
  const std::string level = p.GetSetting(kSettingsApp, kViewSection, kLevelKey, {});
  for (const LevelItemDef& item : kLevelItems)
    if (level == LevelValue(item.level)) options.level = item.level;
  const std::string budget = p.GetSetting(kSettingsApp, kViewSection, kBudgetKey, {});
  try {
    std::size_t used = 0;
    const int ms = std::stoi(budget, &used);
    if (used == budget.size() && ms >= kMinBudgetMs && ms <= kMaxBudgetMs) options.budgetMs = ms;
  } catch (...) {
    // Not a number: the default stays.
  }
  return options;
}

void SaveLevelOptions(ConfigStore& store, const LevelOptions& options) {
  for (const LevelItemDef& item : kLevelItems)
    if (item.level == options.level)
      store.SaveSetting(kSettingsApp, kViewSection, kLevelKey, LevelValue(item.level));
  store.SaveSetting(kSettingsApp, kViewSection, kBudgetKey, std::to_string(options.budgetMs));
}

}  // namespace velmora
