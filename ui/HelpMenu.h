#pragma once
// The help menu ヘルプ(&H), after the other menus: 遊び方 (F1) opens the help
// window, made on first use, with the rules and the table of the pieces
// from the data file and the sprite sheet in use.
#include "game/GameState.h"
#include "ui/BoardRenderer.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace velmora {

// `owner` keeps the window; the state and the pictures are read each time
// it opens.
QMenu* BuildHelpMenu(QMenuBar* bar, QWidget* owner, const GameState& s, const BoardSurfaces& g);

}  // namespace velmora
