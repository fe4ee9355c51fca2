#pragma once
// The fixed rules of the sea, named once: the piece types and how a board
// code tells type and side, the terrain by rows and columns, where each side
// sets up, the size of a fleet and of the stock, and the size of a cell on
// screen. Everything that varies by the data file (ranges, battle results,
// counts per type) lives in GameState instead.
#include <cstdint>

namespace velmora {

using Integer = std::int16_t;  // 16-bit, as the tables of the data file
using Long = std::int32_t;     // 32-bit, cells and board codes

// --- piece types (a player's code is its type) ---
constexpr Long kFleetCarrier = 1;
constexpr Long kLightCarrier = 2;
constexpr Long kDreadnought = 3;
constexpr Long kBattleship = 4;
constexpr Long kBattlecruiser = 5;
constexpr Long kCruiser = 6;
constexpr Long kLightCruiser = 7;
constexpr Long kDestroyer = 8;
constexpr Long kRepairShip = 9;
constexpr Long kSubmarine = 10;  // does not block a path, whichever side it is on
constexpr Long kMine = 11;
constexpr Long kFighter = 12;
constexpr Long kTorpedoBomber = 13;
constexpr Long kTransport = 14;  // may enter the home rows; wins on the enemy's
constexpr Long kLastType = 14;   // types run 1..kLastType; there is no type 15

// --- board codes: 0 empty sea, 1..14 the player's, 17..30 the computer's ---
constexpr Long kComCodeOffset = 16;
constexpr Long ComCode(Long type) { return kComCodeOffset + type; }
// The side of a code: 0 for the player (and empty sea), nonzero for the computer.
constexpr Long SideOf(Long code) { return code / kComCodeOffset; }
// Type of a board code (code Mod 16; VB's Mod keeps the sign of the dividend).
constexpr Long KomaType(Long code) { return code % kComCodeOffset; }

// Aircraft ignore terrain and pass over every piece.
constexpr bool IsAircraft(Long type) { return type == kFighter || type == kTorpedoBomber; }

// --- terrain: the sea is 1..kBoardSize on both axes, 0 and 12 the border ---
constexpr Long kBoardSize = 11;
constexpr Long kComHomeRow = 1;      // a player transport arriving here wins
constexpr Long kPlayerHomeRow = 11;  // a computer transport arriving here wins
constexpr Long kIslandRow = 6;       // open only at the channels
constexpr Long kChannelLeft = 4;
constexpr Long kChannelRight = 8;
constexpr bool IsChannelColumn(Long x) { return x == kChannelLeft || x == kChannelRight; }

// Where each side sets up: four rows on its half, but not in front of the
// channels.
constexpr Long kPlayerSetUpFirstRow = 7;
constexpr Long kPlayerSetUpLastRow = 10;
constexpr Long kComSetUpFirstRow = 2;
constexpr Long kComSetUpLastRow = 5;
constexpr Long kSetUpRows = 4;
constexpr bool IsPlayerSetUpCell(Long x, Long y) {
  return y >= kPlayerSetUpFirstRow && y <= kPlayerSetUpLastRow && x >= 1 && x <= kBoardSize &&
         !(y == kPlayerSetUpFirstRow && IsChannelColumn(x));
}
constexpr bool IsComSetUpCell(Long x, Long y) {
  return y >= kComSetUpFirstRow && y <= kComSetUpLastRow && x >= 1 && x <= kBoardSize &&
         !(y == kComSetUpLastRow && IsChannelColumn(x));
}

// --- fleet and stock ---
// The game is built for fleets of at most 30 pieces a side: the stock shows
// 30 slots, placement ends with the 30th piece and the computer player keeps
// one capture entry for each of its 30 pieces.
constexpr Long kMaxFleet = 30;
// The stock has slots 0..30 (a fleet of 30 leaves slot 30 empty); the box
// shows 35 cells, and those beyond the last slot never hold a piece.
constexpr int kStockLastSlot = 30;
// The stock box is a grid of cells like the board's, filled column by column,
// seven to a column, in five columns.
constexpr Long kStockColumns = 5;
constexpr Long kStockRows = 7;
constexpr Long StockSlot(Long column, Long row) { return column * kStockRows + row; }
constexpr Long StockColumnOf(Long slot) { return slot / kStockRows; }
constexpr Long StockRowOf(Long slot) { return slot % kStockRows; }
// A cell of the grid that holds a slot; the cells after the last slot never do.
constexpr bool IsStockSlotCell(Long column, Long row) {
  return column >= 0 && column < kStockColumns && row >= 0 && row < kStockRows &&
         StockSlot(column, row) <= kStockLastSlot;
}
// The stock lists have room for 41 entries; what stands beyond the last
// slot is never a piece of the stock.
constexpr int kStockListSize = 41;

// --- on screen: a cell is a square of 40 pixels, the board 440 x 440 ---
constexpr int kCell = 40;
constexpr int kBoardPixels = kBoardSize * kCell;

}  // namespace velmora
