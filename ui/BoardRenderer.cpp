#include "ui/BoardRenderer.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kMaskOffset = 80;  // mask tiles lie two rows below their pictures
constexpr Rgb kBlack = 0xFF000000u;
constexpr Rgb kProgressColour = 0xFF40C0FFu;

void FilledSquare(Surface& s, int a, int b, int colour) {
  s.LineRel(a, b, kCell - 1, kCell - 1, QBColor(colour), true);
}

void Frame(Surface& s, int a, int b, int colour) {
  s.LineRel(a, b, kCell - 1, kCell - 1, QBColor(colour), false);
}

constexpr int kMarkerThickness = 3;

// Nested one-pixel frames, the outermost on the cell's edge.
void MarkerFrame(Surface& s, int a, int b, int colour) {
  for (int i = 0; i < kMarkerThickness; ++i) {
    s.LineRel(a + i, b + i, kCell - 1 - 2 * i, kCell - 1 - 2 * i, QBColor(colour), false);
  }
}

// Copies a picture to the top left of the back buffer; a picture that does
// not cover the whole block leaves the rest black, never last call's pixels.
void CopyPicture(Surface& dst, int x, int y, int width, int height, const Surface& picture) {
  if (picture.Width() < width || picture.Height() < height) {
    dst.Line(x, y, x + width - 1, y + height - 1, kBlack, true);
  }
  BitBlt(dst, x, y, width, height, picture, 0, 0, SRCCOPY);
}

void DrawStock(const GameState& s, BoardSurfaces& g) {
  Surface& bk = g.BanBk;
  bk.Line(0, 0, 200, 300, QBColor(8), true);
  FilledSquare(bk, s.OkiX * kCell, s.OkiY * kCell, 1);
  const int last = std::min<int>(s.OkiKomaLast, kStockLastSlot);
  for (int i = 0; i <= last; ++i) {
    const int code = s.OkiKomaList[i];
    if (code == 0) continue;
    const int a = StockColumnOf(i) * kCell;
    const int b = StockRowOf(i) * kCell;
    DrawTile(bk, a, b, g.KomaBmp, code);
    Frame(bk, a, b, 2);
  }
  BitBlt(g.OkiKoma, 0, 0, kStockPixelsWide, kStockPixelsHigh, bk, 0, 0, SRCCOPY);
}

}  // namespace

BoardSurfaces::BoardSurfaces(int scale)
    : BanBk(kBoardPixels, kBoardPixels, kBlack, scale),
      UnderBanner(kBoardPixels, kBannerHeight, kBlack, scale),
      BanFR(kBoardPixels, kBoardPixels, kBlack, scale),
      OkiKoma(kStockPixelsWide, kStockPixelsHigh, kBlack, scale) {}

// Division and remainder truncate like the board codes' own Mod and \, and
// BitBlt clips whatever a stray code would address off the sheet.
void DrawTile(Surface& dst, int a, int b, const Surface& sheet, int code) {
  const int sx = KomaType(code) * kCell;
  const int sy = SideOf(code) * kCell;
  BitBlt(dst, a, b, kCell, kCell, sheet, sx, sy + kMaskOffset, SRCPAINT);
  BitBlt(dst, a, b, kCell, kCell, sheet, sx, sy, SRCAND);
}

Integer ShownSelection(const GameState& s) {
  // Only the player's own selection is shown. The computer's piece is still
  // selected while its move is drawn, and its reachable cells would tell its
  // range, and so its type: its move shows only where it came from and where
  // it went. Once the game is over the move that ended it is a move like any
  // other, though the piece that made it is still selected behind the box.
  return s.ComTurn == 0 && !s.GameOver ? s.Selected : False;
}

bool RevealSheetUsable(const Surface& sheet) {
  return sheet.Width() >= kSpriteSheetMinWidth && sheet.Height() >= kSpriteSheetMinHeight;
}

void WriteBan(const GameState& s, BoardSurfaces& g) {
  Surface& bk = g.BanBk;

  if (s.PlaceMode != 0) DrawStock(s, g);

  CopyPicture(bk, 0, 0, kBoardPixels, kBoardPixels, g.BanBmp);

  const Integer shownSelection = ShownSelection(s);

  // Green under the selected piece; grey stays where the last one came from.
  FilledSquare(bk, (s.SrcX - 1) * kCell, (s.SrcY - 1) * kCell, shownSelection * 6 + 8);
  FilledSquare(bk, (s.LastX - 1) * kCell, (s.LastY - 1) * kCell, kLastMoveColour);

  // Once the game is over nothing is left to hide: the player reads the end
  // box over the computer's fleet as it stood.
  const bool reveal = s.GameOver && RevealSheetUsable(g.RevealBmp);
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      if (s.MoveMap[x][y] > 0 && shownSelection != 0) {
        bk.Line(x * kCell - kCell, y * kCell - kCell, x * kCell - 1, y * kCell - 1, QBColor(4),
                true);
      }
      const bool revealed = reveal && SideOf(s.Ban[x][y]) == 1;
      DrawTile(bk, (x - 1) * kCell, (y - 1) * kCell, revealed ? g.RevealBmp : g.KomaBmp,
               s.Ban[x][y]);
    }
  }

  // A marker is a frame along its cell's edge, over the piece: a square
  // under the piece would hide behind its disc. The corners between frame
  // and disc still show the red reach or the last move's fill.
  for (int i = 1; i <= 3; ++i) {
    if (s.MarkOn[i] == 0) continue;
    MarkerFrame(bk, (s.MarkX[i] - 1) * kCell, (s.MarkY[i] - 1) * kCell, 12 + i);
  }

  Frame(bk, (s.CurX - 1) * kCell, (s.CurY - 1) * kCell, 6);

  if (s.ComTurn != 0) {
    BitBlt(g.UnderBanner, 0, 0, kBoardPixels, kBannerHeight, bk, 0, kBannerTop, SRCCOPY);
    CopyPicture(bk, 0, kBannerTop, kBoardPixels, kBannerHeight, g.tnkBMP);
    // A searching level's progress: a bar along the banner's foot.
    if (s.ThinkProgress > 0)
      bk.Line(0, kBannerTop + kBannerHeight - 3, s.ThinkProgress * (kBoardPixels - 1) / 100,
              kBannerTop + kBannerHeight - 1, kProgressColour, true);
  }

  BitBlt(g.BanFR, 0, 0, kBoardPixels, kBoardPixels, bk, 0, 0, SRCCOPY);
}

DrawnKey DrawnKeyOf(const GameState& s) {
  DrawnKey k;
  k.stockShown = s.PlaceMode != 0;
  if (k.stockShown) {
    k.okiX = s.OkiX;
    k.okiY = s.OkiY;
    const int last = std::min<int>(s.OkiKomaLast, kStockLastSlot);
    for (int i = 0; i <= last; ++i) k.stock[i] = s.OkiKomaList[i];
  }
  k.comTurn = s.ComTurn != 0;
  k.thinkProgress = k.comTurn ? s.ThinkProgress : 0;
  k.selection = ShownSelection(s);
  k.srcX = s.SrcX;
  k.srcY = s.SrcY;
  k.lastX = s.LastX;
  k.lastY = s.LastY;
  k.curX = s.CurX;
  k.curY = s.CurY;
  for (int i = 1; i <= 3; ++i) {
    if (s.MarkOn[i] == 0) continue;
    k.markOn[i] = true;
    k.markX[i] = s.MarkX[i];
    k.markY[i] = s.MarkY[i];
  }
  for (int x = 1; x <= 11 && k.selection != 0; ++x)
    for (int y = 1; y <= 11; ++y)
      if (s.MoveMap[x][y] > 0) k.reach[x] |= static_cast<std::uint16_t>(1u << y);
  k.ban = s.Ban;
  k.gameOver = s.GameOver;
  return k;
}

void ClearStockSurface(BoardSurfaces& g) { g.OkiKoma.Clear(QBColor(8)); }

}  // namespace velmora
