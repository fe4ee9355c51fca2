// The record menu in the window: an ended game is kept by itself, 待った
// takes back the player's move and the reply, a game closed in the middle
// is kept and resumed in a new window, and the replay window steps through
// a kept game by buttons, keys and its own timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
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
#include "ui/MainWindow.h"
#include "ui/RecordStore.h"
#include "ui/ReplayWindow.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

void Click(MainWindow& w, Long x, Long y) {
  const QPointF at((x - 1) * 40 + 11, (y - 1) * 40 + 11);
  QMouseEvent press(QEvent::MouseButtonPress, at, w.Board()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.Board(), &press);
}

// A short game: the player's transport two steps from the enemy's home row
// and a destroyer at home; the computer has one destroyer. Every move
// advances.
void SetUpShortGame(MainWindow& w, const QString& records) {
  ASSERT_TRUE(w.Start());
  w.SetRecordsFolder(records);
  GameState& s = w.State();
  s.Ban = BoardArray{};
  s.Ban[6][3] = kTransport;
  s.Ban[2][9] = kDestroyer;
  s.Ban[10][3] = ComCode(kDestroyer);
  s.KomaMove.fill(1);
  for (auto& row : s.Kekka) row.fill(3);
  s.PlaceMode = False;
  s.PlayerTurn = True;
  s.ComTurn = False;
  BeginRecord(s, w.Platform());  // as a game start does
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
  SetUpShortGame(w, records.path());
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
    SetUpShortGame(w, records.path());
    MoveAndWaitForReply(w, 6, 3, 6, 2);
    closed = w.State();
    w.close();
  }
  QStringList kept = RecordStore(records.path()).Kept();
  ASSERT_EQ(kept.size(), 1);
  ASSERT_TRUE(Read(kept.back()).resumable);

  MainWindow w;
  ASSERT_TRUE(w.Start());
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

// A game kept in the middle whose side to move cannot move (the computer
// with only a mine, as a file loaded before could leave it) ends as it is
// resumed, and its record is kept ended.
TEST(RecordWindow, AResumedGameWhoseSideToMoveCannotMoveEnds) {
  QTemporaryDir records;
  {
    MainWindow w;
    SetUpShortGame(w, records.path());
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
  EXPECT_EQ(text, "相手の動かす駒が無くなりました。");
  EXPECT_EQ(w.State().PlaceMode, True);
  EXPECT_EQ(w.State().ComTurn, False);
  const QStringList kept = RecordStore(records.path()).Kept();
  ASSERT_EQ(kept.size(), 2);
  EXPECT_EQ(Read(kept.back()).record.end, EndRule::ComStuck);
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

}  // namespace
}  // namespace velmora
