// The side windows open beside the main window and never off the screen,
// rather than where a window manager drops a new window (the top-left corner).
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QScreen>
#include <functional>

#include "game/MenuTable.h"
#include "game/Record.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/PlaceBeside.h"
#include "ui/RecordMenu.h"
#include "ui/ReplayWindow.h"
#include "ui/ResultTableWindow.h"
#include "ui/StatisticsWindow.h"

namespace velmora {
namespace {

// Right of the main window where it fits, else left, else as far right as
// the area allows; level with the main window's top, inside the area.
TEST(PlaceBeside, RightThenLeftThenInsideTheArea) {
  struct Case {
    const char* what;
    QRect main;
    QSize side;
    QRect available;
    QPoint at;
  };
  const QRect screen(0, 0, 1920, 1080);
  const Case cases[] = {
      {"right", {100, 100, 645, 500}, {300, 200}, screen, {753, 100}},
      {"left", {1200, 100, 645, 500}, {300, 200}, screen, {892, 100}},
      {"neither: as far right as fits", {200, 100, 1500, 500}, {400, 200}, screen, {1520, 100}},
      {"low: raised to fit", {100, 900, 645, 500}, {300, 400}, screen, {753, 680}},
      {"a second screen below a panel",
       {2000, 0, 645, 500},
       {300, 200},
       {1920, 30, 1280, 994},
       {2653, 30}},
      {"larger than the area", {0, 0, 645, 500}, {3000, 2000}, screen, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceBesideIn(c.main, c.side, c.available), c.at);
  }
}

// Each side window, opened from the main window the way the player opens
// it, stands inside the screen's free area, beside the main window as far
// as the area lets it: not over the main window's left edge, and away from
// the corner where it would open otherwise.
TEST(PlaceBeside, EachSideWindowOpensBesideTheMainWindow) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  const QRect available = w.screen()->availableGeometry();
  struct Side {
    const char* what;
    std::function<QWidget*()> open;
  };
  const Side sides[] = {
      {"成績",
       [&]() -> QWidget* {
         w.ShowStatistics();
         return w.StatisticsView();
       }},
      {"help",
       [&]() -> QWidget* {
         for (QAction* a : w.findChildren<QAction*>())
           if (a->shortcut() == QKeySequence(Qt::Key_F1)) a->trigger();
         return w.findChild<HelpWindow*>();
       }},
      {"勝敗表",
       [&]() -> QWidget* {
         w.TriggerMenu(MenuId::Help, kMenuHelpResultTable);
         return w.findChild<ResultTableWindow*>();
       }},
      {"replay",
       [&]() -> QWidget* {
         w.State().PlaceMode = False;
         BeginRecord(w.State(), w.Platform());
         w.RecordAction(RecordItem::Replay)->trigger();
         return w.Replay();
       }},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.what);
    QWidget* opened = side.open();
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->isVisible());
    const QRect frame = opened->frameGeometry(), main = w.frameGeometry();
    // Inside the area, or where a window is larger than it, its top left.
    SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4")
                     .arg(frame.x())
                     .arg(frame.y())
                     .arg(frame.width())
                     .arg(frame.height())
                     .toStdString());
    EXPECT_GE(frame.left(), available.left());
    EXPECT_GE(frame.top(), available.top());
    if (frame.width() <= available.width()) { EXPECT_LE(frame.right(), available.right()); }
    if (frame.height() <= available.height()) { EXPECT_LE(frame.bottom(), available.bottom()); }
    EXPECT_EQ(frame.top(),
              std::clamp(main.top(), available.top(),
                         std::max(available.top(), available.bottom() + 1 - frame.height())));
    if (main.right() + 9 + frame.width() <= available.right() + 1) {
      EXPECT_GT(frame.left(), main.right());
    } else if (main.left() - 8 - frame.width() >= available.left()) {
      EXPECT_LT(frame.right(), main.left());
    } else if (frame.width() <= available.width()) {
      EXPECT_EQ(frame.right(), available.right());
    }
    opened->close();
  }
  w.close();
}

}  // namespace
}  // namespace velmora
