#pragma once
// The status bar under the board and the log: whose turn it is (or how many
// pieces are left to place, or how the game ended), the moves each side has
// made in this game, and the pieces each side has left. The player's pieces
// are listed by type on hover; of the computer's only the count shows,
// never a type. Everything it says is read from the state.
#include <QStatusBar>
#include <QString>

#include "game/EndRules.h"
#include "game/GameState.h"

class QGridLayout;
class QLabel;

namespace velmora {

// One line of the bar has a height of its own, so that the window is as
// tall with any text; the screen check knows it too.
constexpr int kStatusBarHeight = 24;
// How long a notice stays: long enough to read a reason, then the turn again.
constexpr int kNoticeMillis = 4000;

// The pieces left in the stock to place.
int PiecesToPlace(const GameState& s);
// The texts of the bar, each from the state alone.
QString TurnText(const GameState& s);
// "ゲーム終了：" with the end box's title and what ended the game, as the
// table of ends says it.
QString EndText(EndRule rule);
QString MovesText(const GameState& s);
QString PiecesText(const GameState& s);
// The player's pieces on the board by type, one line each; no computer type.
QString PlayerPiecesTip(const GameState& s);

class GameStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit GameStatusBar(QWidget* parent = nullptr);

  // Shows the state; a text that has not changed is left as it is.
  void Show(const GameState& s);

  // Lays the three parts out for a bar this wide: on one line when the
  // longest text each can say fits beside the others', else the turn on a
  // line of its own above the other two. The bar's height follows.
  void FitWidth(int width);
  int Lines() const { return lines_; }

  // A short notice in place of the three parts, for kNoticeMillis.
  void Notice(const QString& text);

  QLabel* Turn() const { return turn_; }
  QLabel* Moves() const { return moves_; }
  QLabel* Pieces() const { return pieces_; }
  // Everything the bar says (a notice while it stands), as accessibility
  // reads it.
  QString Text() const;

 private:
  QGridLayout* grid_ = nullptr;
  QLabel* turn_ = nullptr;
  QLabel* moves_ = nullptr;
  QLabel* pieces_ = nullptr;
  int lines_ = 1;
};

}  // namespace velmora
