#pragma once
// The player's notes on the computer's pieces: the small menu that sets one
// and their drawing over the board.
#include <QMenu>
#include <QPainter>
#include <functional>

#include "game/GameState.h"

namespace velmora {

// The fleet's types, each with its count, then one item that clears the
// note; choose gets the chosen type, 0 for clearing.
QMenu* BuildNoteMenu(const GameState& s, QWidget* parent,
                     const std::function<void(Integer)>& choose);

// Each noted computer piece shows the first two characters of its noted
// type's name, small, over its top edge. The painter's origin is the board's.
void DrawNotes(QPainter& painter, const GameState& s);

}  // namespace velmora
