#pragma once
// Reachable cells: the one reach walk of the game, the selection of a piece
// and its MoveMap.
#include "game/Flood.h"
#include "game/GameState.h"
#include "game/Platform.h"
#include "game/ReachBits.h"

namespace velmora {

void ClearMoveMap(GameState& s);
// The code that a sea cell holding `code` shows while the sides are exchanged
// (player codes + 16, computer codes - 16).
// Inline: the computer's deductions read every cell so.
inline Long ExchangedCode(Long code) {
  if (code > 0 && code < kComCodeOffset) return code + kComCodeOffset;
  if (SideOf(code) != 0) return code - kComCodeOffset;
  return code;
}

// What a reach walk keeps of the cells its paths arrive on.
enum class ReachKeeps {
  Moves,   // the cells the mover may move to: its own pieces left out
  Enters,  // every cell a path arrives on, whatever stands there
};

// The cells whose terrain the mover may enter (game/Flood.h).
using reach::OpenCells;

// The reach of the mover standing on (x, y) in at most its range of steps
// (KomaMove of its type), as bits of the sea (game/ReachBits.h): a path goes
// through cells whose terrain the mover may enter and that are empty or hold
// a submarine (any cell for an aircraft), and arrives on any cell whose
// terrain it may enter. forCom reads the board as if the sides were
// exchanged, so a computer piece moves by the player's rules without the
// board being touched.
reach::Bits Reach(const GameState& s, Long x, Long y, bool island, bool forCom, ReachKeeps keeps);

// What the reach reads of the board, for one side: its pieces and the cells
// it may pass. A caller that asks for many pieces' reach on one position
// reads the board once and passes it to each.
struct Occupancy {
  reach::Bits own = 0;
  reach::Bits pass = 0;
};
Occupancy ReadOccupancy(const GameState& s, bool forCom);
// Only the columns firstColumn..lastColumn, enough for one piece's walk.
Occupancy ReadOccupancy(const GameState& s, bool forCom, Long firstColumn, Long lastColumn);
reach::Bits Reach(const GameState& s, const Occupancy& board, Long x, Long y, bool island,
                  bool forCom, ReachKeeps keeps);

// Writes the cells of marks into MoveMap as 1 and every other sea cell as 0.
void WriteMoveMap(GameState& s, reach::Bits marks);

// Marks the free set-up cells of rows 7..10, except those in front of the
// channels: where a piece taken up during placement may be put.
void MarkSetUpCells(GameState& s);
// Selects the piece at (CurX, CurY) and fills MoveMap; forCom = True computes
// a computer piece's reach with the sides exchanged. In placement mode the map
// holds the free set-up cells instead.
void SelectKoma(GameState& s, Platform& p, Integer forCom);

}  // namespace velmora
