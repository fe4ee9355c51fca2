// The main window's record menu: every game kept without asking, saved and
// opened where the player likes, replayed, resumed after the program was
// closed in the middle, and take-backs.
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "game/GameSummary.h"
#include "game/MenuTable.h"
#include "game/Record.h"
#include "game/RecordFile.h"
#include "game/TakeBack.h"
#include "setup/BeginGame.h"
#include "setup/Placement.h"
#include "ui/MainWindow.h"
#include "ui/RecordStore.h"
#include "ui/ReplayWindow.h"
#include "ui/SettingsMenu.h"
#include "ui/StatisticsStore.h"
#include "ui/StatisticsWindow.h"

namespace velmora {
namespace {

// The texts of this file, in the record menu's context, where lupdate finds them.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(RecordMenu)
};
std::string Text(const QString& text) { return text.toStdString(); }

}  // namespace

void MainWindow::FollowRecord() {
  KeepTurn(state_);
  RecordAction(RecordItem::TakeBack)->setEnabled(!inHandler_ && MayTakeBack(state_));
}

// After every handler, once for every game that ended in it, however it
// ended: its record is kept first and only then counted, so that a game in
// the statistics always has its record. Each record begun has a serial of
// its own; a flag would miss a game that ends at its first move right after
// another.
void MainWindow::KeepEndedGame() {
  const GameRecord& record = state_.Record;
  if (!record.Ended() || record.serial == keptGame_) return;
  keptGame_ = record.serial;
  QString why;
  keptOnDisk_ = !RecordStore(recordsFolder_).Keep(WriteSavedGame(state_, {}), why).isEmpty();
  if (!keptOnDisk_) {
    // Told, not lost silently; a game without its record is not counted.
    ShowState();
    platform_.MsgBox(Text(Texts::tr("ゲームの記録を保存できませんでした。")) + "\r\n" +
                     why.toStdString());
    return;
  }
  const std::string date = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
  if (!stats_->Add(SummaryOf(state_, date), why) && !statsWarned_) {
    statsWarned_ = true;
    ShowState();
    TellAboutStatistics(this, Texts::tr("成績を保存できませんでした。\n%1\n%2")
                                  .arg(QDir::toNativeSeparators(stats_->Path()), why));
  }
  if (statsWindow_ && statsWindow_->isVisible()) statsWindow_->ShowGames(stats_->Games());
}

void MainWindow::KeepRecordOnClose() {
  // A move at work (its box open) leaves no whole state to go on from.
  if (closing_ || !GameInProgress(state_) || state_.MoveInProgress != 0) return;
  QString why;
  if (RecordStore(recordsFolder_)
          .Keep(WriteSavedGame(state_, platform_.RandomState()), why)
          .isEmpty())
    platform_.MsgBox(Text(Texts::tr("中断したゲームを保存できませんでした。")) + "\r\n" +
                     why.toStdString());
}

bool MainWindow::LoadSavedGame(const QString& path, SavedGame& saved) {
  std::string text, why;
  QString fileWhy;
  if (!ReadRecordFile(path, text, fileWhy)) {
    platform_.MsgBox(Text(Texts::tr("ゲームの記録を読めません。")) + "\r\n" +
                     fileWhy.toStdString());
    return false;
  }
  if (!ReadSavedGame(text, saved, why)) {
    platform_.MsgBox(Text(Texts::tr("ゲームの記録を読めません。")) + "\r\n" + why);
    return false;
  }
  return true;
}

void MainWindow::SaveGameRecord() {
  RunGuarded([&] {
    if (!state_.Record.begun) {
      platform_.MsgBox(Text(Texts::tr("保存するゲームがありません。")));
      return;
    }
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    recordDialog_.SetDialogFile((QStringLiteral("velmora-") + name).toStdString() + kRecordSuffix);
    const std::string path = recordDialog_.ShowSaveDialog();
    if (path.empty()) return;
    QString why;
    if (!WriteRecordFile(QString::fromStdString(path),
                         WriteSavedGame(state_, platform_.RandomState()), why))
      platform_.MsgBox(Text(Texts::tr("ゲームを保存できませんでした。")) + "\r\n" +
                       why.toStdString());
  });
}

void MainWindow::OpenGameRecord() {
  RunGuarded([&] {
    // The kept records are where a record is looked for first.
    QDir().mkpath(recordsFolder_);
    recordDialog_.SetDialogFile((recordsFolder_ + QLatin1Char('/')).toStdString());
    const std::string path = recordDialog_.ShowOpenDialog();
    if (path.empty()) return;
    SavedGame saved;
    if (!LoadSavedGame(QString::fromStdString(path), saved)) return;
    if (saved.resumable &&
        platform_.MsgBox(Text(Texts::tr("このゲームは終わっていません。続きから再開しますか？")),
                         Buttons::YesNo) == Answer::Yes) {
      Resume(saved);
      return;
    }
    OpenReplay(saved.record);
  });
}

// Offers the game of this run that is not among the kept ones (one in
// play), then every kept record, newest first, from this run or before.
void MainWindow::ReplayThisGame() {
  RunGuarded([&] {
    std::vector<ReplayChoice> choices;
    const GameRecord& record = state_.Record;
    if (record.begun && !(record.Ended() && record.serial == keptGame_ && keptOnDisk_))
      choices.push_back({Texts::tr("このゲーム"), {}, record});
    const QStringList kept = RecordStore(recordsFolder_).Kept();
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
      choices.push_back({RecordStore::CaptionOf(*it), *it, {}});
    if (choices.empty()) {
      platform_.MsgBox(Text(Texts::tr("再生するゲームがありません。")));
      return;
    }
    if (!replayWindow_) replayWindow_ = new ReplayWindow(this);
    replayWindow_->Offer(std::move(choices), state_, surfaces_);
    replayWindow_->show();
    replayWindow_->raise();
    replayWindow_->activateWindow();
  });
}

void MainWindow::OpenReplay(const GameRecord& record) {
  if (!replayWindow_) replayWindow_ = new ReplayWindow(this);
  replayWindow_->ShowRecord(record, state_, surfaces_);
  replayWindow_->show();
  replayWindow_->raise();
  replayWindow_->activateWindow();
}

void MainWindow::ResumeInterruptedGame() {
  RunGuarded([&] {
    const QStringList kept = RecordStore(recordsFolder_).Kept();
    SavedGame saved;
    // The game closed in the middle is the last one kept, while unfinished.
    if (kept.isEmpty()) {
      platform_.MsgBox(Text(Texts::tr("中断したゲームはありません。")));
      return;
    }
    if (!LoadSavedGame(kept.back(), saved)) return;
    if (!saved.resumable) {
      platform_.MsgBox(Text(Texts::tr("中断したゲームはありません。")));
      return;
    }
    Resume(saved);
  });
}

// Runs inside a handler.
void MainWindow::Resume(const SavedGame& saved) {
  // The tables decide, not the file: the shipped Japanese and English data
  // files go on with each other's games.
  const std::string why = TablesDiffer(saved.record, state_);
  if (!why.empty()) {
    platform_.MsgBox(
        Text(Texts::tr("このゲームは別のデータファイルで遊ばれたため、再開できません。")) + "\r\n" +
        why + "\r\n(" + saved.record.dataName + ")");
    return;
  }
  if (GameInProgress(state_) &&
      platform_.MsgBox(Text(Texts::tr("いまのゲームをやめて、中断したゲームを再開しますか？")),
                       Buttons::YesNo) != Answer::Yes)
    return;
  platform_.SetRandomState(saved.draws);
  platform_.ClearStock();
  BeginGame(state_, platform_, {.from = BeginFrom::Resume, .saved = &saved});
  // The menus, the stock and the log follow the state in ShowState; the
  // options' width and table are set here.
  SetOuterWidthTwips(state_.LogColumn ? kWideWidthTwips : kNarrowWidthTwips);
  SetResultTableVisible(state_.ResultTableOn);
  platform_.WriteBan(state_);
}

void MainWindow::TakeBackMove() {
  RunGuarded([&] {
    if (!TakeBack(state_)) return;
    platform_.WriteBan(state_);
    platform_.WriteWL(state_, 0);
  });
}

}  // namespace velmora
