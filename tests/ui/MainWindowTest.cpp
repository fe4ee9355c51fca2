#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <set>

#include "game/MenuTable.h"
#include "ui/MainWindow.h"
#include "ui/ResultTableWindow.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

TEST(MainWindow, CaptionFrameAndClientArea) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  EXPECT_EQ(w.windowTitle().toStdString(), "Velmora：Player vs Computer");
  const Qt::WindowFlags f = w.windowFlags();
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);

  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Client()->size(), QSize(639, 442));
  // The menu bar lies above the client area, which starts right below it.
  EXPECT_EQ(w.Client()->y(), w.menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(w.size(), QSize(639, 442 + w.Client()->y()));
  // Fixed size: the window cannot be made larger or smaller.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  w.close();
}

TEST(MainWindow, ControlsSitWhereTheBoardAndColumnNeedThem) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  EXPECT_EQ(w.Board()->geometry(), QRect(0, 0, 442, 442));
  EXPECT_EQ(w.Board()->Image().size(), QSize(440, 440));
  EXPECT_EQ(w.Log()->geometry(), QRect(448, 0, 191, 159));
  EXPECT_TRUE(w.Log()->isReadOnly());
  EXPECT_EQ(w.Log()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(w.Stock()->geometry(), QRect(448, 160, 190, 282));
  EXPECT_EQ(w.Stock()->Image().size(), QSize(188, 280));
}

TEST(MainWindow, TimersStartAsTheTurnClockNeeds) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  EXPECT_EQ(w.MainTimer().interval(), 100);
  EXPECT_TRUE(w.MainTimer().isActive());
  EXPECT_EQ(w.ThinkTimer().interval(), 1);
  EXPECT_FALSE(w.ThinkTimer().isActive());
  w.Platform().SetThinkTimerEnabled(true);
  EXPECT_TRUE(w.ThinkTimer().isActive());
  EXPECT_TRUE(w.Platform().ThinkTimerEnabled());
  w.Platform().SetThinkTimerEnabled(false);
  EXPECT_FALSE(w.ThinkTimer().isActive());
}

TEST(MainWindow, MenusShowTheTableWithItsIndicesAndGaps) {
  MainWindow w;
  const std::vector<std::string> topCaptions = {"こま配置(&K)", "ｹﾞｰﾑ(&G)", "設定(&C)"};
  const QList<QAction*> top = w.menuBar()->actions();
  ASSERT_EQ(top.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(top[i]->text().toStdString(), topCaptions[i]);

  for (const MenuDef& def : MenuTree()) {
    QMenu* menu = w.Menu(def.id);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> shown = menu->actions();
    ASSERT_EQ(shown.size(), static_cast<int>(def.items.size()));
    std::set<int> indices;
    for (std::size_t k = 0; k < def.items.size(); ++k) {
      const MenuItemDef& item = def.items[k];
      indices.insert(item.index);
      QAction* a = w.Action(def.id, item.index);
      ASSERT_NE(a, nullptr) << item.index;
      EXPECT_EQ(a, shown[static_cast<int>(k)]) << "menu order at " << item.index;
      EXPECT_EQ(a->data().toInt(), item.index);
      if (std::string(item.caption) == "-")
        EXPECT_TRUE(a->isSeparator()) << item.index;
      else
        EXPECT_EQ(a->text().toStdString(), item.caption);
    }
    // The gaps stay gaps.
    for (int i = 0; i <= 10; ++i)
      if (!indices.count(i)) {
        EXPECT_EQ(w.Action(def.id, i), nullptr) << i;
      }
  }
  EXPECT_EQ(w.Action(MenuId::File, 0)->text().toStdString(), "こまの配置情報のロード ");
}

TEST(MainWindow, AtStartOnlyTheLogOptionIsCheckedAndOnlyTheStartsDisabled) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  QtPlatform& p = w.Platform();
  for (const MenuDef& def : MenuTree())
    for (const MenuItemDef& item : def.items) {
      const bool log = def.id == MenuId::Help && item.index == 3;
      const bool start = def.id == MenuId::Conn && (item.index == 0 || item.index == 1);
      EXPECT_EQ(p.MenuChecked(def.id, item.index), log) << item.caption;
      EXPECT_EQ(p.MenuEnabled(def.id, item.index), !start) << item.caption;
      EXPECT_EQ(w.Action(def.id, item.index)->isChecked(), log) << item.caption;
    }
}

TEST(MainWindow, MenuStateGoesThroughTheActions) {
  MainWindow w;
  QtPlatform& p = w.Platform();
  p.SetMenuChecked(MenuId::Conn, 4, true);
  EXPECT_TRUE(w.Action(MenuId::Conn, 4)->isChecked());
  EXPECT_TRUE(p.MenuChecked(MenuId::Conn, 4));
  p.SetMenuChecked(MenuId::Conn, 4, false);
  EXPECT_FALSE(w.Action(MenuId::Conn, 4)->isChecked());
  EXPECT_FALSE(p.MenuChecked(MenuId::Conn, 4));
  p.SetMenuEnabled(MenuId::Conn, 0, true);
  EXPECT_TRUE(w.Action(MenuId::Conn, 0)->isEnabled());
  p.SetMenuEnabled(MenuId::Help, 5, false);
  EXPECT_FALSE(w.Action(MenuId::Help, 5)->isEnabled());
  // Items that do not exist read as unchecked and disabled and take no state.
  p.SetMenuChecked(MenuId::Help, 6, true);
  EXPECT_FALSE(p.MenuChecked(MenuId::Help, 6));
  EXPECT_FALSE(p.MenuEnabled(MenuId::Help, 6));
}

TEST(MainWindow, ClickingAnItemRunsItsHandlerWhichAloneDecidesTheCheckMark) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  QtPlatform& p = w.Platform();
  // The message-box option: each click inverts it exactly once.
  w.TriggerMenu(MenuId::Help, 2);
  EXPECT_TRUE(p.MenuChecked(MenuId::Help, 2));
  w.TriggerMenu(MenuId::Help, 2);
  EXPECT_FALSE(p.MenuChecked(MenuId::Help, 2));
  // A checked item clicked: Qt would flip it by itself; the handler flips it once.
  w.TriggerMenu(MenuId::Help, 3);
  EXPECT_FALSE(p.MenuChecked(MenuId::Help, 3));
  w.TriggerMenu(MenuId::Help, 3);
  EXPECT_TRUE(p.MenuChecked(MenuId::Help, 3));
  // A disabled item cannot be clicked.
  p.SetMenuEnabled(MenuId::Help, 5, false);
  w.TriggerMenu(MenuId::Help, 5);
  EXPECT_FALSE(p.MenuChecked(MenuId::Help, 5));
}

TEST(MainWindow, LogKeepsItsTextExactlyAndShowsLines) {
  MainWindow w;
  QtPlatform& p = w.Platform();
  p.SetLogText("二行目\r\n一行目\r\n");
  EXPECT_EQ(p.LogText(), "二行目\r\n一行目\r\n");
  EXPECT_EQ(w.Log()->toPlainText().toStdString(), "二行目\n一行目\n");
  p.SetLogHeight(439);
  EXPECT_EQ(w.Log()->geometry(), QRect(448, 0, 191, 439));
  p.SetLogHeight(159);
  EXPECT_EQ(w.Log()->height(), 159);
}

TEST(MainWindow, WriteBanShowsTheDrawnBoardAndStock) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  // Whatever the drawing puts on BanFR and OkiKoma reaches the widgets.
  w.Surfaces().BanBk.Clear(QBColor(4));
  w.Surfaces().OkiKoma.Clear(QBColor(8));
  w.Platform().WriteBan();
  const Surface& fr = w.Surfaces().BanFR;
  EXPECT_EQ(w.Board()->Image().pixel(10, 10), fr.Pixel(10, 10));
  EXPECT_EQ(w.Board()->Image().pixel(439, 439), fr.Pixel(439, 439));
  EXPECT_EQ(w.Stock()->Image().pixel(5, 5), w.Surfaces().OkiKoma.Pixel(5, 5));

  w.Surfaces().OkiKoma.Clear(QBColor(1));
  w.Platform().ClearStock();
  EXPECT_EQ(w.Stock()->Image().pixel(5, 5), w.Surfaces().OkiKoma.Pixel(5, 5));
  EXPECT_NE(w.Surfaces().OkiKoma.Pixel(5, 5), QBColor(1));

  w.show();
  w.Platform().SetStockVisible(false);
  EXPECT_FALSE(w.Stock()->isVisible());
  w.Platform().SetStockVisible(true);
  EXPECT_TRUE(w.Stock()->isVisible());
  w.close();
}

// Runs the event loop until `done` holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (done()) return true;
  }
  return done();
}

// The turn clock hands the turn to the computer's timer, but never while a
// move is at work.
TEST(MainWindow, TurnClockWaitsWhileAMoveIsAtWork) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.State().ComTurn = True;
  w.State().MoveInProgress = 1;
  EXPECT_FALSE(PumpUntil([&] { return w.ThinkTimer().isActive(); }, 350));
  w.State().MoveInProgress = 0;
  EXPECT_TRUE(PumpUntil([&] { return w.ThinkTimer().isActive(); }, 1000));
  w.State().ComTurn = False;
  w.ThinkTimer().stop();
}

// Closing the main window ends the program even with the result-table
// window open: the event loop must stop.
TEST(MainWindow, ClosingEndsTheProgramAlsoWithTheTableWindowOpen) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  w.Platform().SetMenuChecked(MenuId::Help, 4, true);
  w.ResultTable().SetVisible(true);
  bool quit = false;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &w, [&] { quit = true; });
  QTimer::singleShot(0, &w, [&] { w.close(); });
  QTimer::singleShot(5000, &w, [] { QCoreApplication::exit(99); });
  const int rc = QApplication::exec();
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(quit);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.MainTimer().isActive());
  if (QWidget* table = w.ResultTable().Window()) {
    EXPECT_FALSE(table->isVisible());
  }
}

TEST(MainWindow, QuitFromTheGameMenuClosesTheWindow) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  QTimer::singleShot(0, &w, [&] { w.Platform().CloseMainWindow(); });
  QTimer::singleShot(5000, &w, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace velmora
