#pragma once
// Carrying out a move or a stock placement, the markers and the end of a game.
#include <string>

#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

// What a move did. Ending the placement and resetting after a game are the
// placement's to do: the caller acts on this (PlayMove does).
enum class MoveResult {
  Refused,            // the cell is not marked; the selection stays
  Placed,             // a stock piece went onto the board; the turn stays
  PlacementFinished,  // the last stock piece went onto the board
  Moved,              // a board move; the turn passed, unless pieces are being placed
  GameOver,           // a board move that ended the game; its box has been shown
};

struct MoveReport {
  MoveResult what = MoveResult::Refused;
  std::string endText, endTitle;  // the text and title of a game over's box
};

// Moves the selected piece (or places the selected stock piece) to (CurX, CurY).
MoveReport ExecuteMove(GameState& s, Platform& p);

}  // namespace velmora
