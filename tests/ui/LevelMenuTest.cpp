#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QSettings>
#include <functional>
#include <string>

#include "game/MenuTable.h"
#include "game/Settings.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/LevelMenu.h"
#include "ui/MainWindow.h"
#include "ui/StatusBar.h"

namespace velmora {
namespace {

QString Stored(const char* key) {
  const QString app = QString::fromUtf8(kSettingsApp);
  QSettings store(testing::SettingsFolder() + '/' + app + '/' + app + QStringLiteral(".ini"),
                  QSettings::IniFormat);
  return store.value(QStringLiteral("View/") + QString::fromUtf8(key)).toString();
}

// Lets the window's timers run until `done` holds or the time is up.
bool RunUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

void NewGameSecond(MainWindow& w) {
  w.TriggerMenu(MenuId::File, kMenuFileReset);
  w.TriggerMenu(MenuId::File, kMenuFileRandom);
  w.TriggerMenu(MenuId::Conn, kMenuConnSecond);
  ASSERT_EQ(w.State().ComTurn, True);
}

// Each level tells on the status bar, as its item is hovered, how it plays
// and whether it looks at the player's hidden types: the fair one alone never
// does.
TEST(LevelMenu, EachLevelTellsWhetherItSeesThePlayersHiddenTypes) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  const std::span<const LevelItemDef> items = LevelItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    QAction* action = w.LevelAction(i);
    ASSERT_NE(action, nullptr);
    SCOPED_TRACE(action->text().toStdString());
    const QString tip = action->statusTip();
    const bool fair = items[i].level == ComputerLevel::Fair;
    EXPECT_EQ(tip.contains(QStringLiteral("決して見ず")), fair) << tip.toStdString();
    EXPECT_EQ(tip.contains(QStringLiteral("種類も見ています")), !fair) << tip.toStdString();
    // A hovered item of a menu sends its tip to the menu bar it hangs from.
    action->showStatusText(w.menuBar());
    EXPECT_EQ(w.Status()->currentMessage(), tip);
  }
  w.close();
}

// The level chosen is kept and holds from the next game; a searching
// level's move comes from its worker through the game's own move.
TEST(LevelMenu, TheChoiceIsKeptAndPlaysFromTheNextGame) {
  {
    MainWindow w;
    ASSERT_TRUE(w.Start());
    ASSERT_NE(w.LevelAction(2), nullptr);
    EXPECT_EQ(w.LevelAction(0)->text().toStdString(), "標準");
    EXPECT_EQ(w.LevelAction(1)->text().toStdString(), "強い");
    EXPECT_EQ(w.LevelAction(2)->text().toStdString(), "公平");
    EXPECT_TRUE(w.LevelAction(0)->isChecked());
    EXPECT_TRUE(w.BudgetAction(2)->isChecked());  // 250 ms
    EXPECT_EQ(w.BudgetAction(2)->text().toStdString(), "250 ミリ秒");

    NewGameSecond(w);
    w.LevelAction(1)->trigger();
    w.BudgetAction(0)->trigger();  // 50 ms
    EXPECT_TRUE(w.LevelAction(1)->isChecked());
    EXPECT_FALSE(w.LevelAction(0)->isChecked());
    EXPECT_EQ(w.State().Level, ComputerLevel::Standard) << "the game in play keeps its level";

    NewGameSecond(w);
    EXPECT_EQ(w.State().Level, ComputerLevel::Strong);
    ASSERT_TRUE(RunUntil([&] { return w.State().PlayerTurn == True; }, 10000));
    EXPECT_FALSE(w.Computer().Busy());
    // The move went through the game's own: its report stands in the log.
    EXPECT_NE(w.State().LogText.find("海域("), std::string::npos) << w.State().LogText;
    w.close();
  }
  EXPECT_EQ(Stored(kLevelKey), QStringLiteral("strong"));
  EXPECT_EQ(Stored(kBudgetKey), QStringLiteral("50"));
  {
    MainWindow w;
    ASSERT_TRUE(w.Start());
    EXPECT_TRUE(w.LevelAction(1)->isChecked());
    EXPECT_TRUE(w.BudgetAction(0)->isChecked());
    EXPECT_EQ(w.State().LevelChosen, ComputerLevel::Strong);
    EXPECT_EQ(w.State().SearchBudgetMs, 50);
    // Back to the defaults for the tests that follow.
    w.LevelAction(0)->trigger();
    w.BudgetAction(2)->trigger();
    w.close();
  }
  EXPECT_EQ(Stored(kLevelKey), QStringLiteral("standard"));
}

// A reset while the computer searches stops the search and throws its
// move away; the banner showed its progress until then.
TEST(LevelMenu, AResetStopsTheSearchAndItsMoveIsThrownAway) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.LevelAction(2)->trigger();   // 公平
  w.BudgetAction(5)->trigger();  // 2000 ms
  NewGameSecond(w);
  ASSERT_TRUE(RunUntil([&] { return w.State().ThinkProgress > 0; }, 5000));
  EXPECT_TRUE(w.Computer().Busy());
  w.TriggerMenu(MenuId::File, kMenuFileReset);
  EXPECT_FALSE(w.Computer().Busy());
  EXPECT_EQ(w.State().ThinkProgress, 0);
  RunUntil([] { return false; }, 300);
  EXPECT_EQ(w.State().PlaceMode, True);
  EXPECT_EQ(w.State().LogText, "");
  w.LevelAction(0)->trigger();
  w.BudgetAction(2)->trigger();
  w.close();
}

}  // namespace
}  // namespace velmora
