#include "setup/PlacementMenu.h"

namespace velmora {

void MenuFile_Click(GameState&, Platform&, int) {}

}  // namespace velmora
