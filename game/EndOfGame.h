#pragma once
// The end of a game by its rules, tested after every board move of a game,
// and at its start for the side that moves first.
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
  Abandoned = 10,    // the player went back to placement in the middle
};

// The box that announces the end of a game.
struct GameEnd {
  std::string text, title;
  EndRule rule = EndRule::None;
};

// A game begins: nothing has ended it yet, and no quiet move is counted.
void BeginEndRecord(GameState& s);

// A side whose pieces could move but are all walled in (by its own pieces,
// mines among them, the edge, the island) loses as one without a movable
// piece does.
inline constexpr const char* kMsgPlayerNoMove = "自軍の駒はどれも動けません。投了します";
inline constexpr const char* kMsgComNoMove = "相手の駒はどれも動けなくなりました。";

// Sums the movement ranges of both sides (MoveSumPlayer, MoveSumCom) and takes
// the first rule that holds: a draw, the player without a movable piece, the
// computer without one, a player transport on row 1, a computer transport on
// row 11 (both in the column CurX of this move), and last the side to move
// next (the computer after the player's move: PlayerTurn still names the
// side that moved) without a legal move. Returns its box, or nothing while
// the game goes on.
std::optional<GameEnd> TestEndOfGame(GameState& s);

// At the start of a game, for the side that moves first (PlayerTurn): a
// side with nothing that moves, or nothing that can move anywhere, has lost
// before its first move.
std::optional<GameEnd> TestStartOfGame(const GameState& s);

}  // namespace velmora
