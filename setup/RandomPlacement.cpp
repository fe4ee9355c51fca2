#include "setup/RandomPlacement.h"

#include <cmath>
#include <vector>

#include "setup/Placement.h"

namespace velmora {
namespace {

// Int(r * n) + 1 for a fresh random value r in [0, 1).
Integer Draw(Platform& p, int n) {
  return static_cast<Integer>(static_cast<int>(std::floor(p.Rnd() * static_cast<float>(n))) + 1);
}

int FreeSetUpCells(const GameState& s, Long firstRow) {
  int n = 0;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = firstRow; y <= kPlayerSetUpLastRow; ++y)
      if (IsPlayerSetUpCell(x, y) && s.Ban[x][y] == 0) ++n;
  return n;
}

// Puts a piece on a free set-up cell of rows firstRow..10: a column, then a
// row, both drawn again on a barred or taken cell. False when none is free.
bool PutAtRandom(GameState& s, Platform& p, Integer type, Long firstRow) {
  if (FreeSetUpCells(s, firstRow) == 0) return false;
  const int rows = static_cast<int>(kPlayerSetUpLastRow - firstRow + 1);
  Long c = 0, y = 0;
  do {
    c = Draw(p, kBoardSize);
    y = Draw(p, rows) + firstRow - 1;
  } while (!IsPlayerSetUpCell(c, y) || s.Ban[c][y] != 0);
  s.Ban[c][y] = type;
  return true;
}

// The stock's slots in use: from 0 up to the first empty one.
int StockInUse(const GameState& s) {
  int n = 0;
  while (n <= s.OkiKomaLast && n <= kStockLastSlot && s.OkiKomaList[n] != 0) ++n;
  return n;
}

// The pieces still in the stock move up to its front, in their order.
void CloseStockGaps(GameState& s, int used) {
  int to = 0;
  for (int from = 0; from < used; ++from) {
    const Integer type = s.OkiKomaList[from];
    s.OkiKomaList[from] = 0;
    if (type != 0) s.OkiKomaList[to++] = type;
  }
}

}  // namespace

void RandomPlacement(GameState& s, Platform& p) {
  const int used = StockInUse(s);
  for (int i = 0; i < used; ++i) {
    if (!PutAtRandom(s, p, s.OkiKomaList[i], kPlayerSetUpFirstRow)) break;
    s.OkiKomaList[i] = 0;
  }
  CloseStockGaps(s, used);
  EndPlacement(s, p);
  s.Selected = False;
}

void ThoughtfulPlacement(GameState& s, Platform& p) {
  const int used = StockInUse(s);
  std::vector<int> order;
  for (int i = 0; i < used; ++i)
    if (KeptBehindFrontRow(s.OkiKomaList[i])) order.push_back(i);
  for (int i = 0; i < used; ++i)
    if (!KeptBehindFrontRow(s.OkiKomaList[i])) order.push_back(i);
  for (const int i : order) {
    const Integer type = s.OkiKomaList[i];
    const bool placed =
        (KeptBehindFrontRow(type) && PutAtRandom(s, p, type, kPlayerSetUpFirstRow + 1)) ||
        PutAtRandom(s, p, type, kPlayerSetUpFirstRow);
    if (placed) s.OkiKomaList[i] = 0;
  }
  CloseStockGaps(s, used);
  EndPlacement(s, p);
  s.Selected = False;
}

}  // namespace velmora
