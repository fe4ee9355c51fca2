#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/ExecuteMove.h"
#include "game/MoveGen.h"
#include "setup/GameFlow.h"
#include "setup/Placement.h"
#include "tests/support/FakePlatform.h"
#include "ui/BoardRenderer.h"

namespace velmora {
namespace {

constexpr Rgb kField = 0xFF204060u;
constexpr Rgb kBanner = 0xFFFFA000u;
constexpr Rgb kBlack = 0xFF000000u;

// Every piece tile is opaque only in its 20 x 20 centre (pixels 10..29), so
// the fills under a piece stay visible at the cell's edge. Tile 0 is wholly
// transparent: black mask, white picture.
Rgb PieceColour(int code) { return 0xFF000000u | static_cast<Rgb>(code * 0x070B0D); }

Surface TestSheet() {
  Surface sheet(600, 160);
  for (int code = 0; code < 32; ++code) {
    const int sx = (code % 16) * 40, sy = (code / 16) * 40;
    sheet.LineRel(sx, sy, 39, 39, 0xFFFFFFFFu, true);  // picture: white = keep
    sheet.LineRel(sx, sy + 80, 39, 39, kBlack, true);  // mask: black = keep
    if (code == 0) continue;
    sheet.LineRel(sx + 10, sy + 10, 19, 19, PieceColour(code), true);
    sheet.LineRel(sx + 10, sy + 90, 19, 19, 0xFFFFFFFFu, true);
  }
  return sheet;
}

BoardSurfaces TestSurfaces() {
  BoardSurfaces g;
  g.BanBmp = Surface(440, 440, kField);
  g.KomaBmp = TestSheet();
  g.tnkBMP = Surface(440, 27, kBanner);
  return g;
}

// Pixel (dx, dy) inside board cell (x, y), as shown.
Rgb CellPixel(const BoardSurfaces& g, int x, int y, int dx, int dy) {
  return g.BanFR.Pixel((x - 1) * 40 + dx, (y - 1) * 40 + dy);
}

// Red reach and the green source belong to the player's own selection; a
// computer piece still selected on the computer's turn shows neither.
TEST(WriteBan, ReachableCellsAreRedOnlyWhileThePlayerHasSelected) {
  struct Case {
    Integer selected, comTurn;
    bool shown;
  };
  for (const Case c : {Case{True, False, true}, Case{False, False, false}, Case{True, True, false},
                       Case{False, True, false}}) {
    SCOPED_TRACE(::testing::Message() << "selected " << c.selected << " comTurn " << c.comTurn);
    GameState s;
    s.Ban[2][4] = 5;
    s.Ban[3][5] = 20;  // an enemy in reach: red under it, the piece over the red
    s.SrcX = 2;
    s.SrcY = 4;
    s.MoveMap[3][4] = 1;
    s.MoveMap[3][5] = 1;
    s.Selected = c.selected;
    s.ComTurn = c.comTurn;
    BoardSurfaces g = TestSurfaces();
    WriteBan(s, g);

    const Rgb reach = c.shown ? QBColor(4) : kField;
    EXPECT_EQ(CellPixel(g, 3, 4, 2, 2), reach);
    EXPECT_EQ(CellPixel(g, 3, 4, 39, 39), reach);
    EXPECT_EQ(CellPixel(g, 3, 5, 2, 2), reach);
    EXPECT_EQ(CellPixel(g, 3, 5, 20, 20), PieceColour(20));
    EXPECT_EQ(CellPixel(g, 2, 4, 2, 2), c.shown ? QBColor(2) : QBColor(8));
    EXPECT_EQ(CellPixel(g, 2, 4, 20, 20), PieceColour(5));
    EXPECT_EQ(CellPixel(g, 4, 4, 2, 2), kField);
  }
}

// A platform that draws every redraw the game asks for and keeps what the
// board showed at each, and while each message box was open.
class DrawingPlatform : public testing::FakePlatform {
 public:
  DrawingPlatform() {
    onMsgBox = [this] { behindBoxes.push_back(g.BanFR); };
  }
  void WriteBan(const GameState& s) override {
    FakePlatform::WriteBan(s);
    velmora::WriteBan(s, g);
    drawn.push_back(g.BanFR);
  }
  BoardSurfaces g = TestSurfaces();
  std::vector<Surface> drawn;
  std::vector<Surface> behindBoxes;
};

Rgb ShownPixel(const Surface& board, int x, int y, int dx, int dy) {
  return board.Pixel((x - 1) * 40 + dx, (y - 1) * 40 + dy);
}

// The computer's move as the computer plays it: select with the sides
// exchanged, then ExecuteMove. Neither its redraw nor the board behind the
// box of a game it ends shows where the piece could have gone; nor does the
// board behind the box of the player's winning move, whose piece is still
// selected there.
TEST(WriteBan, AMoveShowsOnlyWhereItCameFromAndWentTo) {
  struct Case {
    const char* what;
    bool com;
    Long code, sx, sy, dx, dy;
    const char* endTitle;  // null while the game goes on
  };
  const Case cases[] = {
      {"a cruiser advances", true, 22, 5, 3, 5, 4, nullptr},
      {"a transport lands on the player's home row", true, 30, 5, 10, 5, 11, "あなたの負けです"},
      {"the player's transport lands", false, 14, 5, 2, 5, 1, "あなたの勝ちです"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    DrawingPlatform p;
    s.KomaMove = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0};
    for (auto& row : s.Kekka) row[0] = 3;  // onto empty sea: an advance
    s.Ban[2][8] = 8;                       // the player's destroyer holds the game open
    s.Ban[9][3] = 22;                      // and so does a computer cruiser
    s.Ban[c.sx][c.sy] = c.code;
    s.ComTurn = Flag(c.com);
    s.PlayerTurn = Flag(!c.com);
    s.CurX = c.sx;
    s.CurY = c.sy;
    SelectKoma(s, p, Flag(c.com));
    ASSERT_EQ(s.Selected, True);
    std::vector<std::pair<Long, Long>> reach;
    for (Long x = 1; x <= 11; ++x)
      for (Long y = 1; y <= 11; ++y)
        if (s.MoveMap[x][y] > 0 && !(x == c.dx && y == c.dy)) reach.emplace_back(x, y);
    ASSERT_GE(reach.size(), 2u);
    ASSERT_GT(s.MoveMap[c.dx][c.dy], 0);

    s.CurX = c.dx;
    s.CurY = c.dy;
    ExecuteMove(s, p);
    ASSERT_FALSE(p.drawn.empty());
    ASSERT_EQ(p.boxes.size(), c.endTitle ? 1u : 0u);
    if (c.endTitle) { EXPECT_EQ(p.boxes[0].title, c.endTitle); }
    std::vector<Surface> shown = {p.drawn.front()};
    if (c.endTitle) shown.push_back(p.behindBoxes.front());
    for (const Surface& board : shown) {
      for (auto [x, y] : reach) EXPECT_EQ(ShownPixel(board, x, y, 2, 2), kField) << x << "," << y;
      EXPECT_EQ(ShownPixel(board, c.sx, c.sy, 2, 2), QBColor(8));  // grey, not green
      EXPECT_EQ(ShownPixel(board, c.dx, c.dy, 2, 2), QBColor(3));
      EXPECT_EQ(ShownPixel(board, c.dx, c.dy, 20, 20), PieceColour(c.code));
    }
  }
}

// The right button puts the piece in hand down, on the board in a game and
// while placing, and from the stock: its cell turns from green to the grey
// of the last cell a piece was selected on. A move leaves its start grey
// too, and the right button with nothing in hand keeps it.
TEST(WriteBan, APiecePutDownAndAMoveBothLeaveTheirStartGrey) {
  struct Case {
    const char* what;
    bool placing, fromStock;
  };
  const Case cases[] = {
      {"in a game", false, false},
      {"placing, by the board", true, false},
      {"placing, by the stock", true, true},
  };
  auto press = [](GameState& s, Platform& p, int button, Long x, Long y) {
    BanFR_MouseDown(s, p, button, 0, (x - 1) * 40 + 10, (y - 1) * 40 + 10);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    DrawingPlatform p;
    s.KomaMove[8] = 1;
    s.KomaMove[6] = 1;  // the enemy's cruiser can move: the game goes on
    s.Kekka[8][0] = 3;  // a destroyer advances onto empty sea
    s.Ban[3][9] = 8;
    s.Ban[9][3] = 22;
    s.PlaceMode = Flag(c.placing);
    s.PlayerTurn = True;
    press(s, p, kLeftButton, 3, 9);
    ASSERT_EQ(s.Selected, True);
    EXPECT_EQ(ShownPixel(p.drawn.back(), 3, 9, 2, 2), QBColor(2));
    if (c.fromStock) OkiKoma_MouseDown(s, p, kRightButton, 0, 10, 10);
    else press(s, p, kRightButton, 3, 9);
    ASSERT_EQ(s.Selected, False);
    p.WriteBan(s);
    EXPECT_EQ(ShownPixel(p.drawn.back(), 3, 9, 2, 2), QBColor(8));

    press(s, p, kLeftButton, 3, 9);
    press(s, p, kLeftButton, 3, 8);
    ASSERT_EQ(s.Ban[3][8], 8);
    press(s, p, kRightButton, 5, 9);
    EXPECT_EQ(ShownPixel(p.drawn.back(), 3, 9, 2, 2), QBColor(8));
  }
}

// A marker is a three-pixel frame along its cell's edge, drawn over the
// piece, so a disc that fills its cell cannot hide it; the fills under the
// piece still show between frame and piece.
TEST(WriteBan, MarkersFrameTheirPiecesOverTheFills) {
  GameState s;
  s.LastX = 6;
  s.LastY = 9;
  s.Ban[6][9] = 7;
  s.Ban[11][11] = 20;
  s.MarkOn = {0, True, True, True};
  s.MarkX = {0, 1, 6, 11};
  s.MarkY = {0, 1, 9, 11};
  BoardSurfaces g = TestSurfaces();
  // The enemy tile covers its whole cell, as an aircraft's wings reach the
  // cell's sides.
  g.KomaBmp.LineRel(4 * 40, 40, 39, 39, PieceColour(20), true);
  g.KomaBmp.LineRel(4 * 40, 40 + 80, 39, 39, 0xFFFFFFFFu, true);
  WriteBan(s, g);

  struct Case {
    int x, y, dx, dy;
    Rgb colour;
  };
  const Case cases[] = {
      {1, 1, 0, 0, QBColor(13)},       {1, 1, 2, 2, QBColor(13)},      {1, 1, 39, 20, QBColor(13)},
      {1, 1, 20, 37, QBColor(13)},     {1, 1, 3, 3, kField},           {1, 1, 36, 36, kField},
      {6, 9, 1, 39, QBColor(14)},      {6, 9, 3, 3, QBColor(3)},  // the last move inside
      {6, 9, 9, 9, QBColor(3)},        {6, 9, 20, 20, PieceColour(7)}, {11, 11, 0, 20, QBColor(15)},
      {11, 11, 2, 2, QBColor(15)},  // over the piece
      {11, 11, 3, 3, PieceColour(20)}, {2, 1, 0, 0, kField},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellPixel(g, c.x, c.y, c.dx, c.dy), c.colour)
        << c.x << "," << c.y << " at " << c.dx << "," << c.dy;
  }

  s.MarkOn[1] = False;
  WriteBan(s, g);
  EXPECT_EQ(CellPixel(g, 1, 1, 0, 0), kField);
}

// An enemy piece in reach keeps its marker: the red shows inside the frame.
TEST(WriteBan, RedShowsInsideTheMarkerOfAPieceInReach) {
  GameState s;
  s.LastX = s.MarkX[3] = 5;
  s.LastY = s.MarkY[3] = 5;
  s.MarkOn[3] = True;
  s.Ban[5][5] = 20;
  s.MoveMap[5][5] = 1;
  s.Selected = True;
  BoardSurfaces g = TestSurfaces();
  WriteBan(s, g);
  EXPECT_EQ(CellPixel(g, 5, 5, 0, 0), QBColor(15));
  EXPECT_EQ(CellPixel(g, 5, 5, 3, 3), QBColor(4));
  EXPECT_EQ(CellPixel(g, 5, 5, 20, 20), PieceColour(20));
}

// The cursor's frame lies over a marker's outer edge.
TEST(WriteBan, CursorOverAMarker) {
  GameState s;
  s.CurX = s.MarkX[1] = 4;
  s.CurY = s.MarkY[1] = 4;
  s.MarkOn[1] = True;
  BoardSurfaces g = TestSurfaces();
  WriteBan(s, g);
  EXPECT_EQ(CellPixel(g, 4, 4, 0, 0), QBColor(6));
  EXPECT_EQ(CellPixel(g, 4, 4, 1, 1), QBColor(13));
}

TEST(WriteBan, CursorIsAFrame) {
  GameState s;
  s.CurX = 5;
  s.CurY = 6;
  BoardSurfaces g = TestSurfaces();
  WriteBan(s, g);
  for (auto [dx, dy] : {std::pair{0, 0}, {39, 0}, {0, 39}, {39, 39}, {20, 0}, {0, 20}}) {
    EXPECT_EQ(CellPixel(g, 5, 6, dx, dy), QBColor(6)) << dx << "," << dy;
  }
  EXPECT_EQ(CellPixel(g, 5, 6, 1, 1), kField);
}

TEST(WriteBan, ZeroCoordinatesDrawNothing) {
  GameState s;  // no move, no selection, no cursor: every cell and index 0
  s.Ban[4][4] = 3;
  BoardSurfaces g = TestSurfaces();
  WriteBan(s, g);
  for (int y = 0; y < 440; ++y) {
    for (int x = 0; x < 440; ++x) {
      const bool inPiece = x >= 130 && x < 150 && y >= 130 && y < 150;
      ASSERT_EQ(g.BanFR.Pixel(x, y), inPiece ? PieceColour(3) : kField) << x << "," << y;
    }
  }
}

TEST(WriteBan, PieceIsDestinationOrMaskAndPicture) {
  GameState s;
  s.Ban[2][3] = 17;  // a computer piece: row 1 of the sheet
  BoardSurfaces g = TestSurfaces();
  constexpr Rgb mask = 0xFF00FF0Fu, picture = 0xFFF0F0F3u;
  g.KomaBmp.LineRel(40, 40 + 80, 39, 39, mask, true);
  g.KomaBmp.LineRel(40, 40, 39, 39, picture, true);
  WriteBan(s, g);
  EXPECT_EQ(CellPixel(g, 2, 3, 0, 0), (kField | mask) & picture);
  EXPECT_EQ(CellPixel(g, 2, 3, 39, 39), (kField | mask) & picture);
  EXPECT_EQ(CellPixel(g, 3, 3, 0, 0), kField);
}

TEST(WriteBan, BannerOnlyWhileTheComputerThinks) {
  for (Integer comTurn : {True, False}) {
    SCOPED_TRACE(comTurn);
    GameState s;
    s.ComTurn = comTurn;
    s.CurX = 1;
    s.CurY = 6;
    BoardSurfaces g = TestSurfaces();
    WriteBan(s, g);
    const Rgb strip = comTurn ? kBanner : kField;
    EXPECT_EQ(g.BanFR.Pixel(100, 206), strip);
    EXPECT_EQ(g.BanFR.Pixel(439, 232), strip);
    EXPECT_EQ(g.BanFR.Pixel(0, 206), comTurn ? kBanner : QBColor(6));  // over the cursor
    EXPECT_EQ(g.BanFR.Pixel(100, 205), kField);
    EXPECT_EQ(g.BanFR.Pixel(100, 233), kField);
  }
}

TEST(WriteBan, SmallPicturesLeaveTheRestBlack) {
  GameState s;
  s.ComTurn = True;
  s.LastX = s.LastY = 8;
  BoardSurfaces g = TestSurfaces();
  WriteBan(s, g);
  ASSERT_EQ(CellPixel(g, 8, 8, 10, 10), QBColor(3));

  g.BanBmp = Surface(100, 100, kField);
  g.tnkBMP = Surface(50, 10, kBanner);
  s.LastX = s.LastY = 0;
  WriteBan(s, g);
  EXPECT_EQ(g.BanFR.Pixel(99, 99), kField);
  EXPECT_EQ(g.BanFR.Pixel(100, 99), kBlack);
  EXPECT_EQ(CellPixel(g, 8, 8, 10, 10), kBlack);  // not last call's square
  EXPECT_EQ(g.BanFR.Pixel(49, 215), kBanner);
  EXPECT_EQ(g.BanFR.Pixel(50, 215), kBlack);
  EXPECT_EQ(g.BanFR.Pixel(49, 216), kBlack);
  EXPECT_EQ(g.BanFR.Pixel(99, 232), kBlack);
}

TEST(WriteBan, MissingOrSmallPicturesAreSafe) {
  GameState s;
  s.PlaceMode = True;
  s.OkiKomaLast = 1000;  // beyond the list: walks only the entries there are
  s.OkiKomaList.fill(30);
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) s.Ban[x][y] = 30;
  s.ComTurn = True;
  BoardSurfaces g;  // no pictures loaded at all
  WriteBan(s, g);
  EXPECT_EQ(g.BanFR.Pixel(200, 200), kBlack);
  g.KomaBmp = Surface(45, 45, 0xFFFFFFFFu);
  WriteBan(s, g);
  EXPECT_EQ(g.BanFR.Pixel(200, 200), kBlack);
}

TEST(WriteBan, StockFramesOnlySlotsHoldingAPiece) {
  GameState s;
  s.PlaceMode = True;
  s.OkiKomaLast = kStockLastSlot;
  s.OkiKomaList[0] = 1;
  s.OkiKomaList[8] = 3;    // column 1, row 1
  s.OkiKomaList[28] = 14;  // column 4: only its left 28 pixels are shown
  s.OkiX = 2;
  s.OkiY = 3;  // the cursor on the empty slot 17
  BoardSurfaces g = TestSurfaces();
  WriteBan(s, g);
  const Surface& stock = g.OkiKoma;

  EXPECT_EQ(stock.Pixel(0, 0), QBColor(2));
  EXPECT_EQ(stock.Pixel(39, 39), QBColor(2));
  EXPECT_EQ(stock.Pixel(2, 2), QBColor(8));
  EXPECT_EQ(stock.Pixel(20, 20), PieceColour(1));
  EXPECT_EQ(stock.Pixel(40, 40), QBColor(2));
  EXPECT_EQ(stock.Pixel(60, 60), PieceColour(3));
  EXPECT_EQ(stock.Pixel(160, 0), QBColor(2));
  EXPECT_EQ(stock.Pixel(175, 20), PieceColour(14));
  // Empty slots: grey, no frame.
  EXPECT_EQ(stock.Pixel(40, 0), QBColor(8));
  EXPECT_EQ(stock.Pixel(79, 39), QBColor(8));
  EXPECT_EQ(stock.Pixel(0, 40), QBColor(8));
  // The cursor slot is filled blue.
  EXPECT_EQ(stock.Pixel(80, 120), QBColor(1));
  EXPECT_EQ(stock.Pixel(119, 159), QBColor(1));
  EXPECT_EQ(stock.Pixel(187, 279), QBColor(8));
  // The field wipes the stock drawing off the back buffer.
  EXPECT_EQ(g.BanFR.Pixel(40, 0), kField);

  s.OkiX = s.OkiY = -1;  // over an empty slot: no cursor
  WriteBan(s, g);
  EXPECT_EQ(g.OkiKoma.Pixel(80, 120), QBColor(8));
  EXPECT_EQ(g.OkiKoma.Pixel(0, 0), QBColor(2));
}

// Slots 31..34 would show in the fifth column under slot 30; they hold no
// piece of a fleet, whatever the list and its last index say.
TEST(WriteBan, NoStockSlotBeyondThirtyIsDrawn) {
  GameState s;
  s.PlaceMode = True;
  s.OkiKomaLast = 40;
  s.OkiKomaList.fill(14);
  s.OkiX = s.OkiY = -1;
  BoardSurfaces g = TestSurfaces();
  WriteBan(s, g);
  EXPECT_EQ(g.OkiKoma.Pixel(4 * 40 + 20, 2 * 40 + 20), PieceColour(14));  // slot 30
  for (int slot = 31; slot <= 34; ++slot) {
    const int b = StockRowOf(slot) * kCell;
    EXPECT_EQ(g.OkiKoma.Pixel(4 * 40 + 20, b + 20), QBColor(8)) << slot;
    EXPECT_EQ(g.OkiKoma.Pixel(4 * 40, b), QBColor(8)) << slot;  // no frame either
  }
}

TEST(WriteBan, StockIsNotDrawnOutsidePlacement) {
  GameState s;
  s.OkiKomaLast = kStockLastSlot;
  s.OkiKomaList[0] = 1;
  BoardSurfaces g = TestSurfaces();
  g.OkiKoma.Clear(0xFF123456u);
  WriteBan(s, g);
  for (Rgb px : g.OkiKoma.Pixels()) ASSERT_EQ(px, 0xFF123456u);
}

// Once the game is over the computer's pieces come from the reveal sheet,
// and only then and only theirs; without a sheet they stay hidden.
TEST(WriteBan, AnEndedGameShowsTheComputersPiecesFromTheRevealSheet) {
  constexpr Rgb kRevealed = 0xFF10E0C0u;
  struct Case {
    bool gameOver, sheet, revealed;
  };
  for (const Case c :
       {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "over " << c.gameOver << " sheet " << c.sheet);
    GameState s;
    s.Ban[2][3] = 22;
    s.Ban[4][5] = 6;
    s.GameOver = c.gameOver;
    BoardSurfaces g = TestSurfaces();
    if (c.sheet) {
      g.RevealBmp = TestSheet();
      // Both rows' tiles of type 6 look different on the reveal sheet.
      for (int row : {0, 1})
        g.RevealBmp.LineRel(6 * 40 + 10, row * 40 + 10, 19, 19, kRevealed, true);
    }
    WriteBan(s, g);
    EXPECT_EQ(CellPixel(g, 2, 3, 20, 20), c.revealed ? kRevealed : PieceColour(22));
    EXPECT_EQ(CellPixel(g, 2, 3, 2, 2), kField) << "the sheet's mask still lets the sea show";
    EXPECT_EQ(CellPixel(g, 4, 5, 20, 20), PieceColour(6)) << "the player's own piece";
  }
}

// The board of a larger view is WriteBan at a whole scale over the
// pictures at that scale: with the pictures only enlarged, it is the board
// at 1 enlarged, pixel for pixel, whatever it shows (the stock, the reach,
// the markers, the cursor, the banner with its bar).
TEST(WriteBan, AtAScaleOverEnlargedPicturesIsTheBoardEnlarged) {
  GameState s;
  s.PlaceMode = True;
  s.OkiKomaLast = 4;
  s.OkiKomaList[0] = 5;
  s.OkiKomaList[3] = 9;
  s.OkiX = 1;
  s.Ban[2][4] = 5;
  s.Ban[3][5] = 20;
  s.SrcX = 2;
  s.SrcY = 4;
  s.MoveMap[3][5] = 1;
  s.Selected = True;
  s.LastX = 7;
  s.LastY = 7;
  s.CurX = 11;
  s.CurY = 11;
  s.MarkOn[2] = True;
  s.MarkX[2] = 3;
  s.MarkY[2] = 5;
  for (const bool thinking : {false, true}) {
    SCOPED_TRACE(thinking ? "thinking" : "player's turn");
    s.ComTurn = thinking;
    s.ThinkProgress = thinking ? 37 : 0;
    BoardSurfaces one = TestSurfaces();
    WriteBan(s, one);
    for (const int n : {2, 3}) {
      BoardSurfaces g(n);
      g.BanBmp = Enlarged(one.BanBmp, n);
      g.KomaBmp = Enlarged(one.KomaBmp, n);
      g.tnkBMP = Enlarged(one.tnkBMP, n);
      WriteBan(s, g);
      EXPECT_EQ(g.BanFR.Pixels(), Enlarged(one.BanFR, n).Pixels()) << n;
      EXPECT_EQ(g.OkiKoma.Pixels(), Enlarged(one.OkiKoma, n).Pixels()) << n;
      EXPECT_EQ(g.UnderBanner.Pixels(), Enlarged(one.UnderBanner, n).Pixels()) << n;
    }
  }
}

}  // namespace
}  // namespace velmora
