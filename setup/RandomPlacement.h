#pragma once
// Placing the rest of the stock at random into rows 7..10: the menu's plain
// random placement, and the thoughtful one that keeps the mines and the
// transports behind the front row.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

// Every piece of the stock, in stock order, on a free set-up cell drawn at
// random. A piece finds no cell when every set-up cell is taken (a file
// loaded while pieces were still in the stock); it then stays in the stock,
// and the pieces left are moved up to the front so that the stock keeps no
// gaps. Ends the placing stage.
void RandomPlacement(GameState& s, Platform& p);

// The same, but a mine or a transport goes behind the front row (row 7,
// the row facing the enemy): a mine there walls in the own fleet, and a
// transport there is the first thing the enemy meets. They are placed
// first, so that the others cannot take their cells; only when the player's
// own pieces fill rows 8..10 does one go into the front row.
void ThoughtfulPlacement(GameState& s, Platform& p);

// Whether a type belongs behind the front row in a thoughtful placement.
constexpr bool KeptBehindFrontRow(Long type) { return type == kMine || type == kTransport; }

}  // namespace velmora
