#pragma once
// 遊び方: the rules of the game and a table of the pieces, in a window of its
// own. The table is read from the data file in use, so that one of the
// player's own is explained as truly: each type with its picture, count,
// range and whether it flies, and in each row what that type does when it
// attacks each other type (the attacker is the row, the defender the column).
#include <QWidget>

#include "game/GameState.h"
#include "platform/Surface.h"

class QTableWidget;
class QTabWidget;
class QTextBrowser;

namespace velmora {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* owner);

  // The table from the state's tables and the sprite sheet's tiles of the
  // player's pieces.
  void ShowGame(const GameState& s, const Surface& sheet);

  QTabWidget* Pages() const { return pages_; }
  QTextBrowser* Rules() const { return rules_; }
  QTableWidget* PieceTable() const { return table_; }

  // The table's columns before the defenders'.
  enum Column { Name = 0, Count, Range, Flies, FirstDefender };

 private:
  void FitTable();

  QTabWidget* pages_ = nullptr;
  QTextBrowser* rules_ = nullptr;
  QTableWidget* table_ = nullptr;
};

}  // namespace velmora
