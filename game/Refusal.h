#pragma once
// Why a click on a cell was refused, where the game can tell: the player who
// turned the box off and hears of a misclick in the status bar reads the
// reason beside the box's own text.
#include "game/GameState.h"

namespace velmora {

enum class Refusal {
  Unknown,           // nothing the game can name (off the sea)
  Occupied,          // one of the player's own pieces stands there
  HomeRow,           // a ship other than a transport into a home row
  Island,            // a ship onto the island, away from the channels
  OutOfReach,        // beyond the piece's range, or its way is blocked
  SetUpHomeRow,      // nothing is set up on a home row
  OutsideSetUpRows,  // set-up is only in the player's own four rows
  ChannelFront,      // nor in front of a channel
};

// Why the selected piece (or stock piece) may not go to (x, y), a cell it
// has no mark on.
Refusal WhyRefused(const GameState& s, Long x, Long y);

// The reason as the player reads it; empty for Unknown.
const char* RefusalText(Refusal why);

}  // namespace velmora
