#pragma once
// The end of a game by its rules, tested after every board move of a game,
// and at its start for the side that moves first.
#include <optional>

#include "game/EndRule.h"

namespace velmora {

struct GameState;

// The game ends by this rule, once: how it ended is kept in the state
// (EndedBy, through the reset that follows), and a game that leaves its
// final position on the board stands over it (GameOver) until then. The
// record, the statistics, the final position and the status bar read it.
void EndGame(GameState& s, EndRule rule);

// A game begins: nothing has ended it yet, and no quiet move is counted.
void BeginEndRecord(GameState& s);

// Sums the movement ranges of both sides (MoveSumPlayer, MoveSumCom) and takes
// the first rule that holds: a draw, the player without a movable piece, the
// computer without one, a player transport on row 1, a computer transport on
// row 11 (both in the column CurX of this move), and last the side to move
// next (the computer after the player's move: PlayerTurn still names the
// side that moved) without a legal move: a side whose pieces could move but
// are all walled in (by its own pieces, mines among them, the edge, the
// island) loses as one without a movable piece does. Returns the rule, or
// nothing while the game goes on.
std::optional<EndRule> TestEndOfGame(GameState& s);

// At the start of a game, for the side that moves first (PlayerTurn): a
// side with nothing that moves, or nothing that can move anywhere, has lost
// before its first move.
std::optional<EndRule> TestStartOfGame(const GameState& s);

}  // namespace velmora
