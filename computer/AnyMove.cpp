// The step machine's last resort. Its pieces can stand where phase 8 only
// rarely finds a step (ships on row 10 with their neighbours taken, which
// step back one time in ten and only after a short draw), so that a turn
// with legal moves left could cycle for thousands of ticks. After a long
// run of empty cycles the computer plays any of its legal moves, drawn from
// the same random source as the phases.
#include <cmath>

#include "computer/ThinkPhases.h"

namespace velmora {

namespace {

// The computer's legal moves in scan order: pieces row by row, columns left
// to right, and each piece's destinations the same way. Counts them, or with
// a wanted index selects that move's piece and leaves its cell in (dx, dy).
Long WalkMoves(GameState& s, Platform& p, Trials& t, Long wanted, Long& dx, Long& dy) {
  Long n = 0;
  for (Long y = 1; y <= kBoardSize; ++y)
    for (Long x = 1; x <= kBoardSize; ++x) {
      if (!IsComKoma(s, x, y)) continue;
      s.CurX = x;
      s.CurY = y;
      t.Select(s, p, True);
      for (Long ty = 1; ty <= kBoardSize; ++ty)
        for (Long tx = 1; tx <= kBoardSize; ++tx) {
          if (s.MoveMap[tx][ty] <= 0) continue;
          if (n++ == wanted) {
            dx = tx;
            dy = ty;
            return n;
          }
        }
      s.Selected = False;
    }
  return n;
}

}  // namespace

bool AnyLegalMove(GameState& s, Platform& p, Trials& t) {
  Long dx = 0, dy = 0;
  const Long n = WalkMoves(s, p, t, -1, dx, dy);
  if (n == 0) return false;
  const auto k =
      static_cast<Long>(std::floor(static_cast<double>(p.Rnd()) * static_cast<double>(n)));
  WalkMoves(s, p, t, k < n ? k : n - 1, dx, dy);
  PlayTo(s, p, dx, dy);
  return true;
}

}  // namespace velmora
