#include "game/Battle.h"

namespace velmora {

Long TestBattle(GameState& s, Long dx, Long dy, Long sx, Long sy) {
  (void)s; (void)dx; (void)dy; (void)sx; (void)sy;
  return 0;
}

Long ResolveBattle(GameState& s, Platform&, Long dx, Long dy, Long sx, Long sy) {
  return TestBattle(s, dx, dy, sx, sy);
}

}  // namespace velmora
