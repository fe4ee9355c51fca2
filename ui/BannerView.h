#pragma once
// The thinking banner as the window shows it: the board under its strip
// shows through, so that a piece just moved into a channel stays in sight
// while the computer thinks. The drawn board keeps the banner whole.
#include <QPainter>

#include "game/GameState.h"
#include "ui/BoardRenderer.h"

namespace velmora {

// How much of the board shows through the banner.
inline constexpr double kBoardThroughBanner = 0.45;

void DrawUnderBanner(QPainter& painter, const GameState& s, const BoardSurfaces& g);

}  // namespace velmora
