#pragma once
// The stock of unplaced pieces, picking from it, ending and resetting placement.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// Heights of the log box txtMsg: beside the stock while placing, and grown
// over the place of the hidden stock box once placement has ended.
constexpr int kLogHeightShort = 159;
constexpr int kLogHeightTall = 439;

void OkiKoma_MouseMove(GameState& s, Platform& p, int button, int shift, int x, int y);
void OkiKoma_MouseDown(GameState& s, Platform& p, int button, int shift, int x, int y);
void PickStockKoma(GameState& s, Platform& p);
void EndPlacement(GameState& s, Platform& p);
void ResetGame(GameState& s, Platform& p);

// The start commands offered or withdrawn: in the state, which the window
// shows, and on the game menu as the game has always set them.
void OfferStart(GameState& s, Platform& p, bool offered);
// The placing stage shown (the stock box, the short log, the island option
// open) or ended (no stock, the tall log, the island option fixed), in the
// state and on the window alike.
void ShowStock(GameState& s, Platform& p, bool shown);

// Copies the whole fleet OkiKomaInit(0..30) into the stock; OkiKomaLast = 30.
void RefillStock(GameState& s);

}  // namespace velmora
