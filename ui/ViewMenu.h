#pragma once
// The view menu 表示(&V), after the settings menu: how the window shows the
// game, never what the game is. Each item is one entry of a table: its
// caption, the option it switches and the settings key that keeps it from
// one start to the next.
#include <span>

#include "game/Platform.h"
#include "ui/ConfigStore.h"

namespace velmora {

// The options of the view menu, as the window uses them.
struct ViewOptions {
  bool statusBar = true;        // the status bar under the board and the log
  bool revealAtEnd = true;      // the computer's pieces show their types behind the end box
  bool deductions = false;      // what the player can tell of each enemy piece
  bool battleOdds = true;       // the odds of attacking each enemy piece in reach
  bool coordinates = false;     // the columns and rows numbered around the board
  bool misclickNotice = false;  // a refused click told in the status bar, not in a box
  // Off until chosen: a game that suddenly sounds in a quiet room surprises.
  bool sound = false;
  bool showMoves = true;  // a move slides and a battle flashes its result
};

struct ViewItemDef {
  const char* caption;  // the source text for QCoreApplication::translate("ViewMenu", ...)
  const char* key;      // its settings key in kViewSection
  bool ViewOptions::*option;
};

inline constexpr const char* kViewContext = "ViewMenu";
extern const char* const kViewMenuCaption;  // "表示(&V)"
// The view options live in a group of their own in the game's settings store.
inline constexpr const char* kViewSection = "View";

// The sheet whose computer row shows the types, drawn for the reveal.
inline constexpr const char* kRevealSheet = "dbgkoma-open.bmp";

std::span<const ViewItemDef> ViewItems();

// Every option from the store; one that was never saved (or reads as
// neither "1" nor "0") keeps its default.
ViewOptions LoadViewOptions(Platform& p);
void SaveViewOption(ConfigStore& store, const ViewOptions& options, const ViewItemDef& item);

}  // namespace velmora
