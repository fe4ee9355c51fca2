#pragma once
// The reveal without its picture: when the open sheet is missing or too
// small (a folder of the player's own pictures), each computer piece of an
// ended game shows its type's short name over the enemy tile instead.
#include <QPainter>

#include "game/GameState.h"
#include "ui/BoardRenderer.h"

namespace velmora {

// The names are wanted: the game is over, the reveal is on, and the sheet
// cannot show the types.
bool RevealByNames(const GameState& s, bool revealOn, const BoardSurfaces& g);
void DrawRevealNames(QPainter& painter, const GameState& s);

}  // namespace velmora
