// The record menu in the window: an ended game is kept by itself, 待った
// takes back the player's move and the reply, a game closed in the middle
// is kept and resumed in a new window, and the replay window steps through
// a kept game by buttons, keys and its own timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "game/MenuTable.h"
#include "game/Record.h"
#include "game/RecordFile.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/FileDialogs.h"
#include "ui/MainWindow.h"
#include "ui/RecordStore.h"
#include "ui/ReplayWindow.h"
#include "ui/StatisticsStore.h"
#include "ui/StatisticsWindow.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

void Click(MainWindow& w, Long x, Long y) {
  const QPointF at((x - 1) * 40 + 11, (y - 1) * 40 + 11);
  QMouseEvent press(QEvent::MouseButtonPress, at, w.Board()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.Board(), &press);
}

// The player's move, then the computer's reply by its own timer.
void MoveAndWaitForReply(MainWindow& w, Long sx, Long sy, Long dx, Long dy) {
  Click(w, sx, sy);
  ASSERT_EQ(w.State().Selected, True);
  Click(w, dx, dy);
  ASSERT_EQ(w.State().ComTurn, True);
  ASSERT_TRUE(testing::PumpUntil([&] { return w.State().PlayerTurn == True; }, 5000));
}

// The last move: the transport lands, and the end box is closed.
void Land(MainWindow& w) {
  Click(w, 6, 2);
  ASSERT_TRUE(testing::WithModal([&] { Click(w, 6, 1); }, [](QWidget* box) { box->close(); }));
  ASSERT_EQ(w.State().PlaceMode, True);
}

SavedGame Read(const QString& path) {
  std::string text, why;
  QString fileWhy;
  SavedGame saved;
  EXPECT_TRUE(ReadRecordFile(path, text, fileWhy)) << fileWhy.toStdString();
  EXPECT_TRUE(ReadSavedGame(text, saved, why)) << why;
  return saved;
}

TEST(RecordWindow, TakeBackThenAnEndedGameIsKeptAndReplays) {
  QTemporaryDir records;
  MainWindow w;
  testing::SetUpShortGame(w, records.path());
  QAction* takeBack = w.RecordAction(RecordItem::TakeBack);
  EXPECT_EQ(takeBack->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  const BoardArray start = w.State().Ban;

  MoveAndWaitForReply(w, 6, 3, 6, 2);
  ASSERT_TRUE(takeBack->isEnabled());
  takeBack->trigger();
  EXPECT_EQ(w.State().Ban, start);
  EXPECT_FALSE(takeBack->isEnabled()) << "nothing more to take back";

  MoveAndWaitForReply(w, 6, 3, 6, 2);
  const BoardArray afterFirst = w.State().Record.boardNow;
  Land(w);
  EXPECT_FALSE(takeBack->isEnabled()) << "not after the end";

  const QStringList kept = RecordStore(records.path()).Kept();
  ASSERT_EQ(kept.size(), 1);
  const SavedGame saved = Read(kept.back());
  EXPECT_FALSE(saved.resumable);
  EXPECT_EQ(saved.record.end, EndRule::PlayerLanded);
  EXPECT_EQ(saved.record.takeBacks, 1);
  ASSERT_EQ(saved.record.moves.size(), 3u);

  w.RecordAction(RecordItem::Replay)->trigger();
  ReplayWindow* r = w.Replay();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->isVisible());
  EXPECT_EQ(r->Broken(), "");
  ASSERT_EQ(r->Steps(), 3);
  EXPECT_EQ(r->Step(), 0);
  EXPECT_EQ(r->Shown().Ban, start);

  auto key = [&](Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(r, &press);
  };
  key(Qt::Key_Right);
  EXPECT_EQ(r->Step(), 1);
  EXPECT_EQ(r->Shown().Ban[6][2], kTransport);
  key(Qt::Key_Right);
  EXPECT_EQ(r->Shown().Ban, afterFirst);
  key(Qt::Key_End);
  EXPECT_EQ(r->Step(), 3);
  EXPECT_EQ(r->Shown().Ban[6][1], kTransport);
  key(Qt::Key_Left);
  EXPECT_EQ(r->Step(), 2);
  key(Qt::Key_Home);
  EXPECT_EQ(r->Step(), 0);
  EXPECT_EQ(r->Moves()->currentRow(), 0);

  EXPECT_FALSE(r->Shown().GameOver) << "as the player saw it";
  r->SetRevealed(true);
  EXPECT_TRUE(r->Shown().GameOver) << "revealed";

  r->Pace().setInterval(5);
  key(Qt::Key_Space);
  EXPECT_TRUE(r->Playing());
  EXPECT_TRUE(testing::PumpUntil([&] { return !r->Playing(); }, 3000));
  EXPECT_EQ(r->Step(), 3) << "played to the last move, and stopped there";
  r->close();
}

TEST(RecordWindow, AGameClosedInTheMiddleIsKeptAndResumedInANewWindow) {
  QTemporaryDir records;
  {
    MainWindow fresh;
    ASSERT_TRUE(fresh.Start());
    fresh.SetRecordsFolder(records.path());
    std::string text;
    ASSERT_TRUE(testing::WithModal([&] { fresh.RecordAction(RecordItem::Resume)->trigger(); },
                                   [&](QWidget* box) {
                                     text = static_cast<QMessageBox*>(box)->text().toStdString();
                                     box->close();
                                   }));
    EXPECT_EQ(text, "中断したゲームはありません。");
  }

  GameState closed;
  {
    MainWindow w;
    testing::SetUpShortGame(w, records.path());
    MoveAndWaitForReply(w, 6, 3, 6, 2);
    closed = w.State();
    w.close();
  }
  QStringList kept = RecordStore(records.path()).Kept();
  ASSERT_EQ(kept.size(), 1);
  ASSERT_TRUE(Read(kept.back()).resumable);

  MainWindow w;
  ASSERT_TRUE(w.Start());
  testing::UseShortGameTables(w.State());
  w.SetRecordsFolder(records.path());
  w.RecordAction(RecordItem::Resume)->trigger();
  const GameState& s = w.State();
  EXPECT_EQ(s.Ban, closed.Ban);
  EXPECT_EQ(s.LogText, closed.LogText);
  EXPECT_EQ(s.PlaceMode, False);
  EXPECT_EQ(s.PlayerTurn, True);
  EXPECT_EQ(s.Kekka, closed.Kekka) << "the tables it was played with";
  EXPECT_FALSE(w.Action(MenuId::Conn, kMenuConnFirst)->isEnabled());
  EXPECT_FALSE(w.Stock()->isVisibleTo(&w));

  Land(w);
  kept = RecordStore(records.path()).Kept();
  ASSERT_EQ(kept.size(), 2);
  const SavedGame ended = Read(kept.back());
  EXPECT_EQ(ended.record.end, EndRule::PlayerLanded);
  EXPECT_EQ(ended.record.moves.size(), 3u) << "the resumed game's record is the whole game";
}

// A resumed game is a game in play, whatever the window showed before: no
// start commands, the island option fixed as the game was played, no stock,
// the tall log; and the window reads all of it from the state, not from what
// it set last.
TEST(RecordWindow, AResumedGameShowsItsStageFromTheStateAlone) {
  QTemporaryDir records;
  {
    MainWindow w;
    testing::SetUpShortGame(w, records.path());
    MoveAndWaitForReply(w, 6, 3, 6, 2);
    w.close();
  }
  MainWindow w;
  ASSERT_TRUE(w.Start());
  testing::UseShortGameTables(w.State());
  w.SetRecordsFolder(records.path());
  // Back at placing, with everything a game in play does not show.
  w.TriggerMenu(MenuId::File, kMenuFileReset);
  QAction* first = w.Action(MenuId::Conn, kMenuConnFirst);
  QAction* second = w.Action(MenuId::Conn, kMenuConnSecond);
  QAction* island = w.Action(MenuId::Help, kMenuHelpIsland);
  ASSERT_TRUE(first->isEnabled() && second->isEnabled() && island->isEnabled());
  ASSERT_TRUE(w.Stock()->isVisibleTo(&w));
  ASSERT_EQ(w.Log()->height(), 159);
  // The island's rule set aside for the next game; the kept one was played with it.
  w.TriggerMenu(MenuId::Help, kMenuHelpIsland);
  ASSERT_TRUE(island->isChecked());

  w.RecordAction(RecordItem::Resume)->trigger();
  ASSERT_EQ(w.State().PlaceMode, False);
  auto expectInPlay = [&] {
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_FALSE(island->isEnabled());
    EXPECT_FALSE(w.State().IslandIgnored);
    EXPECT_FALSE(island->isChecked());
    EXPECT_FALSE(w.Stock()->isVisibleTo(&w));
    EXPECT_EQ(w.Log()->height(), 439);
  };
  expectInPlay();
  // Whatever was set on the widgets last, the state has the last word.
  w.Platform().SetMenuEnabled(MenuId::Conn, kMenuConnFirst, true);
  w.Platform().SetMenuEnabled(MenuId::Help, kMenuHelpIsland, true);
  w.Platform().SetStockVisible(true);
  w.Platform().SetLogHeight(159);
  w.ShowState();
  expectInPlay();
}

// The end code a kept record's file gives, read from its text.
long EndCodeIn(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("end ")) return line.mid(4).split(' ').front().toLong();
  return 0;
}

// The fleet is one mine, and the game starts with the player to move: it is
// lost at once, at its start; the box is closed.
void LoseAtTheFirstMove(MainWindow& w) {
  GameState& s = w.State();
  s.OkiKomaInit = {};
  s.OkiKomaInit[0] = static_cast<Integer>(kMine);
  s.Ban = BoardArray{};
  s.Ban[5][9] = kMine;
  s.KomaMove[kMine] = 0;
  ASSERT_TRUE(testing::WithModal([&] { w.TriggerMenu(MenuId::Conn, kMenuConnFirst); },
                                 [](QWidget* box) { box->close(); }));
  ASSERT_EQ(s.PlaceMode, True);
}

void WinByLanding(MainWindow& w) {
  testing::SetUpLandingInOneMove(w.State());
  testing::LeftClick(*w.Board(), 5 * 40 + 10, 1 * 40 + 10);
  ASSERT_TRUE(testing::WithModal([&] { testing::LeftClick(*w.Board(), 5 * 40 + 10, 10); },
                                 [](QWidget* box) { box->close(); }));
}

// A game begun with a destroyer that moves, left in the middle; or the same
// menu item while placing, where there is no game.
void GoBackInTheMiddle(MainWindow& w) {
  GameState& s = w.State();
  s.Ban = BoardArray{};
  s.Ban[5][9] = kDestroyer;
  s.KomaMove[kDestroyer] = 1;
  w.TriggerMenu(MenuId::Conn, kMenuConnFirst);
  ASSERT_EQ(s.PlaceMode, False);
  w.TriggerMenu(MenuId::File, kMenuFileReset);
  ASSERT_EQ(s.PlaceMode, True) << "at once, without a question";
}

void GoBackWhilePlacing(MainWindow& w) { w.TriggerMenu(MenuId::File, kMenuFileReset); }

// Games in a row in one window, however they end: each is kept once, then
// counted once; going back while placing keeps nothing.
TEST(RecordWindow, EveryGameThatEndsIsKeptAndCountedOnce) {
  QTemporaryDir records;
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.SetRecordsFolder(records.path());
  w.TriggerMenu(MenuId::File, kMenuFileEnd);  // the start commands come with the end of placing
  struct Step {
    const char* what;
    void (*act)(MainWindow&);
    EndRule kept;  // None: nothing kept
  };
  const Step steps[] = {
      {"lost at the first move", LoseAtTheFirstMove, EndRule::PlayerStuck},
      {"again", LoseAtTheFirstMove, EndRule::PlayerStuck},
      {"and again", LoseAtTheFirstMove, EndRule::PlayerStuck},
      {"won by a landing", WinByLanding, EndRule::PlayerLanded},
      {"lost at the first move after it", LoseAtTheFirstMove, EndRule::PlayerStuck},
      {"left in the middle", GoBackInTheMiddle, EndRule::Abandoned},
      {"going back while placing", GoBackWhilePlacing, EndRule::None},
      {"lost at the first move after going back", LoseAtTheFirstMove, EndRule::PlayerStuck},
  };
  int keptGames = 0;
  const std::size_t counted = w.Statistics().Games().size();
  const int abandoned =
      TallyOf(w.Statistics().Games()).byRule[static_cast<int>(EndRule::Abandoned)];
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(w);
    w.TriggerMenu(MenuId::Conn, kMenuConnMark1);  // a later handler adds nothing
    w.TriggerMenu(MenuId::Conn, kMenuConnMark1);
    if (step.kept != EndRule::None) ++keptGames;
    const QStringList kept = RecordStore(records.path()).Kept();
    ASSERT_EQ(kept.size(), keptGames);
    ASSERT_EQ(w.Statistics().Games().size(), counted + static_cast<std::size_t>(keptGames));
    if (step.kept == EndRule::None) continue;
    EXPECT_EQ(EndCodeIn(kept.back()), static_cast<long>(step.kept));
    EXPECT_EQ(w.Statistics().Games().back().rule, step.kept);
  }
  w.ShowStatistics();
  EXPECT_EQ(w.StatisticsView()->Figure("end-abandoned"), QStringLiteral("%1局").arg(abandoned + 1));
  w.close();
}

// A record that cannot be written is told of, and its game not counted:
// the statistics never count a game whose record is missing.
TEST(RecordWindow, AGameIsCountedOnlyOnceItsRecordIsWritten) {
  QTemporaryDir dir;
  QFile plain(dir.path() + QStringLiteral("/plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.SetRecordsFolder(plain.fileName() + QStringLiteral("/records"));
  const std::size_t counted = w.Statistics().Games().size();
  testing::SetUpLandingInOneMove(w.State());
  testing::LeftClick(*w.Board(), 5 * 40 + 10, 1 * 40 + 10);
  // The result box first, then the one that tells of the record.
  QString told;
  ASSERT_TRUE(testing::WithModal(
      [&] {
        EXPECT_TRUE(testing::WithModal([&] { testing::LeftClick(*w.Board(), 5 * 40 + 10, 10); },
                                       [&](QWidget* box) {
                                         told = static_cast<QMessageBox*>(box)->text();
                                         box->close();
                                       }));
      },
      [&](QWidget* box) { box->close(); }));
  EXPECT_TRUE(told.startsWith(QStringLiteral("ゲームの記録を保存できませんでした。")))
      << told.toStdString();
  EXPECT_EQ(w.Statistics().Games().size(), counted);

  // With a folder that takes it, the next game is kept and counted.
  w.SetRecordsFolder(dir.path() + QStringLiteral("/records"));
  WinByLanding(w);
  EXPECT_EQ(RecordStore(w.RecordsFolder()).Kept().size(), 1);
  EXPECT_EQ(w.Statistics().Games().size(), counted + 1);
  w.close();
}

// After a restart ゲームを再生 offers the games kept before, newest first,
// with the game in play ahead of them; ゲームを開く... looks in their folder.
TEST(RecordWindow, ReplayOffersTheKeptGamesNewestFirstAfterARestart) {
  QTemporaryDir records;
  {
    MainWindow empty;
    ASSERT_TRUE(empty.Start());
    empty.SetRecordsFolder(records.path());
    std::string text;
    ASSERT_TRUE(testing::WithModal([&] { empty.RecordAction(RecordItem::Replay)->trigger(); },
                                   [&](QWidget* box) {
                                     text = static_cast<QMessageBox*>(box)->text().toStdString();
                                     box->close();
                                   }));
    EXPECT_EQ(text, "再生するゲームがありません。");
  }
  {
    MainWindow before;
    testing::SetUpShortGame(before, records.path());
    MoveAndWaitForReply(before, 6, 3, 6, 2);
    Land(before);          // three moves
    WinByLanding(before);  // one
  }
  ASSERT_EQ(RecordStore(records.path()).Kept().size(), 2);

  MainWindow w;
  testing::SetUpShortGame(w, records.path());
  MoveAndWaitForReply(w, 6, 3, 6, 2);  // two moves of a game in play
  w.RecordAction(RecordItem::Replay)->trigger();
  ReplayWindow* r = w.Replay();
  ASSERT_NE(r, nullptr);
  QComboBox* choices = r->Choices();
  ASSERT_TRUE(choices->isVisibleTo(r));
  ASSERT_EQ(choices->count(), 3);
  EXPECT_EQ(choices->itemText(0), QStringLiteral("このゲーム"));
  const QStringList kept = RecordStore(records.path()).Kept();
  EXPECT_EQ(choices->itemText(1), RecordStore::CaptionOf(kept[1]));
  EXPECT_EQ(choices->itemText(2), RecordStore::CaptionOf(kept[0]));
  struct Case {
    int choice, steps;
  };
  for (const Case c : {Case{0, 2}, Case{1, 1}, Case{2, 3}}) {
    SCOPED_TRACE(c.choice);
    choices->setCurrentIndex(c.choice);
    EXPECT_EQ(r->Broken(), "");
    EXPECT_EQ(r->Steps(), c.steps);
  }
  r->close();

  std::string proposed;
  w.RecordDialog().SetChooser([&](FileDialogKind, const std::string& name) {
    proposed = name;
    return std::string();
  });
  w.RecordAction(RecordItem::Open)->trigger();
  const auto dialog = MakeFileDialog(FileDialogKind::Open, proposed, nullptr);
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(records.path()).canonicalPath());
  w.close();
}

// A game kept in the middle whose side to move cannot move (the computer
// with only a mine, as a file loaded before could leave it) is not resumed:
// nothing is left to wait for a move that never comes.
TEST(RecordWindow, AKeptGameWhoseSideToMoveCannotMoveIsNotResumed) {
  QTemporaryDir records;
  {
    MainWindow w;
    testing::SetUpShortGame(w, records.path());
    GameState& s = w.State();
    s.Ban[10][3] = ComCode(kMine);
    s.KomaMove[kMine] = 0;
    s.PlayerTurn = False;
    s.ComTurn = True;
    BeginRecord(s, w.Platform());  // with the mine's range
    w.close();
  }
  ASSERT_EQ(RecordStore(records.path()).Kept().size(), 1);

  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.SetRecordsFolder(records.path());
  std::string text;
  ASSERT_TRUE(testing::WithModal([&] { w.RecordAction(RecordItem::Resume)->trigger(); },
                                 [&](QWidget* box) {
                                   text = static_cast<QMessageBox*>(box)->text().toStdString();
                                   box->close();
                                 }));
  // The game had ended there: such a state is refused by its line, and the
  // window stays as it was, the computer's clock stopped.
  EXPECT_EQ(text.rfind("ゲームの記録を読めません。", 0), 0u) << text;
  EXPECT_NE(text.find("手番の側に動けるこまのある盤面"), std::string::npos) << text;
  EXPECT_EQ(w.State().PlaceMode, True);
  EXPECT_EQ(w.State().ComTurn, False);
  EXPECT_FALSE(w.State().ThinkTimerOn);
  EXPECT_EQ(RecordStore(records.path()).Kept().size(), 1);
}

TEST(RecordStore, KeepsTheNewest500AndSaysWhyItCannotKeep) {
  QTemporaryDir dir;
  const RecordStore store(dir.path() + QStringLiteral("/records"));
  QStringList written;
  QString why;
  for (int i = 0; i < RecordStore::kKept + 3; ++i) {
    written << store.Keep("game " + std::to_string(i) + "\n", why);
    ASSERT_FALSE(written.back().isEmpty()) << why.toStdString();
  }
  const QStringList kept = store.Kept();
  ASSERT_EQ(kept.size(), RecordStore::kKept);
  EXPECT_EQ(kept.front(), written[3]) << "the oldest three went";
  EXPECT_EQ(kept.back(), written.back());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(QFile::exists(written[i]));

  // A folder that cannot be made: under a plain file.
  QFile plain(dir.path() + QStringLiteral("/plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  why.clear();
  EXPECT_TRUE(RecordStore(plain.fileName() + QStringLiteral("/records")).Keep("x", why).isEmpty());
  EXPECT_FALSE(why.isEmpty());
}

// The limit never drops the newest game that can be resumed, and a new
// record is the newest by its name even when the clock stands behind the
// names kept (written while it was ahead).
TEST(RecordStore, TheNewestResumableGameAndTheNewRecordStay) {
  QTemporaryDir dir;
  const RecordStore store(dir.path() + QStringLiteral("/records"));
  std::string inPlay;
  {
    MainWindow w;
    testing::SetUpShortGame(w, dir.path() + QStringLiteral("/elsewhere"));
    MoveAndWaitForReply(w, 6, 3, 6, 2);
    inPlay = WriteSavedGame(w.State(), w.Platform().RandomState());
  }
  QString why;
  const QString resumable = store.Keep(inPlay, why);
  ASSERT_FALSE(resumable.isEmpty()) << why.toStdString();
  ASSERT_TRUE(Read(resumable).resumable);
  // Ended games from a clock years ahead, all newer by their names.
  QStringList ended;
  for (int i = 0; i < RecordStore::kKept; ++i) {
    QFile f(store.Folder() +
            QStringLiteral("/29990101-000000-%1-00.vrec").arg(i, 3, 10, QLatin1Char('0')));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ended << f.fileName();
  }
  const QString newest = store.Keep("an ended game", why);
  ASSERT_FALSE(newest.isEmpty());
  EXPECT_EQ(store.Kept().back(), newest) << "after every name kept";
  EXPECT_EQ(store.Kept().size(), RecordStore::kKept);
  EXPECT_TRUE(QFile::exists(resumable)) << "the oldest, but the newest that can be resumed";
  EXPECT_FALSE(QFile::exists(ended[0]));
  EXPECT_FALSE(QFile::exists(ended[1])) << "two ended ones went in its place";

  const QString later = store.Keep(inPlay, why);
  store.Keep("one more", why);
  EXPECT_FALSE(QFile::exists(resumable)) << "a newer one can be resumed";
  EXPECT_TRUE(QFile::exists(later));
  EXPECT_EQ(store.Kept().size(), RecordStore::kKept);
}

}  // namespace
}  // namespace velmora
