#pragma once
// The status bar under the board and the log: whose turn it is (or how many
// pieces are left to place), the moves each side has made in this game, and
// the pieces each side has left. The player's pieces are listed by type on
// hover; of the computer's only the count shows, never a type.
#include <QStatusBar>
#include <QString>

#include "game/GameState.h"

class QLabel;

namespace velmora {

// The bar has a height of its own, so that the window is as tall with any
// text; the screen check knows it too.
constexpr int kStatusBarHeight = 24;

// The moves each side has made in the game at hand, counted from the turn
// changes the window sees after every handler: a move hands the turn over.
// Placement (and the return to it at a game's end) starts the count afresh.
class MoveTally {
 public:
  void Update(const GameState& s);
  int Player() const { return player_; }
  int Computer() const { return computer_; }

 private:
  enum class Turn { None, Player, Computer };
  static Turn TurnOf(const GameState& s);
  Turn last_ = Turn::None;
  int player_ = 0;
  int computer_ = 0;
};

// The pieces left in the stock to place.
int PiecesToPlace(const GameState& s);
// The texts of the bar, each from the state alone.
QString TurnText(const GameState& s);
QString MovesText(const MoveTally& tally);
QString PiecesText(const GameState& s);
// The player's pieces on the board by type, one line each; no computer type.
QString PlayerPiecesTip(const GameState& s);

class GameStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit GameStatusBar(QWidget* parent = nullptr);

  // Shows the state; a text that has not changed is left as it is.
  void Show(const GameState& s);

  QLabel* Turn() const { return turn_; }
  QLabel* Moves() const { return moves_; }
  QLabel* Pieces() const { return pieces_; }
  // Everything the bar says, as accessibility reads it.
  QString Text() const;

 private:
  QLabel* turn_ = nullptr;
  QLabel* moves_ = nullptr;
  QLabel* pieces_ = nullptr;
  MoveTally tally_;
};

}  // namespace velmora
