#pragma once
// The end of a game by its rules, tested after every board move of a game.
#include <optional>
#include <string>

#include "game/GameState.h"

namespace velmora {

// The box that announces the end of a game.
struct GameEnd {
  std::string text, title;
};

// Sums the movement ranges of both sides (MoveSumPlayer, MoveSumCom) and takes
// the first rule that holds: a draw, the player without a movable piece, the
// computer without one, a player transport on row 1, a computer transport on
// row 11 (both in the column CurX of this move). Returns its box, or nothing
// while the game goes on.
std::optional<GameEnd> TestEndOfGame(GameState& s);

}  // namespace velmora
