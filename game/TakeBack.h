#pragma once
// Take-backs: the game as it stood at the start of each of the player's
// turns, so that the player's last move and the computer's reply can be
// taken back. The whole game is its state, so a copy of it is all a turn
// needs; the state keeps the latest turns (GameState::TakenTurns).
#include <cstddef>

#include "game/GameState.h"

namespace velmora {

// Turns kept; older ones are dropped.
inline constexpr std::size_t kTakeBackDepth = 64;

// Looks at the game after every handler: the start of a player's turn with
// a move more than the last one kept is kept.
void KeepTurn(GameState& s);
// The player may take back now: the player's turn in a game, nothing at
// work, and a turn of the player's kept before this one.
bool MayTakeBack(const GameState& s);
// Back to the start of the player's previous turn; the options in force
// and the stage the window shows stay as they are, and the record counts
// the take-back. False when MayTakeBack is not.
bool TakeBack(GameState& s);

}  // namespace velmora
