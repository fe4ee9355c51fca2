/*
 * Loads a placement file and, if placing is still on afterwards, rebuilds the stock by matching
 * the fleet list against the board.
 */
#include "setup/ChosenSetup.h"

#include <array>

#include "setup/Placement.h"
#include "setup/PlacementMenu.h"

namespace velmora {

void StockOfPiecesNotPlaced(GameState& s) {
  std::array<int, kLastType + 1> onBoard{};
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const Long code = s.Ban[x][y];
      if (code >= 1 && code <= kLastType) ++onBoard[code];
    }
  int placed = 0;
  for (int i = 0; i <= kStockLastSlot; ++i) s.OkiKomaList[i] = 0;
  int slot = 0;
  for (int i = 0; i <= kStockLastSlot; ++i) {
    const Integer type = s.OkiKomaInit[i];
    if (type < 1 || type > kLastType) continue;
    // Each piece on the board cancels one fleet entry of its type: with two there, a third entry
    // goes to the stock.
    if (onBoard[type] > 0) {
      --onBoard[type];
      ++placed;
    } else {
      s.OkiKomaList[slot++] = type;
    }
  }
  s.OkiKomaLast = static_cast<Integer>(kStockLastSlot - placed);
}

bool LoadChosenSetup(GameState& s, Platform& p, const std::string& path) {
  if (!LoadPlacementFile(s, p, path)) return false;
  if (s.PlaceMode == 0) return true;
  StockOfPiecesNotPlaced(s);
  // The stock is filled from slot 0 without gaps, so 0 there means nothing is left.
  if (s.OkiKomaList[0] != 0) ShowStock(s, p, true);
  return true;
}

}  // namespace velmora
