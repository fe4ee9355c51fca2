#pragma once
// The end of a game by its rules, tested after every board move of a game.
#include <optional>
#include <string>

namespace velmora {

struct GameState;

// How a game ended, for records and statistics.
enum class EndRule : int {
  None = 0,          // still playing, or never started
  Draw = 1,          // both sides without a movable piece
  PlayerStuck = 2,   // the player has no movable piece
  ComStuck = 3,      // the computer has no movable piece
  PlayerLanded = 4,  // a player transport reached row 1
  ComLanded = 5,     // a computer transport reached row 11
  Resigned = 6,      // the player resigned
  PlayerNoMove = 7,  // the player has pieces that move, but no legal move
  ComNoMove = 8,     // the same for the computer
  StallDraw = 9,     // a draw the player accepted after a long stall
};

// The box that announces the end of a game.
struct GameEnd {
  std::string text, title;
  EndRule rule = EndRule::None;
};

// Sums the movement ranges of both sides (MoveSumPlayer, MoveSumCom) and takes
// the first rule that holds: a draw, the player without a movable piece, the
// computer without one, a player transport on row 1, a computer transport on
// row 11 (both in the column CurX of this move). Returns its box, or nothing
// while the game goes on.
std::optional<GameEnd> TestEndOfGame(GameState& s);

}  // namespace velmora
