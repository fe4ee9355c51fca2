#pragma once
// 表示 → 表示の大きさ: the window shown larger. The game's pixels stay its
// logical pixels; the window, fixed as ever, is that many times larger, and
// everything in it is drawn at the scale. One row a size; the choice is
// kept under a settings key of its own.
#include <QRect>
#include <QSize>
#include <span>

#include "game/Platform.h"
#include "ui/ConfigStore.h"

namespace velmora {

// A size of the menu: its caption and its percent; 0 is the largest that
// fits the screen's free area.
struct ScaleItemDef {
  const char* caption;  // the source text for QCoreApplication::translate("ViewMenu", ...)
  int percent;
};
inline constexpr int kFitScreen = 0;
inline constexpr int kDefaultScalePercent = 100;
extern const char* const kScaleMenuCaption;              // "表示の大きさ"
inline constexpr const char* kScaleKey = "WindowScale";  // in kViewSection

std::span<const ScaleItemDef> ScaleItems();

// The saved choice; one that is none of the rows is the default.
int LoadScaleChoice(Platform& p);
void SaveScaleChoice(ConfigStore& store, int percent);

// The largest scale at which a window `window` large at scale 1, with
// `frame` more around it for the title and borders, fits `available`: in
// steps of a fortieth, so that a cell is a whole number of pixels; never
// less than 1, the window as the game is made.
double FitScale(const QSize& window, const QSize& frame, const QRect& available);

}  // namespace velmora
