#pragma once
// The last ended game's final position in a window of its own: the board as
// it stood behind the result box, and the whole battle log of that game.
// It keeps its own copy, so the game going on in the main window leaves it
// alone until the next game ends.
#include <QWidget>

#include "game/GameState.h"
#include "ui/BoardRenderer.h"

class QPlainTextEdit;

namespace velmora {

class SurfaceView;

class FinalPositionWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FinalPositionWindow(QWidget* owner);

  // Draws the ended game over the given pictures (the main window's, the
  // reveal sheet among them); with the reveal on and no sheet that can show
  // the types, the computer's pieces show their names.
  void ShowGame(const GameState& final, const BoardSurfaces& pictures, bool revealOn);

  SurfaceView* Board() const { return board_; }
  QPlainTextEdit* Log() const { return log_; }

 private:
  BoardSurfaces surfaces_;
  GameState shown_;  // the position drawn, for the names over it
  bool names_ = false;
  SurfaceView* board_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
};

}  // namespace velmora
