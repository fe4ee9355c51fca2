/*
 * Offers the window sizes as a table, keeps the chosen one as a decimal number in the settings,
 * and works out the scale for the row that fits the screen.
 */
#include "ui/ViewScale.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <string>

#include "game/Settings.h"
#include "ui/ViewMenu.h"

namespace velmora {

const char* const kScaleMenuCaption = QT_TRANSLATE_NOOP("ViewMenu", "表示の大きさ");

namespace {

constexpr ScaleItemDef kScaleItems[] = {
    {QT_TRANSLATE_NOOP("ViewMenu", "100 %"), 100},
    {QT_TRANSLATE_NOOP("ViewMenu", "150 %"), 150},
    {QT_TRANSLATE_NOOP("ViewMenu", "200 %"), 200},
    {QT_TRANSLATE_NOOP("ViewMenu", "300 %"), 300},
    {QT_TRANSLATE_NOOP("ViewMenu", "画面に合わせる"), kFitScreen},
};

// A cell is 40 logical pixels: at a scale of whole fortieths it is a whole
// number of pixels, and the cells stay alike.
constexpr double kFitStep = 40.0;

}  // namespace

std::span<const ScaleItemDef> ScaleItems() { return kScaleItems; }

int LoadScaleChoice(Platform& p) {
  const std::string value = p.GetSetting(kSettingsApp, kViewSection, kScaleKey, {});
  // Compared as text, so a damaged value needs no parsing and simply matches no row; "0" is a
  // valid match, the row that fits the screen.
  for (const ScaleItemDef& item : kScaleItems)
    if (value == std::to_string(item.percent)) return item.percent;
  return kDefaultScalePercent;
}

void SaveScaleChoice(ConfigStore& store, int percent) {
  store.SaveSetting(kSettingsApp, kViewSection, kScaleKey, std::to_string(percent));
}

double FitScale(const QSize& window, const QSize& frame, const QRect& available) {
  // An empty size would make the divisions below divide by zero.
  if (window.isEmpty()) return 1.0;
  const double across = static_cast<double>(available.width() - frame.width()) / window.width();
  const double down = static_cast<double>(available.height() - frame.height()) / window.height();
  // The tighter direction decides, rounded down so the window still fits. A window of 800 x 600
  // with a 16 x 39 frame in 1920 x 1040 gives 2.38 across and 1.668 down; 1.668 becomes 66
  // fortieths, 1.65, and a cell is 66 pixels.
  return std::max(1.0, std::floor(std::min(across, down) * kFitStep) / kFitStep);
}

}  // namespace velmora
