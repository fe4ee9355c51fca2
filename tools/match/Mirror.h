#pragma once
// The computer's own step machine playing the player's side: the board is
// mirrored (rows flipped, the sides' codes swapped), the think runs on the
// mirror until it moves, and its move is mapped back.
#include <optional>
#include <random>

#include "game/GameState.h"

namespace velmora::match {

struct Step {
  Long sx, sy, dx, dy;
};

// The position as the other side sees it, with that side to move: the
// player's pieces stand where the computer's would and the other way round.
GameState Mirrored(const GameState& s);

// The move that the step machine, playing the player's pieces of `s`, makes;
// its random draws come from `draws`. Nothing when its phases cycle for
// `maxTicks` ticks without a move.
std::optional<Step> MirrorMove(const GameState& s, std::mt19937& draws, int maxTicks);

}  // namespace velmora::match
