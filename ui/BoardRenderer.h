#pragma once
// Drawing the board and the stock from the game state (WriteBan). Plain
// C++ over Surfaces: everything is drawn into the hidden back buffer BanBk
// and copied in one blit to each shown surface.
#include "game/GameState.h"
#include "platform/Surface.h"

namespace velmora {

struct BoardSurfaces {
  Surface BanBk{kBoardPixels, kBoardPixels};  // back buffer
  Surface BanBmp;                             // field picture
  Surface KomaBmp;                            // piece sprite sheet
  Surface tnkBMP;                             // thinking banner
  Surface BanFR{kBoardPixels, kBoardPixels};  // the shown board (inner area)
  Surface OkiKoma{188, 280};                  // the shown stock (inner area)
};

// The sprite sheet must be at least this large: tiles of codes 0..30.
constexpr int kSpriteSheetMinWidth = 600;
constexpr int kSpriteSheetMinHeight = 160;

void WriteBan(const GameState& s, BoardSurfaces& g);
// Clears the shown stock to its background (placement has ended).
void ClearStockSurface(BoardSurfaces& g);

}  // namespace velmora
