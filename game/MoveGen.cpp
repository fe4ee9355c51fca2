#include "game/MoveGen.h"

#include <array>
#include <cstdint>

#include "game/ReachBits.h"
#include "game/SafeType.h"

namespace velmora {

namespace {

using reach::Bits;

unsigned ColumnOf(Bits marks, Long x) {
  return static_cast<unsigned>(marks >> reach::Shift(x)) & reach::kColumnBits;
}

}  // namespace

void ClearMoveMap(GameState& s) {
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) s.MoveMap[x][y] = 0;
}

Occupancy ReadOccupancy(const GameState& s, bool forCom) {
  return ReadOccupancy(s, forCom, 1, kBoardSize);
}

Occupancy ReadOccupancy(const GameState& s, bool forCom, Long firstColumn, Long lastColumn) {
  const Long ownLow = forCom ? ComCode(1) : 1;
  Occupancy board;
#pragma GCC unroll 11
  for (Long cx = firstColumn; cx <= lastColumn; ++cx) {
    const reach::ColumnScan c = reach::ScanColumn(s.Ban[cx], ownLow, forCom);
    board.own |= Bits{c.own} << reach::Shift(cx);
    board.pass |= Bits{c.pass} << reach::Shift(cx);
  }
  return board;
}

Bits Reach(const GameState& s, const Occupancy& board, Long x, Long y, bool island, bool forCom,
           ReachKeeps keeps) {
  // The mover's code as it reads with the sides exchanged (the exchange
  // leaves the border alone), so that it is the piece's type for either side.
  if (x < 0 || x > 12 || y < 0 || y > 12) return 0;
  const Long c = forCom && InBan(x, y) ? ExchangedCode(s.Ban[x][y]) : s.Ban[x][y];
  // With forCom the computer's pieces 17..31 read as the mover's own, and a
  // cell lets it pass when it is empty, holds a submarine of either side (the
  // remainder 10 survives the exchange) or holds 16, which the exchange would
  // turn into 0: ReadOccupancy reads the board so.
  const reach::Way way = reach::WayOf(IsAircraft(c), c == kTransport, island, board.pass);
  const Bits reached = reach::Reached(reach::OriginAt(x, y), s.KomaMove[SafeType(c)], way);
  return keeps == ReachKeeps::Moves ? reached & ~board.own : reached;
}

Bits Reach(const GameState& s, Long x, Long y, bool island, bool forCom, ReachKeeps keeps) {
  if (x < 0 || x > 12 || y < 0 || y > 12) return 0;
  // A walk of r steps stays within r columns of its start: only those are read.
  const Long c = forCom && InBan(x, y) ? ExchangedCode(s.Ban[x][y]) : s.Ban[x][y];
  const Long range = s.KomaMove[SafeType(c)];
  if (range <= 0) return 0;
  const Long first = x - range < 1 ? 1 : x - range;
  const Long last = x + range > kBoardSize ? kBoardSize : x + range;
  return Reach(s, ReadOccupancy(s, forCom, first, last), x, y, island, forCom, keeps);
}

void MarkSetUpCells(GameState& s) {
  ClearMoveMap(s);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = kPlayerSetUpFirstRow; y <= kPlayerSetUpLastRow; ++y)
      s.MoveMap[x][y] = IsPlayerSetUpCell(x, y) && s.Ban[x][y] == 0 ? 1 : 0;
}

void SelectKoma(GameState& s, Platform&, Integer forCom) {
  const Long cx = s.CurX, cy = s.CurY;
  if (cx < 0 || cx > 12 || cy < 0 || cy > 12) return;

  if (s.PlaceMode) {
    if (!IsPlayerKoma(s, cx, cy)) return;
    s.SrcX = cx;
    s.SrcY = cy;
    MarkSetUpCells(s);
    s.Selected = True;
    return;
  }

  if (!IsPlayerKoma(s, cx, cy) && !forCom) return;
  s.SrcX = cx;
  s.SrcY = cy;
  s.Selected = True;

  // The computer's pieces move by the player's rules: the walk reads the
  // board as if the sides were exchanged, so the computer's own pieces block
  // and the player's become targets, and the board itself is never touched.
  const bool island = s.IslandIgnored;
  WriteMoveMap(s, Reach(s, cx, cy, island, forCom != 0, ReachKeeps::Moves));
}

void WriteMoveMap(GameState& s, Bits marks) {
  // Clearing the map and marking the reach in one pass over the sea.
#pragma GCC unroll 11
  for (Long x = 1; x <= kBoardSize; ++x) reach::WriteColumn(s.MoveMap[x], ColumnOf(marks, x));
}

}  // namespace velmora
