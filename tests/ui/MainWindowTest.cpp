#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <set>

#include "game/MenuTable.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/FinalPositionWindow.h"
#include "ui/MainWindow.h"
#include "ui/ResultTableWindow.h"
#include "ui/StatusBar.h"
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
  const QPoint client = w.Client()->mapTo(&w, QPoint());
  EXPECT_EQ(client, QPoint(0, w.menuBar()->geometry().bottom() + 1));
  // The status bar lies below it, across the whole width, and only adds height.
  EXPECT_EQ(w.Status()->geometry(), QRect(0, client.y() + 442, 639, kStatusBarHeight));
  EXPECT_EQ(w.size(), QSize(639, 442 + client.y() + kStatusBarHeight));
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
  // The think timer follows the state's wish.
  w.State().ThinkTimerOn = true;
  w.ShowState();
  EXPECT_TRUE(w.ThinkTimer().isActive());
  w.State().ThinkTimerOn = false;
  w.ShowState();
  EXPECT_FALSE(w.ThinkTimer().isActive());
}

TEST(MainWindow, MenusShowTheTableWithItsIndicesAndGaps) {
  MainWindow w;
  // The game's three menus, then the view menu, the record menu and the help.
  const std::vector<std::string> topCaptions = {"こま配置(&K)", "ｹﾞｰﾑ(&G)", "設定(&C)",
                                                "表示(&V)",     "記録(&L)", "ヘルプ(&H)"};
  const QList<QAction*> top = w.menuBar()->actions();
  ASSERT_EQ(top.size(), static_cast<int>(topCaptions.size()));
  for (int i = 0; i < top.size(); ++i) EXPECT_EQ(top[i]->text().toStdString(), topCaptions[i]);
  EXPECT_EQ(top[3]->menu(), w.ViewMenu());
  EXPECT_EQ(top[4]->menu(), w.RecordMenu());

  for (const MenuDef& def : MenuTree()) {
    QMenu* menu = w.Menu(def.id);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> shown = menu->actions();
    // The placement menu's setups follow its items, after a separator.
    const std::size_t own = def.id == MenuId::File ? SetupItems().size() + 1 : 0;
    ASSERT_EQ(shown.size(), static_cast<int>(def.items.size() + own));
    std::set<int> indices;
    for (std::size_t k = 0; k < def.items.size(); ++k) {
      const MenuItemDef& item = def.items[k];
      indices.insert(item.index);
      QAction* a = w.Action(def.id, item.index);
      ASSERT_NE(a, nullptr) << item.index;
      EXPECT_EQ(a, shown[static_cast<int>(k)]) << "menu order at " << item.index;
      EXPECT_EQ(a->data().toInt(), item.index);
      if (std::string(item.caption) == "-") EXPECT_TRUE(a->isSeparator()) << item.index;
      else EXPECT_EQ(a->text().toStdString(), item.caption);
    }
    // The gaps stay gaps.
    for (int i = 0; i <= 10; ++i)
      if (!indices.count(i)) { EXPECT_EQ(w.Action(def.id, i), nullptr) << i; }
  }
  EXPECT_EQ(w.Action(MenuId::File, kMenuFileLoad)->text().toStdString(), "こまの配置情報のロード ");
}

// The check mark an item shows.
bool Marked(const MainWindow& w, MenuId menu, int index) {
  const QAction* a = w.Action(menu, index);
  return a && a->isCheckable() && a->isChecked();
}

TEST(MainWindow, AtStartOnlyTheLogOptionIsCheckedAndOnlyTheStartsDisabled) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  for (const MenuDef& def : MenuTree())
    for (const MenuItemDef& item : def.items) {
      const bool log = def.id == MenuId::Help && item.index == 3;
      const bool start = def.id == MenuId::Conn && (item.index == 0 || item.index == 1);
      EXPECT_EQ(Marked(w, def.id, item.index), log) << item.caption;
      EXPECT_EQ(w.Action(def.id, item.index)->isEnabled(), !start) << item.caption;
    }
  const GameState& s = w.State();
  EXPECT_TRUE(s.LogColumn);
  EXPECT_FALSE(s.BattleBox || s.ResultTableOn || s.IslandIgnored);
  EXPECT_EQ(s.MarkOn, (std::array<Integer, 4>{}));
}

// The check marks of the options and the markers show the state; enabling
// goes through the actions.
TEST(MainWindow, MarksShowTheStateAndEnablingGoesThroughTheActions) {
  MainWindow w;
  GameState& s = w.State();
  s.BattleBox = true;
  s.LogColumn = false;
  s.IslandIgnored = true;
  s.MarkOn[2] = True;
  w.ShowState();
  const std::pair<MenuId, int> marked[] = {{MenuId::Help, kMenuHelpBattleBox},
                                           {MenuId::Help, kMenuHelpIsland},
                                           {MenuId::Conn, kMenuConnMark2}};
  for (const MenuDef& def : MenuTree())
    for (const MenuItemDef& item : def.items) {
      const bool on = std::find(std::begin(marked), std::end(marked),
                                std::pair<MenuId, int>{def.id, item.index}) != std::end(marked);
      EXPECT_EQ(Marked(w, def.id, item.index), on) << item.caption;
    }
  s = GameState{};
  w.ShowState();
  EXPECT_FALSE(Marked(w, MenuId::Conn, kMenuConnMark2));
  EXPECT_TRUE(Marked(w, MenuId::Help, kMenuHelpLogColumn));

  QtPlatform& p = w.Platform();
  p.SetMenuEnabled(MenuId::Conn, kMenuConnFirst, true);
  EXPECT_TRUE(w.Action(MenuId::Conn, kMenuConnFirst)->isEnabled());
  p.SetMenuEnabled(MenuId::Help, kMenuHelpIsland, false);
  EXPECT_FALSE(w.Action(MenuId::Help, kMenuHelpIsland)->isEnabled());
  p.SetMenuEnabled(MenuId::Help, 6, true);  // no such item: nothing happens
  EXPECT_EQ(w.Action(MenuId::Help, 6), nullptr);
}

TEST(MainWindow, ClickingAnItemSetsTheStateAndTheMarkShowsIt) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  // The message-box option: each click inverts it exactly once.
  w.TriggerMenu(MenuId::Help, kMenuHelpBattleBox);
  EXPECT_TRUE(s.BattleBox);
  EXPECT_TRUE(Marked(w, MenuId::Help, kMenuHelpBattleBox));
  w.TriggerMenu(MenuId::Help, kMenuHelpBattleBox);
  EXPECT_FALSE(s.BattleBox);
  EXPECT_FALSE(Marked(w, MenuId::Help, kMenuHelpBattleBox));
  // A checked item clicked: Qt would flip it by itself; the handler flips it once.
  w.TriggerMenu(MenuId::Help, kMenuHelpLogColumn);
  EXPECT_FALSE(s.LogColumn);
  EXPECT_FALSE(Marked(w, MenuId::Help, kMenuHelpLogColumn));
  w.TriggerMenu(MenuId::Help, kMenuHelpLogColumn);
  EXPECT_TRUE(s.LogColumn);
  EXPECT_TRUE(Marked(w, MenuId::Help, kMenuHelpLogColumn));
  // A marker of the game menu.
  w.TriggerMenu(MenuId::Conn, kMenuConnMark3);
  EXPECT_EQ(s.MarkOn[3], True);
  EXPECT_TRUE(Marked(w, MenuId::Conn, kMenuConnMark3));
  // A disabled item cannot be clicked.
  w.Platform().SetMenuEnabled(MenuId::Help, kMenuHelpIsland, false);
  w.TriggerMenu(MenuId::Help, kMenuHelpIsland);
  EXPECT_FALSE(s.IslandIgnored);
  EXPECT_FALSE(Marked(w, MenuId::Help, kMenuHelpIsland));
}

TEST(MainWindow, LogBoxShowsTheStatesLogAndTakesItsHeight) {
  MainWindow w;
  QtPlatform& p = w.Platform();
  w.State().LogText = "二行目\r\n一行目\r\n";
  w.ShowState();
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
  w.Platform().WriteBan(w.State());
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

// The turn clock hands the turn to the computer's timer, but never while a
// move is at work.
TEST(MainWindow, TurnClockWaitsWhileAMoveIsAtWork) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.State().ComTurn = True;
  w.State().MoveInProgress = 1;
  EXPECT_FALSE(testing::PumpUntil([&] { return w.ThinkTimer().isActive(); }, 350));
  w.State().MoveInProgress = 0;
  EXPECT_TRUE(testing::PumpUntil([&] { return w.ThinkTimer().isActive(); }, 1000));
  w.State().ComTurn = False;
  w.ThinkTimer().stop();
}

// Closing the main window ends the program even with the result-table
// window open: the event loop must stop.
TEST(MainWindow, ClosingEndsTheProgramAlsoWithTheTableWindowOpen) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  w.State().ResultTableOn = true;
  w.ResultTable().SetVisible(w.State(), true);
  bool quit = false;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &w, [&] { quit = true; });
  QTimer::singleShot(0, &w, [&] { w.close(); });
  QTimer::singleShot(5000, &w, [] { QCoreApplication::exit(99); });
  const int rc = QApplication::exec();
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(quit);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.MainTimer().isActive());
  if (QWidget* table = w.ResultTable().Window()) { EXPECT_FALSE(table->isVisible()); }
}

// Closing the table window with its own close box turns its option off,
// and the settings menu shows that at once.
TEST(MainWindow, ClosingTheTableWindowTurnsItsOptionOff) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.TriggerMenu(MenuId::Help, kMenuHelpResultTable);
  ASSERT_TRUE(w.State().ResultTableOn);
  QWidget* table = w.ResultTable().Window();
  ASSERT_NE(table, nullptr);
  table->close();
  EXPECT_FALSE(w.State().ResultTableOn);
  EXPECT_FALSE(Marked(w, MenuId::Help, kMenuHelpResultTable));
  w.TriggerMenu(MenuId::Help, kMenuHelpResultTable);  // checking it again brings up a new window
  EXPECT_TRUE(w.State().ResultTableOn);
  ASSERT_NE(w.ResultTable().Window(), nullptr);
  EXPECT_TRUE(w.ResultTable().Window()->isVisible());
  w.TriggerMenu(MenuId::Help, kMenuHelpResultTable);
}

// The move that ends a game: while its result box is open the log box
// already shows the move's entry, as the player saw it before the state
// held the log; the reset empties it after the box.
TEST(MainWindow, TheLogShowsTheLastMoveBehindTheEndBox) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  testing::SetUpLandingInOneMove(s);
  s.KomaMove[6] = 1;
  s.KomaName[14] = "輸送船";
  testing::LeftClick(*w.Board(), 5 * 40 + 10, 1 * 40 + 10);
  ASSERT_EQ(s.Selected, True);
  std::string title, logBehind;
  ASSERT_TRUE(testing::WithModal([&] { testing::LeftClick(*w.Board(), 5 * 40 + 10, 10); },
                                 [&](QWidget* modal) {
                                   title = modal->windowTitle().toStdString();
                                   logBehind = w.Log()->toPlainText().toStdString();
                                   modal->close();
                                 }));
  EXPECT_EQ(title, "あなたの勝ちです");
  EXPECT_EQ(logBehind, "海域(6,1)へ自軍が進軍\n輸送船が移動+--------------------+\n");
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_EQ(w.Log()->toPlainText().toStdString(), "");
}

// Behind the end box the computer's pieces show their types, unless the
// view option is off; after the box the game is back in placement.
TEST(MainWindow, TheEndBoxStandsOverTheRevealedFleet) {
  for (const bool reveal : {true, false}) {
    SCOPED_TRACE(reveal ? "reveal on" : "reveal off");
    MainWindow w;
    ASSERT_TRUE(w.Start());
    ASSERT_TRUE(w.View().revealAtEnd) << "the reveal is on by default";
    if (!reveal) w.ViewAction(1)->trigger();
    ASSERT_EQ(w.View().revealAtEnd, reveal);
    GameState& s = w.State();
    testing::SetUpLandingInOneMove(s);
    testing::LeftClick(*w.Board(), 5 * 40 + 10, 1 * 40 + 10);
    bool differs = false;
    ASSERT_TRUE(testing::WithModal([&] { testing::LeftClick(*w.Board(), 5 * 40 + 10, 10); },
                                   [&](QWidget* modal) {
                                     // The same board drawn as before the end.
                                     GameState hidden = s;
                                     hidden.GameOver = false;
                                     BoardSurfaces plain = w.Surfaces();
                                     WriteBan(hidden, plain);
                                     for (int y = 0; y < 40; ++y)
                                       for (int x = 0; x < 40; ++x)
                                         differs |= w.Surfaces().BanFR.Pixel(40 + x, 80 + y) !=
                                                    plain.BanFR.Pixel(40 + x, 80 + y);
                                     modal->close();
                                   }));
    EXPECT_EQ(differs, reveal);
    EXPECT_EQ(s.PlaceMode, True);
    EXPECT_FALSE(s.GameOver);
    if (!reveal) w.ViewAction(1)->trigger();  // the next window starts with the default
  }
}

// Without an open sheet that can show the types (none found, or one too
// small for the computer's row), the revealed pieces show their names over
// the enemy tile, behind the end box and in the final position's window.
TEST(MainWindow, TheRevealWithoutItsSheetNamesTheComputersPieces) {
  const struct {
    const char* sheet;
    Surface picture;  // what stands for the sheet; null keeps the one loaded
    bool names;
  } cases[] = {
      {"the shipped sheet", Surface(), false},
      {"no sheet", Surface(), true},
      {"a sheet too small", Surface(kSpriteSheetMinWidth, 120), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    MainWindow w;
    ASSERT_TRUE(w.Start());
    ASSERT_TRUE(RevealSheetUsable(w.Surfaces().RevealBmp)) << "the build's sheet is found";
    if (c.names) w.Surfaces().RevealBmp = c.picture;
    w.show();
    GameState& s = w.State();
    testing::SetUpLandingInOneMove(s);
    // The middle of the enemy's cell, where the name stands, overlay included
    // (grab) and without it (the drawn surface).
    auto named = [](SurfaceView* board) {
      const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
      return shown.copy(1 * 40 + 1, 2 * 40 + 1 + 15, 40, 18) !=
             board->Image().copy(1 * 40, 2 * 40 + 15, 40, 18);
    };
    testing::LeftClick(*w.Board(), 5 * 40 + 10, 1 * 40 + 10);
    EXPECT_FALSE(named(w.Board())) << "names only once the game is over";
    bool behindBox = false;
    ASSERT_TRUE(testing::WithModal([&] { testing::LeftClick(*w.Board(), 5 * 40 + 10, 10); },
                                   [&](QWidget* modal) {
                                     behindBox = named(w.Board());
                                     modal->close();
                                   }));
    EXPECT_EQ(behindBox, c.names);
    EXPECT_FALSE(named(w.Board())) << "back in placement";
    w.FinalPositionAction()->trigger();
    ASSERT_NE(w.FinalPosition(), nullptr);
    EXPECT_EQ(named(w.FinalPosition()->Board()), c.names);
    w.FinalPosition()->close();
    w.close();
  }
}

// The last ended game stays to be looked at: its board as it stood behind
// the end box and its whole log, while the main window is back in placement.
TEST(MainWindow, TheFinalPositionWindowKeepsTheLastEndedGame) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  ASSERT_FALSE(w.FinalPositionAction()->isEnabled()) << "no game has ended yet";
  GameState& s = w.State();
  testing::SetUpLandingInOneMove(s);
  s.KomaName[14] = "輸送船";
  testing::LeftClick(*w.Board(), 5 * 40 + 10, 1 * 40 + 10);
  QImage behindBox;
  std::string logBehind;
  ASSERT_TRUE(testing::WithModal([&] { testing::LeftClick(*w.Board(), 5 * 40 + 10, 10); },
                                 [&](QWidget* modal) {
                                   behindBox = w.Board()->Image().copy();
                                   logBehind = w.Log()->toPlainText().toStdString();
                                   modal->close();
                                 }));
  ASSERT_EQ(s.PlaceMode, True);
  ASSERT_TRUE(w.FinalPositionAction()->isEnabled());
  w.FinalPositionAction()->trigger();
  FinalPositionWindow* f = w.FinalPosition();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->Log()->toPlainText().toStdString(), logBehind);
  EXPECT_FALSE(logBehind.empty());
  // The revealed enemy where it stood; the window draws no cursor frame and
  // no reach, but the player's piece stands where it arrived.
  const QImage shown = f->Board()->Image();
  auto cell = [](const QImage& image, int x, int y) {
    return image.copy(x * 40 + 2, y * 40 + 2, 36, 36);
  };
  EXPECT_EQ(cell(shown, 1, 2), cell(behindBox, 1, 2));
  EXPECT_NE(cell(shown, 5, 0), cell(shown, 5, 2)) << "the transport on its last cell";
  EXPECT_NE(shown, w.Board()->Image()) << "not the main window's new board";
  f->close();
}

// A resigned game has ended as any other: the final position's window shows
// the position it was resigned in, the computer's pieces revealed.
TEST(MainWindow, AResignedGameLeavesItsFinalPositionRevealed) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  ASSERT_TRUE(w.View().revealAtEnd);
  GameState& s = w.State();
  testing::SetUpLandingInOneMove(s);
  GameState resigned = s;
  ASSERT_FALSE(w.FinalPositionAction()->isEnabled());
  ASSERT_TRUE(testing::WithModal([&] { w.TriggerMenu(MenuId::Conn, kMenuConnResign); },
                                 [](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   ASSERT_NE(box, nullptr);
                                   box->button(QMessageBox::Yes)->click();
                                 }));
  ASSERT_EQ(s.PlaceMode, True);
  ASSERT_TRUE(w.FinalPositionAction()->isEnabled());
  w.FinalPositionAction()->trigger();
  ASSERT_NE(w.FinalPosition(), nullptr);

  // As the window draws a final position: no cursor, no selection.
  resigned.GameOver = true;
  resigned.CurX = resigned.CurY = 0;
  BoardSurfaces drawn = w.Surfaces();
  WriteBan(resigned, drawn);
  SurfaceView expected(kBoardPixels, kBoardPixels);
  expected.Show(drawn.BanFR);
  EXPECT_EQ(w.FinalPosition()->Board()->Image(), expected.Image());
  resigned.GameOver = false;
  WriteBan(resigned, drawn);
  expected.Show(drawn.BanFR);
  EXPECT_NE(w.FinalPosition()->Board()->Image(), expected.Image()) << "revealed";
  w.FinalPosition()->close();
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
