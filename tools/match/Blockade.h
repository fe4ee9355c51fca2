#pragma once
// A blockade: the player walls the two channels and the cells in front of
// them on its side with the pieces that lose to the fewest of the enemy's
// (by the result table and the fleet's counts), then shuffles the pieces
// behind the wall and waits. It attacks only where it is sure to win, by
// what the board shows (PlayerView), and never moves a transport while
// anything else can move.
#include <array>
#include <random>

#include "tools/match/PlayerView.h"

namespace velmora::match {

// The wall's cells, in the order they are filled: the cells in front of the
// channels first, which alone close them to ships, a move away from the
// set-up; then the channels, where the holder in front steps on and the
// next fills its cell.
inline constexpr std::array<std::array<Long, 2>, 4> kWall = {{{kChannelLeft, kIslandRow + 1},
                                                              {kChannelRight, kIslandRow + 1},
                                                              {kChannelLeft, kIslandRow},
                                                              {kChannelRight, kIslandRow}}};
bool IsWallCell(Long x, Long y);

// One of v.moves; v must hold at least one.
Step BlockadeMove(const PlayerView& v, std::mt19937& draws);

// An attack whose every outcome, over the types the enemy piece may be,
// leaves the attacker standing.
bool SureWin(const PlayerView& v, const Step& m);

}  // namespace velmora::match
