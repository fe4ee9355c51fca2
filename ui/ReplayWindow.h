#pragma once
// A recorded game played again in a window of its own: the board as the
// player saw it or with the computer's pieces revealed, the list of moves
// with the log entry each one wrote, first / back / forward / last, and
// play and pause at a chosen pace on the window's own timer. The keys of
// keyboard play step it: the arrows back and forward, Home and End, Space
// or Enter to play and pause.
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "setup/Replay.h"
#include "ui/BoardRenderer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class SurfaceView;

// A game the window offers: a kept record's file, or with no path the game
// of this run that is not kept yet.
struct ReplayChoice {
  QString caption;
  QString path;
  GameRecord record;
};

class ReplayWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ReplayWindow(QWidget* owner);

  // Replays the record on `base` (the main window's state, for its
  // tables and texts) and shows its start.
  void ShowRecord(const GameRecord& record, const GameState& base, const BoardSurfaces& pictures);
  // Offers these games to choose from and replays the first.
  void Offer(std::vector<ReplayChoice> choices, const GameState& base,
             const BoardSurfaces& pictures);
  // The games offered; hidden while one record alone is shown.
  QComboBox* Choices() const { return choices_; }

  // The step shown: 0 is the start, n the position after move n.
  int Step() const { return step_; }
  int Steps() const { return static_cast<int>(frames_.size()) - 1; }
  void GoTo(int step);
  void First() { GoTo(0); }
  void Back() { GoTo(step_ - 1); }
  void Forward() { GoTo(step_ + 1); }
  void Last() { GoTo(Steps()); }
  void SetPlaying(bool on);
  bool Playing() const { return pace_.isActive(); }
  void SetRevealed(bool on);
  bool Revealed() const { return revealed_; }
  // The board drawn now, as the window shows it.
  const GameState& Shown() const { return shown_; }
  // What did not replay (a record that does not fit its moves), or empty.
  const std::string& Broken() const { return broken_; }

  SurfaceView* Board() const { return board_; }
  QListWidget* Moves() const { return moves_; }
  QPlainTextEdit* Entry() const { return entry_; }
  QLabel* Status() const { return status_; }
  QTimer& Pace() { return pace_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Draw();
  void TakePictures(const GameState& base, const BoardSurfaces& pictures);
  void Play(const GameRecord& record);
  void Choose(int choice);

  BoardSurfaces surfaces_;
  GameState table_;  // the main window's state: its tables and texts
  GameState base_;
  GameState shown_;
  std::vector<ReplayFrame> frames_;
  std::vector<RecordedMove> recorded_;
  std::string broken_;
  std::vector<ReplayChoice> offered_;
  int step_ = 0;
  bool revealed_ = false;
  SurfaceView* board_ = nullptr;
  QListWidget* moves_ = nullptr;
  QPlainTextEdit* entry_ = nullptr;
  QLabel* status_ = nullptr;
  QCheckBox* reveal_ = nullptr;
  QComboBox* paceChoice_ = nullptr;
  QComboBox* choices_ = nullptr;
  QPushButton* play_ = nullptr;
  QTimer pace_;
};

}  // namespace velmora
