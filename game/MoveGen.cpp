#include "game/MoveGen.h"

namespace velmora {

void ClearMoveMap(GameState& s) {
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) s.MoveMap[x][y] = 0;
}

void ExchangeSides(GameState& s) {
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) {
      if (IsPlayerKoma(s, x, y))
        s.Ban[x][y] += 16;
      else if (IsComKoma(s, x, y))
        s.Ban[x][y] -= 16;
    }
}

void SelectKoma(GameState& s, Platform&, Integer) {
  // Filled in by the rules engine.
  (void)s;
}

}  // namespace velmora
