#include "game/ExecuteMove.h"

namespace velmora {

void ExecuteMove(GameState& s, Platform&) { (void)s; }

}  // namespace velmora
