#include "ui/BoardRenderer.h"

namespace velmora {

void WriteBan(const GameState& s, BoardSurfaces& g) {
  // Filled in by the board drawing.
  (void)s;
  BitBlt(g.BanFR, 0, 0, 440, 440, g.BanBk, 0, 0, SRCCOPY);
}

void ClearStockSurface(BoardSurfaces& g) { g.OkiKoma.Clear(QBColor(8)); }

}  // namespace velmora
