#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <chrono>
#include <thread>

#include "game/MenuTable.h"
#include "tests/support/FakePlatform.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/ResultTableWindow.h"
#include "ui/SettingsMenu.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

struct RecordingWindow : SettingsMenuWindow {
  void ShowConfigDialog() override { ++configShown; }
  void SetOuterWidthTwips(int twips) override { widths.push_back(twips); }
  void SetResultTableVisible(bool visible) override { tables.push_back(visible); }
  int configShown = 0;
  std::vector<int> widths;
  std::vector<bool> tables;
};

class SettingsMenu : public ::testing::Test {
 protected:
  GameState s;
  testing::FakePlatform p;
  RecordingWindow w;
};

// Every toggle of items 2..5 re-applies width and table from options 3 and 4.
TEST_F(SettingsMenu, EachToggleInvertsItsOptionAndReappliesWidthAndTable) {
  struct Step {
    int index;
    bool nowChecked;
    int width;
    bool table;
  };
  const Step steps[] = {
      {2, true, kWideWidthTwips, false},     // battle boxes: width and table unchanged
      {3, false, kNarrowWidthTwips, false},  // log column off: the board alone
      {4, true, kNarrowWidthTwips, true},    // result table on
      {5, true, kNarrowWidthTwips, true},    // island: re-applies without change
      {3, true, kWideWidthTwips, true},     {4, false, kWideWidthTwips, false},
      {2, false, kWideWidthTwips, false},   {5, false, kWideWidthTwips, false},
  };
  for (const Step& step : steps) {
    MenuHelp_Click(s, p, w, step.index);
    EXPECT_EQ(*OptionOf(s, step.index), step.nowChecked) << step.index;
    ASSERT_FALSE(w.widths.empty());
    EXPECT_EQ(w.widths.back(), step.width) << step.index;
    EXPECT_EQ(w.tables.back(), step.table) << step.index;
  }
  EXPECT_EQ(w.widths.size(), std::size(steps));
  EXPECT_EQ(w.tables.size(), std::size(steps));
  EXPECT_EQ(w.configShown, 0);
  EXPECT_TRUE(p.boxes.empty());
}

TEST_F(SettingsMenu, VersionBoxShowsVersionAndGamesTitledWithTheThinkStep) {
  s.GameCount = 12;
  MenuHelp_Click(s, p, w, kMenuHelpVersion);
  s.ThinkStep = 9;
  s.GameCount = 0;
  MenuHelp_Click(s, p, w, kMenuHelpVersion);
  ASSERT_EQ(p.boxes.size(), 2u);
  // The version is the project's, as the build was given it.
  EXPECT_EQ(p.boxes[0].text,
            std::string("Velmora Ver. ") + VELMORA_PROJECT_VERSION + "\r\nゲーム回数：12");
  EXPECT_EQ(p.boxes[0].title, "0");
  EXPECT_EQ(p.boxes[0].buttons, Buttons::OK);
  EXPECT_EQ(p.boxes[1].text,
            std::string("Velmora Ver. ") + VELMORA_PROJECT_VERSION + "\r\nゲーム回数：0");
  EXPECT_EQ(p.boxes[1].title, "9");
  EXPECT_TRUE(w.widths.empty());
}

TEST_F(SettingsMenu, ZeroOpensTheSettingsDialogAndOtherIndicesDoNothing) {
  MenuHelp_Click(s, p, w, kMenuHelpFiles);
  EXPECT_EQ(w.configShown, 1);
  for (int index : {1, 6, 7, 9, -1, 100}) MenuHelp_Click(s, p, w, index);
  EXPECT_EQ(w.configShown, 1);
  EXPECT_TRUE(w.widths.empty());
  EXPECT_TRUE(p.boxes.empty());
  EXPECT_TRUE(s.LogColumn);
  EXPECT_FALSE(s.BattleBox || s.ResultTableOn || s.IslandIgnored);
}

// The real window: the log option decides how much of it shows, with the
// stock or without it.
TEST(SettingsMenuWindow, LogOptionOffLeavesOnlyTheBoardInsideTheWindow) {
  MainWindow win;
  ASSERT_TRUE(win.Start());
  win.show();
  const int menuHeight = win.Client()->mapTo(&win, QPoint()).y();
  ASSERT_EQ(win.State().PlaceMode, True) << "the stock is still shown";
  win.TriggerMenu(MenuId::Help, kMenuHelpLogColumn);
  EXPECT_EQ(win.width(), 442);
  EXPECT_EQ(win.height(), 442 + menuHeight + 2 * kStatusBarHeight) << "the bar on two lines";
  // The whole right column, the stock included, lies outside.
  EXPECT_GE(win.Stock()->x(), win.Client()->width());
  EXPECT_GE(win.Log()->x(), win.Client()->width());
  EXPECT_EQ(win.Board()->geometry().right(), 441);

  win.TriggerMenu(MenuId::Help, kMenuHelpBattleBox);  // another option keeps the narrow width
  EXPECT_EQ(win.width(), 442);
  win.TriggerMenu(MenuId::Help, kMenuHelpLogColumn);
  EXPECT_EQ(win.width(), 639);
  EXPECT_EQ(win.height(), 442 + menuHeight + kStatusBarHeight);
  EXPECT_EQ(win.Client()->size(), QSize(639, 442));
  win.close();
}

// Whatever the four options and the stage of the game, every part of the
// status bar lies in the window and is wide enough for what it says,
// whichever way the game ends, in Japanese and in English; and the stock
// keeps its place and size: inside the window with the log option, its
// fifth column cut by its own width, beyond the window's edge without it.
TEST(SettingsMenuWindow, TheStatusBarFitsItsTextsAndTheStockKeepsItsPlaceInEveryOptionState) {
  const int options[] = {kMenuHelpBattleBox, kMenuHelpLogColumn, kMenuHelpResultTable,
                         kMenuHelpIsland};
  for (int combination = 0; combination < 32; ++combination) {
    const LanguageChoice language =
        combination < 16 ? LanguageChoice::Japanese : LanguageChoice::English;
    SCOPED_TRACE(::testing::Message()
                 << "options " << combination % 16 << " language " << static_cast<int>(language));
    const Translations translations = InstallTranslations(language, QLocale(), GameDataFolders());
    MainWindow win;
    ASSERT_TRUE(win.Start());
    win.show();
    for (int bit = 0; bit < 4; ++bit) {
      // The log option starts on: its bit turns it off.
      if (combination & (1 << bit)) win.TriggerMenu(MenuId::Help, options[bit]);
    }
    ASSERT_EQ(win.State().LogColumn, !(combination & 2));
    auto whole = [&](const char* stage) {
      SCOPED_TRACE(stage);
      QApplication::processEvents();  // lays the window out
      const QRect inside = win.rect();
      EXPECT_EQ(win.Stock()->geometry(), QRect(448, 160, 190, 282));
      EXPECT_EQ(win.Stock()->Image().size(), QSize(188, 280));
      const QRect stock(win.Stock()->mapTo(&win, QPoint()), win.Stock()->size());
      if (win.State().LogColumn) EXPECT_TRUE(inside.contains(stock));
      else EXPECT_FALSE(inside.intersects(stock));
      for (const QLabel* part :
           {win.Status()->Turn(), win.Status()->Moves(), win.Status()->Pieces()}) {
        EXPECT_TRUE(inside.contains(QRect(part->mapTo(&win, QPoint()), part->size())));
        EXPECT_LE(part->fontMetrics().horizontalAdvance(part->text()), part->contentsRect().width())
            << part->text().toStdString();
        EXPECT_GE(part->contentsRect().height(), part->fontMetrics().height());
      }
    };
    whole("placing");
    EXPECT_TRUE(win.Stock()->isVisible());
    win.TriggerMenu(MenuId::File, kMenuFileRandom);
    whole("placed");
    win.TriggerMenu(MenuId::Conn, kMenuConnFirst);
    ASSERT_EQ(win.State().PlaceMode, False);
    win.State().PlayerMoves = win.State().ComMoves = 888;
    win.ShowState();
    whole("in the game");
    win.State().GameOver = true;
    for (int rule = 0; rule <= static_cast<int>(EndRule::StallDraw); ++rule) {
      win.State().EndedBy = static_cast<EndRule>(rule);
      win.ShowState();
      whole(win.Status()->Turn()->text().toUtf8().constData());
    }
    win.State().GameOver = false;
    win.close();
  }
}

TEST(SettingsMenuWindow, VersionBoxIsShownWithItsTitle) {
  MainWindow win;
  ASSERT_TRUE(win.Start());
  win.State().GameCount = 3;
  std::string text, title;
  ASSERT_TRUE(testing::WithModal([&] { win.TriggerMenu(MenuId::Help, kMenuHelpVersion); },
                                 [&](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   ASSERT_NE(box, nullptr);
                                   text = box->text().toStdString();
                                   title = box->windowTitle().toStdString();
                                   box->accept();
                                 }));
  EXPECT_EQ(text, std::string("Velmora Ver. ") + VELMORA_PROJECT_VERSION + "\nゲーム回数：3");
  EXPECT_EQ(title, "0");
}

// Item 0 opens the file settings dialog modally over the window; closing it
// saves the paths in use to the player's store.
TEST(SettingsMenuWindow, FileSettingsDialogOpensModallyAndSavesOnClose) {
  MainWindow win;
  ASSERT_TRUE(win.Start());
  win.State().SettingKey = {"BanBitmap", "FieldBitmap", "ThinkBitmap", "KomaData"};
  win.State().KomaBmpPath = "こま.bmp";
  win.State().DataPath = "easydata.dat";
  std::string caption;
  QWidget* parent = nullptr;
  ASSERT_TRUE(testing::WithModal([&] { win.TriggerMenu(MenuId::Help, kMenuHelpFiles); },
                                 [&](QWidget* modal) {
                                   caption = modal->windowTitle().toStdString();
                                   parent = modal->parentWidget();
                                   modal->close();
                                 }));
  EXPECT_EQ(caption, "設定");
  EXPECT_EQ(parent, &win);
  EXPECT_EQ(win.Platform().GetSetting("Tenholt", "Velmora", "BanBitmap", "?"), "こま.bmp");
  EXPECT_EQ(win.Platform().GetSetting("Tenholt", "Velmora", "KomaData", "?"), "easydata.dat");
  for (const char* key : {"BanBitmap", "FieldBitmap", "ThinkBitmap", "KomaData"})
    win.Platform().DeleteSetting("Tenholt", "Velmora", key);
}

// --- one handler at a time ---

// The computer's turn with its timer running: every tick advances the
// phase, so a tick that ran shows in ThinkStep.
class HandlerOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(win.Start());
    win.show();
    win.State().ComTurn = True;
    win.State().ThinkTimerOn = true;
    win.State().ThinkStep = 9;
    QObject::connect(&win.ThinkTimer(), &QTimer::timeout, &win, [this] {
      // Connected after the window's own handler: sees the phase the tick left.
      if (inClick) ++ticksInsideClick;
      else if (win.State().ThinkStep != 9) phaseRan = true;
    });
    win.ThinkTimer().start();
  }
  void TearDown() override {
    win.State().ComTurn = False;
    win.State().ThinkTimerOn = false;
    win.ThinkTimer().stop();
    win.State().ResultTableOn = false;
    win.close();
  }
  // Lets the think timer fall due without letting it run.
  static void LetATickFallDue() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
  void Click(MenuId menu, int index) {
    inClick = true;
    win.TriggerMenu(menu, index);
    inClick = false;
  }

  MainWindow win;
  bool inClick = false;
  int ticksInsideClick = 0;
  bool phaseRan = false;  // a tick outside a click moved the computer on
};

TEST_F(HandlerOrder, ATickPendingWhileTheTableWindowOpensRunsAfterTheClick) {
  LetATickFallDue();
  Click(MenuId::Help, kMenuHelpResultTable);
  EXPECT_EQ(ticksInsideClick, 0);
  EXPECT_EQ(win.State().ThinkStep, 9);
  // The phases run round to 9 again after eight ticks: watch for a tick
  // that ran, rather than for where the phases stand after a fixed time.
  EXPECT_TRUE(testing::PumpUntil([&] { return phaseRan; }, 2000))
      << "the tick runs once the click has returned";

  // The new window shows the table from its first paint on.
  auto* table = qobject_cast<ResultTableWindow*>(win.ResultTable().Window());
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(win.ResultTable().LastWLKoma(), 16);
  const QColor background = table->palette().color(QPalette::Window);
  auto inked = [&](const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != background && image.pixelColor(x, y).lightness() < 100)
          ++dark;
    return dark;
  };
  EXPECT_GT(inked(table->Image()), 500);
  EXPECT_GT(inked(table->grab().toImage()), 500);
}

// A modal box of a handler keeps the event loop running; the computer must
// not move behind the version box while it is open.
TEST_F(HandlerOrder, NoTickRunsWhileAMenuHandlersBoxIsOpen) {
  Long stepWhileOpen = -1;
  ASSERT_TRUE(testing::WithModal([&] { win.TriggerMenu(MenuId::Help, kMenuHelpVersion); },
                                 [&](QWidget* modal) {
                                   // Leave the box up for a while in its own loop.
                                   QTimer::singleShot(30, modal, [&, modal] {
                                     stepWhileOpen = win.State().ThinkStep;
                                     modal->close();
                                   });
                                 }));
  EXPECT_EQ(stepWhileOpen, 9);
  phaseRan = false;
  EXPECT_TRUE(testing::PumpUntil([&] { return phaseRan; }, 2000));
}

}  // namespace
}  // namespace velmora
