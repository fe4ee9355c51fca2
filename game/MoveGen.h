#pragma once
// Reachable cells: the selection of a piece and its MoveMap.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

void ClearMoveMap(GameState& s);
// Exchanges the sides of every sea cell (player codes +16, computer -16).
void ExchangeSides(GameState& s);
// The code that a sea cell holding `code` shows while the sides are exchanged.
Long ExchangedCode(Long code);

// Marks in MoveMap (adding to the marks already there) every cell that the
// mover standing on (x, y) may move to in at most `range` steps: a cell whose
// terrain it may enter and that holds no piece of its own side, reached through
// cells that it may enter and that are empty or hold a submarine (any cell for
// an aircraft). forCom = True reads the board with the sides exchanged, so a
// computer piece moves by the player's rules without the board being touched.
void SpreadMove(GameState& s, Long x, Long y, Long range, Integer flyer, Integer transport,
                bool island, Integer forCom);

// Marks the free set-up cells of rows 7..10, except those in front of the
// channels: where a piece taken up during placement may be put.
void MarkSetUpCells(GameState& s);
// Selects the piece at (CurX, CurY) and fills MoveMap; forCom = True computes
// a computer piece's reach with the sides exchanged. In placement mode the map
// holds the free set-up cells instead.
void SelectKoma(GameState& s, Platform& p, Integer forCom);

}  // namespace velmora
