#pragma once
// How a searching level scores a playout, from the computer's side: a win
// by how soon it came (sooner is better, by the level's discount a ply), a
// loss likewise, a stalled draw below any judged position but a clearly
// lost one; a playout cut at its depth by material, the transports afloat,
// how far the nearest of them has to go and the rows they have all come,
// against the player's.
#include "computer/LevelSettings.h"
#include "computer/Playout.h"

namespace velmora::search {

int Score(playout::End e, int plies, const playout::Position& p, const playout::Tables& t,
          const LevelSettings& level);

}  // namespace velmora::search
