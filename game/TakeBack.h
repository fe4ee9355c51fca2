#pragma once
// Take-backs: the game as it stood at the start of each of the player's
// turns, so that the player's last move and the computer's reply can be
// taken back. The whole game is its state, so a copy of it is all a turn
// needs; only the latest turns are kept.
#include <cstddef>
#include <deque>

#include "game/GameState.h"

namespace velmora {

class TakeBacks {
 public:
  // Turns kept; older ones are dropped.
  static constexpr std::size_t kDepth = 64;

  // Looks at the game after every handler: the start of a player's turn
  // with a move more than the last one kept is kept.
  void Observe(const GameState& s);
  // The player may take back now: the player's turn in a game, nothing at
  // work, and a turn of the player's kept before this one.
  bool Possible(const GameState& s) const;
  // Back to the start of the player's previous turn; the options in force
  // stay as they are, and the record counts the take-back. False when not
  // Possible.
  bool TakeBack(GameState& s);
  void Clear() { turns_.clear(); }
  std::size_t Kept() const { return turns_.size(); }

 private:
  std::deque<GameState> turns_;
};

}  // namespace velmora
