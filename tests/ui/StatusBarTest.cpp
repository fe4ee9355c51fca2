#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "game/GameSummary.h"
#include "game/MenuTable.h"
#include "game/Record.h"
#include "game/Settings.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/RecordMenu.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"
#include "ui/ViewMenu.h"

namespace velmora {
namespace {

std::string TurnShown(const MainWindow& w) { return w.Status()->Turn()->text().toStdString(); }

// The bar says whose turn it is through a whole start: placement with the
// pieces left, the finished placement, the computer's turn while it thinks,
// and the player's turn.
TEST(StatusBar, SaysWhoseTurnItIsFromPlacementToTheGame) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  const int fleet = PiecesToPlace(w.State());
  ASSERT_GT(fleet, 0);
  EXPECT_EQ(TurnShown(w), "こまを配置してください（残り " + std::to_string(fleet) + "）");

  w.TriggerMenu(MenuId::File, kMenuFileRandom);
  EXPECT_EQ(PiecesToPlace(w.State()), 0);
  EXPECT_EQ(TurnShown(w), "配置が終わりました（ｹﾞｰﾑメニューで開始）");

  // Second to move: the computer thinks over many ticks of its clock, and
  // the bar says so from the click on.
  w.TriggerMenu(MenuId::Conn, kMenuConnSecond);
  EXPECT_EQ(w.State().ComTurn, True);
  EXPECT_EQ(TurnShown(w), "コンピュータの番です");
  EXPECT_EQ(w.Status()->Moves()->text().toStdString(), "手数 あなた 0・コンピュータ 0");

  // The computer's move hands the turn over, and counts.
  w.State().ComTurn = False;
  w.State().PlayerTurn = True;
  w.State().ComMoves = 1;
  w.ShowState();
  EXPECT_EQ(TurnShown(w), "あなたの番です");
  EXPECT_EQ(w.Status()->Moves()->text().toStdString(), "手数 あなた 0・コンピュータ 1");
  w.close();
}

std::string Said(QLabel* part) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(part);
  return a ? a->text(QAccessible::Name).toStdString() : std::string();
}

std::string Moves(const MainWindow& w) { return Said(w.Status()->Moves()); }

void ClickCell(MainWindow& w, Long x, Long y) {
  testing::LeftClick(*w.Board(), (x - 1) * 40 + 10, (y - 1) * 40 + 10);
}

void PlayAndWaitForReply(MainWindow& w, Long sx, Long sy, Long dx, Long dy) {
  ClickCell(w, sx, sy);
  ClickCell(w, dx, dy);
  ASSERT_EQ(w.State().ComTurn, True);
  ASSERT_TRUE(testing::PumpUntil([&] { return w.State().PlayerTurn == True; }, 5000));
}

// The moves the bar counts are the game's: a take-back takes them back, a
// resumed game goes on from its own, and the move that wins counts.
TEST(StatusBar, CountsTheMovesOfTheGameThroughTakeBacksResumesAndTheEnd) {
  QTemporaryDir records;
  {
    MainWindow w;
    testing::SetUpShortGame(w, records.path());
    EXPECT_EQ(Moves(w), "手数 あなた 0・コンピュータ 0");
    PlayAndWaitForReply(w, 2, 9, 2, 8);
    PlayAndWaitForReply(w, 2, 8, 2, 7);
    EXPECT_EQ(Moves(w), "手数 あなた 2・コンピュータ 2");
    w.RecordAction(RecordItem::TakeBack)->trigger();
    EXPECT_EQ(w.State().PlayerMoves, 1);
    EXPECT_EQ(Moves(w), "手数 あなた 1・コンピュータ 1");
    PlayAndWaitForReply(w, 2, 8, 2, 7);
    EXPECT_EQ(Moves(w), "手数 あなた 2・コンピュータ 2");
    w.close();  // kept, to be resumed
  }
  MainWindow w;
  ASSERT_TRUE(w.Start());
  testing::UseShortGameTables(w.State());
  w.SetRecordsFolder(records.path());
  EXPECT_EQ(Moves(w), "手数 あなた 0・コンピュータ 0") << "placement";
  w.RecordAction(RecordItem::Resume)->trigger();
  ASSERT_EQ(w.State().PlaceMode, False);
  EXPECT_EQ(Moves(w), "手数 あなた 2・コンピュータ 2");
  PlayAndWaitForReply(w, 6, 3, 6, 2);
  ClickCell(w, 6, 2);
  std::string movesBehindBox, turnBehindBox;
  ASSERT_TRUE(testing::WithModal([&] { ClickCell(w, 6, 1); },
                                 [&](QWidget* box) {
                                   movesBehindBox = Moves(w);
                                   turnBehindBox = Said(w.Status()->Turn());
                                   box->close();
                                 }));
  EXPECT_EQ(movesBehindBox, "手数 あなた 4・コンピュータ 3");
  EXPECT_EQ(turnBehindBox, "ゲーム終了：あなたの勝ちです（輸送船が上陸）");
  ASSERT_EQ(w.State().PlaceMode, True);
  EXPECT_EQ(Said(w.Status()->Turn()), TurnText(w.State()).toStdString()) << "placement again";
  EXPECT_EQ(Moves(w), "手数 あなた 0・コンピュータ 0");
  w.close();
}

// Every way a game ends has its own words, and none is left to the catch-all.
TEST(StatusBar, SaysHowEachEndEnded) {
  QStringList seen;
  for (int r = static_cast<int>(EndRule::Draw); r <= static_cast<int>(EndRule::StallDraw); ++r) {
    const QString text = EndText(static_cast<EndRule>(r));
    EXPECT_TRUE(text.startsWith(QStringLiteral("ゲーム終了："))) << text.toStdString();
    EXPECT_FALSE(seen.contains(text)) << text.toStdString();
    seen << text;
  }
  GameState s;
  s.GameOver = true;
  s.PlayerTurn = True;
  s.EndedBy = EndRule::ComLanded;
  EXPECT_EQ(TurnText(s).toStdString(), "ゲーム終了：あなたの負けです（敵の輸送船が上陸）");
}

// The player's pieces by type on hover, the transport too; of the
// computer's, the count alone.
TEST(StatusBar, ListsThePlayersPiecesByTypeAndNeverAComputerType) {
  struct Case {
    const char* what;
    std::vector<Long> player, computer;  // laid along rows 8 and 2
    const char* count;
    std::vector<std::pair<Long, int>> listed;
    std::vector<Long> unnamed;
  };
  const Case cases[] = {
      {"the computer's transport is not named",
       {kFleetCarrier, kSubmarine, kSubmarine},
       {kDestroyer, kMine, kMine, kTransport},
       "残り 自軍 3・敵軍 4",
       {{kFleetCarrier, 1}, {kSubmarine, 2}},
       {kDestroyer, kMine, kTransport}},
      {"the player's transport is, counted alone",
       {kFleetCarrier, kTransport},
       {kTransport, kMine},
       "残り 自軍 2・敵軍 2",
       {{kFleetCarrier, 1}, {kTransport, 1}},
       {kMine}},
  };
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& column : s.Ban) column.fill(0);
    for (std::size_t i = 0; i < c.player.size(); ++i) s.Ban[i + 1][8] = c.player[i];
    for (std::size_t i = 0; i < c.computer.size(); ++i) s.Ban[i + 1][2] = ComCode(c.computer[i]);
    s.PlaceMode = False;
    w.ShowState();

    EXPECT_EQ(w.Status()->Pieces()->text().toStdString(), c.count);
    const std::string tip = w.Status()->Pieces()->toolTip().toStdString();
    for (const auto& [type, n] : c.listed)
      EXPECT_NE(tip.find(s.KomaName[static_cast<std::size_t>(type)] + " " + std::to_string(n)),
                std::string::npos)
          << tip;
    for (Long type : c.unnamed) {
      const std::string& name = s.KomaName[static_cast<std::size_t>(type)];
      ASSERT_FALSE(name.empty());
      EXPECT_EQ(tip.find(name), std::string::npos) << name << " in " << tip;
    }
    // Nothing of the bar names a type: its texts are counts only.
    const std::string all = w.Status()->Text().toStdString();
    for (Long type = 1; type <= kLastType; ++type)
      EXPECT_EQ(all.find(s.KomaName[static_cast<std::size_t>(type)]), std::string::npos) << all;
  }
}

TEST(StatusBar, AccessibilityReadsWhatTheBarSays) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  QAccessibleInterface* turn = QAccessible::queryAccessibleInterface(w.Status()->Turn());
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->text(QAccessible::Name), TurnText(w.State()));
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.Status());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), "ステータスバー");
  EXPECT_TRUE(bar->text(QAccessible::Description).contains(TurnText(w.State())));
  EXPECT_TRUE(bar->text(QAccessible::Description).contains(PiecesText(w.State())));
  w.close();
}

QString StoredStatusBarOption() {
  const QString app = QString::fromUtf8(kSettingsApp);
  QSettings store(testing::SettingsFolder() + '/' + app + '/' + app + QStringLiteral(".ini"),
                  QSettings::IniFormat);
  return store.value(QStringLiteral("View/ShowStatusBar")).toString();
}

// The view item hides and shows the bar, the window's height follows, and
// the choice is there again at the next start.
TEST(StatusBar, ViewItemHidesTheBarAndTheNextStartRemembers) {
  const int shownHeight = [] {
    MainWindow w;
    EXPECT_TRUE(w.Start());
    w.show();
    EXPECT_TRUE(w.View().statusBar);  // on by default
    EXPECT_TRUE(w.ViewAction(0)->isChecked());
    EXPECT_EQ(w.ViewAction(0)->text().toStdString(), "ステータスバー");
    const int height = w.height();
    const int width = w.width();
    w.ViewAction(0)->trigger();
    EXPECT_FALSE(w.Status()->isVisible());
    EXPECT_FALSE(w.ViewAction(0)->isChecked());
    EXPECT_EQ(w.height(), height - kStatusBarHeight);
    EXPECT_EQ(w.width(), width);
    w.close();
    return height;
  }();
  EXPECT_EQ(StoredStatusBarOption(), QStringLiteral("0"));
  {
    MainWindow w;
    ASSERT_TRUE(w.Start());
    w.show();
    EXPECT_FALSE(w.View().statusBar);
    EXPECT_FALSE(w.Status()->isVisible());
    EXPECT_FALSE(w.ViewAction(0)->isChecked());
    EXPECT_EQ(w.height(), shownHeight - kStatusBarHeight);
    w.ViewAction(0)->trigger();  // back on, for the next start and the other tests
    EXPECT_TRUE(w.Status()->isVisible());
    EXPECT_EQ(w.height(), shownHeight);
    w.close();
  }
  EXPECT_EQ(StoredStatusBarOption(), QStringLiteral("1"));
}

// Each part of the bar is wide enough for its longest text, in Japanese and
// in English: the finished placement's turn text, and three-digit counts.
TEST(StatusBar, NoPartIsCutShortInEitherLanguage) {
  for (const LanguageChoice language : {LanguageChoice::Japanese, LanguageChoice::English}) {
    SCOPED_TRACE(static_cast<int>(language));
    const Translations translations = InstallTranslations(language, QLocale(), GameDataFolders());
    MainWindow w;
    ASSERT_TRUE(w.Start());
    w.TriggerMenu(MenuId::File, kMenuFileRandom);
    w.show();
    w.Status()->Moves()->setText(
        QCoreApplication::translate("StatusBar", "手数 あなた %1・コンピュータ %2")
            .arg(100)
            .arg(100));
    QApplication::processEvents();  // lays the window out
    for (const QLabel* part : {w.Status()->Turn(), w.Status()->Moves(), w.Status()->Pieces()}) {
      const int needed = part->fontMetrics().horizontalAdvance(part->text());
      EXPECT_LE(needed, part->contentsRect().width()) << part->text().toStdString();
    }
    w.close();
  }
}

}  // namespace
}  // namespace velmora
