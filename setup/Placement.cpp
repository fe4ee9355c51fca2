#include "setup/Placement.h"

namespace velmora {

void OkiKoma_MouseMove(GameState&, Platform&, int, int, int, int) {}
void OkiKoma_MouseDown(GameState&, Platform&, int, int, int, int) {}
void PickStockKoma(GameState&, Platform&) {}
void EndPlacement(GameState&, Platform&) {}
void ResetGame(GameState&, Platform&) {}

}  // namespace velmora
