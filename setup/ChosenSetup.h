#pragma once
// A setup chosen from the player's list: a placement file, loaded as the
// placement menu loads one, after which the stock holds only what the
// setup leaves to place.
#include <string>

#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

// Loads the setup with the menu's checks and boxes. A setup of the player's
// fleet alone leaves in the stock just the pieces of the fleet it does not
// place, so that neither the stock's count nor a random placement after it
// goes beyond the fleet; when some are left, placing goes on with them.
// A file with the computer's pieces is a game's position: its game goes on
// as the menu's load leaves it. True when it was loaded.
bool LoadChosenSetup(GameState& s, Platform& p, const std::string& path);

// The stock as the fleet less the player's pieces on the board, in type
// order; OkiKomaLast as if those had been placed from a full stock.
void StockOfPiecesNotPlaced(GameState& s);

}  // namespace velmora
