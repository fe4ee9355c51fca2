/*
 * Answers whether a side can move in two passes over its pieces. The first walks the board and
 * stops at the first piece with an open neighbour, setting aside the other pieces that have a move
 * range. The second builds the occupancy once, and only when pieces were set aside, then runs the
 * full reach walk on them.
 */
#include "game/SideMoves.h"

#include "game/Flood.h"
#include "game/MoveGen.h"
#include "game/ReachBits.h"
#include "game/SafeType.h"

namespace velmora {

namespace {

using reach::Bits;

// A neighbour that the mover's terrain admits and that is empty or holds an
// enemy piece is a move at once, whatever else stands around.
bool OpenNeighbour(const GameState& s, Long x, Long y, Long type, bool com) {
  const Bits open = reach::WayOf(IsAircraft(type), type == kTransport, s.IslandIgnored, 0).open;
  const Long next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : next) {
    // The bounds test comes first, so Cell and Ban are given only coordinates that InBan accepts.
    if (!InBan(n[0], n[1]) || (open & reach::Cell(n[0], n[1])) == 0) continue;
    const bool enemy = com ? IsPlayerKoma(s, n[0], n[1]) : IsComKoma(s, n[0], n[1]);
    if (s.Ban[n[0]][n[1]] == 0 || enemy) return true;
  }
  return false;
}

}  // namespace

bool SideHasMove(const GameState& s, bool com) {
  struct Closed {
    Long x, y;
  };
  Closed closed[kBoardSize * kBoardSize];
  int nClosed = 0;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (!(com ? IsComKoma(s, x, y) : IsPlayerKoma(s, x, y))) continue;
      const Long code = s.Ban[x][y];
      const Long type = SafeType(com ? ExchangedCode(code) : code);
      if (s.KomaMove[type] <= 0) continue;
      if (OpenNeighbour(s, x, y, type, com)) return true;
      // A cell is stored at most once, so one entry per board cell is enough room.
      closed[nClosed++] = {x, y};
    }
  if (nClosed == 0) return false;
  const Occupancy board = ReadOccupancy(s, com);
  for (int i = 0; i < nClosed; ++i)
    if (Reach(s, board, closed[i].x, closed[i].y, s.IslandIgnored, com, ReachKeeps::Moves) != 0)
      return true;
  return false;
}

}  // namespace velmora
