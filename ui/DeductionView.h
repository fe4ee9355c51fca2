#pragma once
// The view of what the player can tell of the enemy's pieces (表示 → 敵の
// こまの推測): over an enemy piece a tooltip lists the types it may still
// be, each with how many pieces of that type are not yet pinned down; a
// piece with one type left shows it as a note does, unless the player has
// noted it; and the board's accessible text reads the same list. Only the
// deductions are read, never a computer piece's code.
#include <QPainter>
#include <QString>

#include "game/GameState.h"

namespace velmora {

// "主力戦艦(2) / 重巡洋艦(3)", in the order of the types; a type that is all
// that is left reads "主力戦艦(確定)". Empty where no enemy piece stands.
QString PossibleTypes(const GameState& s, Long x, Long y);
// The tooltip over (x, y): a heading, then the list a few types a line.
QString DeductionTip(const GameState& s, Long x, Long y);
// The one type left for the enemy piece on (x, y); 0 while more are possible.
Integer DeducedType(const GameState& s, Long x, Long y);
// The band of each enemy piece with one type left and no note of the player's.
void DrawDeductions(QPainter& painter, const GameState& s);

}  // namespace velmora
