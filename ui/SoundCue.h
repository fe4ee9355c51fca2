#pragma once
// Which sound the window plays for what the game just did. It reads only
// the state: the record's last move and its battle, and how the game ended.
// Standard library only; the window asks after every ShowState.
#include <cstddef>
#include <optional>

#include "game/EndRule.h"
#include "game/GameState.h"
#include "ui/SoundNames.h"

namespace velmora {

// The sound of one recorded move, as the player hears it: a battle the
// computer's piece won is one the player lost.
Sound SoundOfMove(const RecordedMove& move);
// The sound of an end; none for going back to placement, which the player chose.
std::optional<Sound> SoundOfEnd(EndRule end);

class SoundCue {
 public:
  // The sound for what happened since the last call: a game's end before
  // the move that ended it. The first call only takes note of the state, and
  // a record read back whole (a resume) or shortened (a take-back) is no move,
  // nor is the last move of an ended record, which its end's sound covers.
  std::optional<Sound> Follow(const GameState& s);

 private:
  bool primed_ = false;
  Long serial_ = 0;
  std::size_t moves_ = 0;
  EndRule end_ = EndRule::None;
};

}  // namespace velmora
