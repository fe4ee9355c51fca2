/*
 * Holds the on/off items of the view menu in one table, which the menu code gets as a span and
 * which loading walks row by row, so a new row is loaded and saved without further code.
 */
#include "ui/ViewMenu.h"

#include <QtGlobal>

#include "game/Settings.h"

namespace velmora {

const char* const kViewMenuCaption = QT_TRANSLATE_NOOP("ViewMenu", "表示(&V)");

namespace {

// The member pointer lets loading and saving reach a flag without naming it. A changed key no
// longer finds the value saved under the old one, and that option falls back to its default.
constexpr ViewItemDef kViewItems[] = {
    {QT_TRANSLATE_NOOP("ViewMenu", "ステータスバー"), "ShowStatusBar", &ViewOptions::statusBar},
    {QT_TRANSLATE_NOOP("ViewMenu", "終局時に敵のこまを表示"), "RevealAtEnd",
     &ViewOptions::revealAtEnd},
    {QT_TRANSLATE_NOOP("ViewMenu", "敵のこまの推測"), "ShowDeductions", &ViewOptions::deductions},
    {QT_TRANSLATE_NOOP("ViewMenu", "戦闘の見込み"), "ShowBattleOdds", &ViewOptions::battleOdds},
    {QT_TRANSLATE_NOOP("ViewMenu", "座標を表示"), "ShowCoordinates", &ViewOptions::coordinates},
    {QT_TRANSLATE_NOOP("ViewMenu", "操作の誤りを状態バーで知らせる"), "MisclicksInStatusBar",
     &ViewOptions::misclickNotice},
    {QT_TRANSLATE_NOOP("ViewMenu", "効果音"), "SoundEffects", &ViewOptions::sound},
    {QT_TRANSLATE_NOOP("ViewMenu", "動きを見せる"), "ShowMoves", &ViewOptions::showMoves},
};

}  // namespace

std::span<const ViewItemDef> ViewItems() { return kViewItems; }

ViewOptions LoadViewOptions(Platform& p) {
  ViewOptions options;
  for (const ViewItemDef& item : kViewItems) {
    const std::string value = p.GetSetting(kSettingsApp, kViewSection, item.key, {});
    // Two tests, because assigning the result of one comparison with "1" would switch off options
    // that default to true, such as battleOdds, whenever nothing was saved.
    if (value == "1") options.*item.option = true;
    if (value == "0") options.*item.option = false;
  }
  return options;
}

// Writes this one item, so options must already hold its new value.
void SaveViewOption(ConfigStore& store, const ViewOptions& options, const ViewItemDef& item) {
  store.SaveSetting(kSettingsApp, kViewSection, item.key, options.*item.option ? "1" : "0");
}

}  // namespace velmora
