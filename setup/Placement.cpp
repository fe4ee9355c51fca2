#include "setup/Placement.h"

#include "game/Deduction.h"
#include "game/MenuTable.h"
#include "game/MoveGen.h"

namespace velmora {
namespace {

// The stock slot under the stock cursor, or -1 outside the grid of the box
// and on its cells beyond the last slot, which are never read.
Long CursorSlot(const GameState& s) {
  return IsStockSlotCell(s.OkiX, s.OkiY) ? StockSlot(s.OkiX, s.OkiY) : -1;
}

Integer SlotContent(const GameState& s, Long slot) {
  return slot < 0 || slot > kStockLastSlot ? Integer{0} : s.OkiKomaList[slot];
}

}  // namespace

void OkiKoma_MouseMove(GameState& s, Platform&, int, int, int x, int y) {
  // The cursor stays on the picked piece while it waits for its cell.
  if (s.Selected) return;
  s.OkiX = x / kCell;
  s.OkiY = y / kCell;
  if (SlotContent(s, CursorSlot(s)) == 0) {
    s.OkiX = -1;
    s.OkiY = -1;
  }
}

void OkiKoma_MouseDown(GameState& s, Platform& p, int button, int, int x, int y) {
  if (!s.PlaceMode) return;
  s.OkiX = x / kCell;
  s.OkiY = y / kCell;
  if (button == kLeftButton) {
    PickStockKoma(s, p);
    p.WriteWL(s, SlotContent(s, CursorSlot(s)));
  } else if (button == kRightButton) {
    s.Selected = False;
    p.WriteWL(s, 0);
  }
}

void PickStockKoma(GameState& s, Platform&) {
  const Long slot = CursorSlot(s);
  // An empty slot keeps whatever was selected before.
  if (SlotContent(s, slot) <= 0) return;
  s.SrcX = 0;
  s.SrcY = slot;
  s.Selected = True;
  MarkSetUpCells(s);
}

void EndPlacement(GameState& s, Platform& p) {
  // What led here (a random placement, a file, a start to follow) may change
  // the board under a computer that stopped in the middle of its turn.
  RestartComputerTurn(s);
  p.ClearStock();
  ShowStock(s, p, false);
  OfferStart(s, p, true);
}

void ResetGame(GameState& s, Platform& p) {
  if (s.GameOver) p.KeepFinalPosition(s);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) s.Ban[x][y] = 0;
  s.PlaceMode = True;
  s.PlayerTurn = True;
  s.ComTurn = static_cast<Integer>(~s.PlayerTurn);
  s.Selected = False;
  // The last game's source and last-move squares go with its board. The
  // markers keep their check marks but forget their pieces: like a marker
  // switched on before any move, they mark (0, 0), off the board.
  s.SrcX = s.SrcY = 0;
  s.LastX = s.LastY = 0;
  s.GameOver = false;
  for (int k = 1; k <= 3; ++k) s.MarkX[k] = s.MarkY[k] = 0;
  RestartComputerTurn(s);
  OfferStart(s, p, true);
  RefillStock(s);
  ShowStock(s, p, true);
  s.LogText.clear();
  ClearDeduction(s);
  s.Notes = {};
  ++s.GameCount;
}

void OfferStart(GameState& s, Platform& p, bool offered) {
  s.StartOffered = offered;
  p.SetMenuEnabled(MenuId::Conn, kMenuConnFirst, offered);
  p.SetMenuEnabled(MenuId::Conn, kMenuConnSecond, offered);
}

void ShowStock(GameState& s, Platform& p, bool shown) {
  s.StockShown = shown;
  p.SetStockVisible(shown);
  p.SetLogHeight(shown ? kLogHeightShort : kLogHeightTall);
  // The island option may change only while pieces are being placed.
  p.SetMenuEnabled(MenuId::Help, kMenuHelpIsland, shown);
}

void RefillStock(GameState& s) {
  for (int i = 0; i <= kStockLastSlot; ++i) s.OkiKomaList[i] = s.OkiKomaInit[i];
  s.OkiKomaLast = kStockLastSlot;
}

}  // namespace velmora
