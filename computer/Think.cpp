#include "computer/Think.h"

namespace velmora {

void tmrThink_Timer(GameState& s, Platform&) { (void)s; }

}  // namespace velmora
