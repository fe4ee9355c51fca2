#pragma once
// Drawing the board and the stock from the game state (WriteBan). Plain
// C++ over Surfaces: everything is drawn into the hidden back buffer BanBk
// and copied in one blit to each shown surface.
#include <array>
#include <cstdint>

#include "game/GameState.h"
#include "platform/Surface.h"

namespace velmora {

// The stock's inner area: seven rows of slots, and of its five columns only
// the left 28 pixels of the fifth (slots 28 to 30) show.
constexpr int kStockPixelsWide = 188;
constexpr int kStockPixelsHigh = kStockRows * kCell;

// The thinking banner's strip across row 6.
constexpr int kBannerTop = 206;
constexpr int kBannerHeight = 27;
// The fill of the last move's destination.
constexpr int kLastMoveColour = 3;

struct BoardSurfaces {
  // Every surface at `scale`; the pictures too must be at it.
  explicit BoardSurfaces(int scale = 1);

  Surface BanBk;    // back buffer
  Surface BanBmp;   // field picture
  Surface KomaBmp;  // piece sprite sheet
  Surface tnkBMP;   // thinking banner
  // The strip the banner covers, as it stood under it: the window shows it
  // through the banner, so a piece moved into a channel stays in sight.
  Surface UnderBanner;
  // A sheet whose computer row shows each piece's type: the computer's
  // pieces are drawn from it once the game is over. Empty keeps them hidden.
  Surface RevealBmp;
  Surface BanFR;    // the shown board (inner area)
  Surface OkiKoma;  // the shown stock (inner area)
};

// The sprite sheet must be at least this large: tiles of codes 0..30.
constexpr int kSpriteSheetMinWidth = 600;
constexpr int kSpriteSheetMinHeight = 160;

// A reveal sheet large enough to hold the computer's row of tiles.
bool RevealSheetUsable(const Surface& sheet);

// The tile of a board code at (a, b): its mask OR-ed in, then its picture
// AND-ed over it, so the sheet decides where the background shows through.
void DrawTile(Surface& dst, int a, int b, const Surface& sheet, int code);

// The selection the board shows: the player's, in a game that goes on.
Integer ShownSelection(const GameState& s);

void WriteBan(const GameState& s, BoardSurfaces& g);

// Everything WriteBan reads of the state, as far as it shows: two states
// with equal keys draw the same picture over the same pictures, so a redraw
// whose key has not changed can be left out. A field WriteBan comes to draw
// belongs here too.
struct DrawnKey {
  // In placement the stock is drawn: its cursor and its slots up to the last.
  bool stockShown = false;
  Long okiX = 0, okiY = 0;
  std::array<Integer, kStockLastSlot + 1> stock{};
  // The computer's turn shows the banner and no selection.
  bool comTurn = false;
  int thinkProgress = 0;  // the banner's mark
  Integer selection = 0;
  Long srcX = 0, srcY = 0, lastX = 0, lastY = 0, curX = 0, curY = 0;
  // Where a marker stands counts only while it is shown.
  std::array<bool, 4> markOn{};
  std::array<Long, 4> markX{}, markY{};
  // The red cells of a shown selection, as bits of each column.
  std::array<std::uint16_t, 12> reach{};
  BoardArray ban{};
  // The final position shows the computer's pieces from the reveal sheet.
  bool gameOver = false;
  bool operator==(const DrawnKey&) const = default;
};
DrawnKey DrawnKeyOf(const GameState& s);

// Clears the shown stock to its background (placement has ended).
void ClearStockSurface(BoardSurfaces& g);

}  // namespace velmora
