/*
 * Turns a game record into a row of frames, the start and then the position after each move, and
 * shows one at a time. ShowRecord and Offer first store the state and pictures, then reach Play,
 * which builds the frames and the move list. Buttons, keys, list rows and timer ticks change the
 * step through GoTo, which keeps step_ within the frames and has Draw render the board. Playing
 * only means that pace_ is running.
 */
#include "ui/ReplayWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/DataPaths.h"
#include "game/HeadlessPlatform.h"
#include "game/RecordFile.h"
#include "platform/PictureLoader.h"
#include "ui/CoreTexts.h"
#include "ui/Language.h"
#include "ui/NoteMenu.h"
#include "ui/PlaceBeside.h"
#include "ui/QtPlatform.h"
#include "ui/RecordStore.h"
#include "ui/SurfaceView.h"
#include "ui/ViewMenu.h"

namespace velmora {
namespace {

// The texts of this file, in their own context, where lupdate finds them.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ReplayWindow)
};

// The paces offered, in milliseconds a move.
constexpr int kPaces[] = {250, 500, 1000, 2000};
// An index into kPaces, not a time: 2 picks 1000 ms. The combo box row and the timer's first
// interval both come from it, so they agree.
constexpr int kDefaultPace = 2;

QString MoveText(int n, const RecordedMove& m) {
  const QString side = m.com ? Texts::tr("敵軍") : Texts::tr("自軍");
  return QStringLiteral("%1. %2 (%3,%4) → (%5,%6)")
      .arg(n)
      .arg(side)
      .arg(m.sx)
      .arg(m.sy)
      .arg(m.dx)
      .arg(m.dy);
}

}  // namespace

ReplayWindow::ReplayWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(Texts::tr("ゲームの再生"));
  PlaceBesideOwnerWhenFirstShown(this);
  board_ = new SurfaceView(kBoardPixels, kBoardPixels, this);
  // Runs when the board paints, so it reads shown_ and revealed_ as they are then; the notes give
  // way once the pieces are revealed.
  board_->SetOverlay([this](QPainter& painter) {
    if (!revealed_) DrawNotes(painter, shown_);
  });
  // The board and the controls refuse the focus so that keys reach keyPressEvent; a focused list
  // or combo box would take the arrows for itself.
  board_->setFocusPolicy(Qt::NoFocus);
  moves_ = new QListWidget(this);
  moves_->setFocusPolicy(Qt::NoFocus);
  moves_->setFixedWidth(240);
  entry_ = new QPlainTextEdit(this);
  entry_->setReadOnly(true);
  entry_->setFocusPolicy(Qt::NoFocus);
  entry_->setFixedHeight(120);
  status_ = new QLabel(this);
  choices_ = new QComboBox(this);
  choices_->setFocusPolicy(Qt::NoFocus);
  choices_->setAccessibleName(Texts::tr("再生するゲーム"));
  choices_->hide();
  connect(choices_, &QComboBox::currentIndexChanged, this, [this](int i) { Choose(i); });

  auto button = [this](const QString& caption, void (ReplayWindow::*act)()) {
    auto* b = new QPushButton(caption, this);
    b->setFocusPolicy(Qt::NoFocus);
    // Stepping by hand stops play first, or the next tick would move on from the step just chosen.
    connect(b, &QPushButton::clicked, this, [this, act] {
      SetPlaying(false);
      (this->*act)();
    });
    return b;
  };
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button(Texts::tr("最初"), &ReplayWindow::First));
  buttons->addWidget(button(Texts::tr("戻る"), &ReplayWindow::Back));
  buttons->addWidget(button(Texts::tr("進む"), &ReplayWindow::Forward));
  buttons->addWidget(button(Texts::tr("最後"), &ReplayWindow::Last));
  play_ = new QPushButton(Texts::tr("再生"), this);
  play_->setFocusPolicy(Qt::NoFocus);
  connect(play_, &QPushButton::clicked, this, [this] { SetPlaying(!Playing()); });
  buttons->addWidget(play_);
  paceChoice_ = new QComboBox(this);
  paceChoice_->setFocusPolicy(Qt::NoFocus);
  for (const int ms : kPaces)
    paceChoice_->addItem(Texts::tr("1手 %1 秒").arg(static_cast<double>(ms) / 1000.0), ms);
  // Set before the connection below, so the slot does not run for it; the constructor sets the
  // timer's first interval itself.
  paceChoice_->setCurrentIndex(kDefaultPace);
  connect(paceChoice_, &QComboBox::currentIndexChanged, this,
          [this] { pace_.setInterval(paceChoice_->currentData().toInt()); });
  buttons->addWidget(paceChoice_);
  reveal_ = new QCheckBox(Texts::tr("敵のこまを表示"), this);
  reveal_->setFocusPolicy(Qt::NoFocus);
  connect(reveal_, &QCheckBox::toggled, this, &ReplayWindow::SetRevealed);
  buttons->addWidget(reveal_);

  auto* left = new QVBoxLayout;
  left->addWidget(board_);
  left->addLayout(buttons);
  left->addWidget(status_);
  auto* right = new QVBoxLayout;
  right->addWidget(choices_);
  right->addWidget(moves_);
  right->addWidget(entry_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Skips -1, sent when the list is cleared, and the row GoTo has just set itself. A click does
  // not stop the timer, so play goes on from that row.
  connect(moves_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != step_) GoTo(row);
  });
  pace_.setInterval(kPaces[kDefaultPace]);
  // Tests after stepping, so play stops on the last move itself: with 3 moves, the tick from step
  // 2 to 3 ends it.
  connect(&pace_, &QTimer::timeout, this, [this] {
    Forward();
    if (step_ >= Steps()) SetPlaying(false);
  });
}

void ReplayWindow::TakePictures(const GameState& base, const BoardSurfaces& pictures) {
  SetPlaying(false);
  table_ = base;
  surfaces_.BanBmp = pictures.BanBmp;
  surfaces_.KomaBmp = pictures.KomaBmp;
  surfaces_.RevealBmp = pictures.RevealBmp;
  // Without a reveal sheet from the caller, the one for the language in use is tried; if that
  // fails too, the surface stays empty and the reason is dropped.
  if (surfaces_.RevealBmp.Width() == 0) {
    std::string why;
    Surface sheet;
    if (LoadPictureFile(
            ResolveDataPath(InLanguage(kRevealSheet, LanguageInUse()), GameDataFolders()), sheet,
            why))
      surfaces_.RevealBmp = std::move(sheet);
  }
}

void ReplayWindow::ShowRecord(const GameRecord& record, const GameState& base,
                              const BoardSurfaces& pictures) {
  // Must come before Play, which replays on table_.
  TakePictures(base, pictures);
  offered_.clear();
  {
    const QSignalBlocker quiet(choices_);
    choices_->clear();
  }
  choices_->hide();
  Play(record);
}

void ReplayWindow::Offer(std::vector<ReplayChoice> choices, const GameState& base,
                         const BoardSurfaces& pictures) {
  TakePictures(base, pictures);
  offered_ = std::move(choices);
  {
    // The first item added becomes current and would signal Choose at once, replaying the game
    // before the direct call below does it again.
    const QSignalBlocker quiet(choices_);
    choices_->clear();
    for (const ReplayChoice& c : offered_) choices_->addItem(c.caption);
  }
  choices_->setVisible(!offered_.empty());
  Choose(0);
}

// A kept game is read when it is chosen, not all of them when offered.
void ReplayWindow::Choose(int choice) {
  // Also turns away the -1 a combo box reports when it has no current item.
  if (choice < 0 || static_cast<std::size_t>(choice) >= offered_.size()) return;
  if (choices_->currentIndex() != choice) {
    const QSignalBlocker quiet(choices_);
    choices_->setCurrentIndex(choice);
  }
  SetPlaying(false);
  const ReplayChoice& c = offered_[static_cast<std::size_t>(choice)];
  if (c.path.isEmpty()) {
    Play(c.record);
    return;
  }
  std::string text, why;
  QString fileWhy;
  SavedGame saved;
  // An unreadable file and a text that is no saved game both leave their reason in why and fall
  // through to the empty board.
  if (!ReadRecordFile(c.path, text, fileWhy)) why = fileWhy.toStdString();
  else if (ReadSavedGame(text, saved, why)) {
    Play(saved.record);
    return;
  }
  // An empty sea, and why.
  Play(GameRecord{});
  // Set after Play, which clears broken_ and writes a status of its own.
  broken_ = why;
  status_->setText(Texts::tr("記録を読めません: %1").arg(QString::fromStdString(why)));
}

void ReplayWindow::Play(const GameRecord& record) {
  SetPlaying(false);
  const GameState& base = table_;
  base_ = ReplayStart(record, base);
  HeadlessPlatform quiet;
  // Emptied first, because a text found here after ReplayFrames means the replay failed.
  broken_.clear();
  frames_ = ReplayFrames(record, base, quiet, broken_);
  recorded_ = record.moves;
  moves_->clear();
  moves_->addItem(Texts::tr("開始"));
  // Counts frames, not moves, so a replay that yields fewer frames lists only the moves it
  // reached. Frame i follows move i, which is recorded_[i - 1].
  for (int i = 1; i <= Steps(); ++i) {
    moves_->addItem(MoveText(i, recorded_[static_cast<std::size_t>(i - 1)]));
    moves_->item(i)->setToolTip(
        DisplayText(TranslateLog(frames_[static_cast<std::size_t>(i)].entry)).trimmed());
  }
  QString end = record.Ended() ? QString::fromStdString(TranslateCoreText(record.endTitle) + " " +
                                                        TranslateCoreText(record.endText))
                                     .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                               : Texts::tr("(終わっていないゲーム)");
  if (record.takeBacks > 0) end += Texts::tr("  待った %1 回").arg(record.takeBacks);
  // A failure replaces the result and the take-back count instead of joining them.
  if (!broken_.empty())
    end = Texts::tr("記録を再生できません: %1")
              .arg(QString::fromStdString(TranslateCoreText(broken_)));
  status_->setText(end);
  // No real step is -1, so GoTo(0) cannot take the new game for the step already shown and return
  // without drawing.
  step_ = -1;
  GoTo(0);
}

void ReplayWindow::GoTo(int step) {
  if (frames_.empty()) return;
  // Lets Back and Forward overshoot: after 5 moves, Forward asks for 6, gets 5 and returns below
  // as no change.
  step = std::clamp(step, 0, Steps());
  if (step == step_) return;
  // Set before the list's row, whose signal compares the row with step_ and would otherwise call
  // GoTo again.
  step_ = step;
  moves_->setCurrentRow(step_);
  entry_->setPlainText(DisplayText(TranslateLog(frames_[static_cast<std::size_t>(step_)].entry)));
  Draw();
}

void ReplayWindow::SetPlaying(bool on) {
  // Play pressed at the end starts over from the beginning.
  if (on && step_ >= Steps()) GoTo(0);
  if (on) pace_.start();
  else pace_.stop();
  play_->setText(on ? Texts::tr("停止") : Texts::tr("再生"));
}

void ReplayWindow::SetRevealed(bool on) {
  revealed_ = on;
  // setChecked comes back here through toggled, but by then the box matches, so it goes no deeper.
  if (reveal_->isChecked() != on) reveal_->setChecked(on);
  Draw();
}

void ReplayWindow::Draw() {
  if (frames_.empty()) return;
  const ReplayFrame& f = frames_[static_cast<std::size_t>(step_)];
  // Starts from base_ each time, so nothing set for another step lingers; at step 0 LastX and
  // LastY stay as base_ has them.
  shown_ = base_;
  shown_.Ban = f.ban;
  shown_.Notes = f.notes;
  // The position alone: no cursor, no selection, no banner of a turn. The
  // renderer shows the computer's types only for a game over.
  shown_.CurX = shown_.CurY = 0;
  shown_.Selected = False;
  shown_.ComTurn = False;
  shown_.PlaceMode = False;
  shown_.GameOver = revealed_;
  if (step_ > 0) {
    const RecordedMove& m = recorded_[static_cast<std::size_t>(step_ - 1)];
    shown_.LastX = m.dx;
    shown_.LastY = m.dy;
  }
  WriteBan(shown_, surfaces_);
  board_->Show(surfaces_.BanFR);
}

void ReplayWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: SetPlaying(false), Back(); break;
    case Qt::Key_Right:
    case Qt::Key_Down: SetPlaying(false), Forward(); break;
    case Qt::Key_Home: SetPlaying(false), First(); break;
    case Qt::Key_End: SetPlaying(false), Last(); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: SetPlaying(!Playing()); break;
    case Qt::Key_Escape: close(); break;
    // Returns before the accept below, leaving it to QWidget whether the key is passed on.
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void ReplayWindow::hideEvent(QHideEvent* event) {
  // Closing hides the window as well, so Escape also ends play and no tick steps an unseen board.
  SetPlaying(false);
  QWidget::hideEvent(event);
}

}  // namespace velmora
