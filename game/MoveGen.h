#pragma once
// Reachable cells: the selection of a piece and its MoveMap.
#include "game/GameState.h"
#include "platform/Platform.h"

namespace velmora {

void ClearMoveMap(GameState& s);
// Exchanges the sides of every sea cell (player codes +16, computer -16).
void ExchangeSides(GameState& s);
// Selects the piece at (CurX, CurY) and fills MoveMap; forCom = True computes
// a computer piece's reach with the sides exchanged.
void SelectKoma(GameState& s, Platform& p, Integer forCom);

}  // namespace velmora
