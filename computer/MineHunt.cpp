// Phase 5: destroyers and repair ships clear the player's mines within reach;
// transports that have come down to row 5 run for the player's home row.
#include "computer/ThinkPhases.h"

namespace velmora {

namespace {

// The mine in the leftmost column, nearest to row 10 within it.
bool HuntMine(GameState& s, Platform& p, Trials& t) {
  s.CurX = s.ThinkX;
  s.CurY = s.ThinkY;
  t.Select(s, p, True);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 10; y >= 2; --y)
      if (s.MoveMap[x][y] != 0 && s.Ban[x][y] == kMine) {
        PlayTo(s, p, x, y);
        return true;
      }
  s.Selected = False;
  return false;
}

}  // namespace

bool MineHuntAndTransportRun(GameState& s, Platform& p, Trials& t) {
  for (s.ThinkY = 1; s.ThinkY <= kBoardSize; ++s.ThinkY)
    for (s.ThinkX = 1; s.ThinkX <= kBoardSize; ++s.ThinkX) {
      if (!IsComKoma(s, s.ThinkX, s.ThinkY)) continue;
      const Long c = s.Ban[s.ThinkX][s.ThinkY];
      if (c == ComCode(kMine)) continue;
      if (c == ComCode(kRepairShip) || c == ComCode(kDestroyer)) {
        if (HuntMine(s, p, t)) return true;
      } else if (c == ComCode(kTransport) && s.ThinkY >= 5) {
        if (TransportRun(s, p, t)) return true;
      }
    }
  return false;
}

}  // namespace velmora
