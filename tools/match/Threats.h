#pragma once
// What the enemy could do with its next move, as the player judges it from
// the view: which of the player's pieces it could take (each enemy piece
// weighed by the types it may be) and whether a piece that may be a
// transport could land.
#include <array>
#include <vector>

#include "tools/match/PlayerView.h"

namespace velmora::match {

struct Threats {
  struct Piece {
    Long x = 0, y = 0;
    std::array<double, 16> weight{};      // the chance of each type
    std::array<reach::Bits, 16> reach{};  // where it could go next, as each type
    reach::Bits any = 0;                  // as any of them
  };
  std::vector<Piece> pieces;  // in column order, as the view's cells
  ViewCells cells;            // the view's pieces, read once for all its walks
};
Threats ThreatsOf(const PlayerView& v);

// The chance that the player's piece of `type` on (x, y) is lost to an enemy
// attack next move (to any one of the pieces that could reach it).
double Danger(const PlayerView& v, const Threats& t, Long x, Long y, Long type);
// The chances, summed over the enemy's pieces, that one is a transport
// that could land with its next move; and in `moves` moves, if the way
// stayed as it is.
double LandingChance(const Threats& t);
double LandingChanceIn(const PlayerView& v, const Threats& t, int moves);

}  // namespace velmora::match
