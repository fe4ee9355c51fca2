#pragma once
// The board as the other side sees it: turned upside down, so that its home
// row is row 11, with the sides' codes exchanged. The terrain is the same
// from either seat, so the rules read a mirrored board as they read the
// real one: the computer's deductions of the player's pieces and the match
// runner's player (the step machine on the mirror) are played on it.
#include "game/GameState.h"
#include "game/MoveGen.h"

namespace velmora {

constexpr Long MirrorRow(Long y) { return kBoardSize + 1 - y; }

// The code that stands on sea cell (x, y) of the mirror.
inline Long MirroredAt(const BoardArray& ban, Long x, Long y) {
  return ExchangedCode(ban[x][MirrorRow(y)]);
}

// The sea mirrored; the border cells stay as they are.
inline BoardArray MirroredBoard(const BoardArray& ban) {
  BoardArray m = ban;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) m[x][y] = MirroredAt(ban, x, y);
  return m;
}

}  // namespace velmora
