#include "game/MoveGen.h"

#include <array>
#include <cstdint>

#include "game/ReachBits.h"
#include "game/SafeType.h"

namespace velmora {

namespace {

using reach::Bits;

constexpr Bits kOpen[2][2] = {{OpenCells(false, false), OpenCells(false, true)},
                              {OpenCells(true, false), OpenCells(true, true)}};

// The flood behind Reach: every cell a path of at most `range` steps from
// (x, y) arrives on, and the mover's own pieces. A breadth-first flood over
// the whole sea at once: a cell is reachable in k steps exactly when a chain
// of k enterable cells leads to it whose inner cells let the mover pass,
// which is what a search of every path of at most `range` steps finds; the
// flood meets each cell once, at its shortest distance, so its cost no
// longer grows with 4 to the power of the range.
//
// With forCom the board is read as if the sides were exchanged (player codes
// + 16, computer codes - 16): the computer's pieces 17..31 are then the
// mover's own, and a cell lets it pass when it is empty, holds a submarine of
// either side (the remainder 10 survives the exchange) or holds 16, which the
// exchange would turn into 0.
struct Flooded {
  Bits reached = 0;
  Bits own = 0;
};

Flooded Flood(const Occupancy& board, Long x, Long y, Long range, bool flyer, bool transport,
              bool island) {
  if (range <= 0) return {};

  const Bits pass = flyer ? reach::kSea : board.pass;
  const Bits open = flyer ? reach::kSea : kOpen[transport][island];

  // The first step by hand: the mover may start on the border.
  Bits first = 0;
  const Long next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : next)
    if (InBan(n[0], n[1])) first |= reach::Cell(n[0], n[1]);
  Bits seen = InBan(x, y) ? reach::Cell(x, y) : 0;
  Bits entered = first & open;
  Bits reached = entered;
  Bits fresh = entered & ~seen;
  seen |= fresh;
  Bits frontier = fresh & pass;
  for (Long step = 2; step <= range && frontier; ++step) {
    entered = reach::Around(frontier) & open;
    reached |= entered;
    fresh = entered & ~seen;
    seen |= fresh;
    frontier = fresh & pass;
  }
  return {reached, board.own};
}

unsigned ColumnOf(Bits marks, Long x) {
  return static_cast<unsigned>(marks >> reach::Shift(x)) & reach::kColumnBits;
}

}  // namespace

void ClearMoveMap(GameState& s) {
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) s.MoveMap[x][y] = 0;
}

Long ExchangedCode(Long code) {
  if (code > 0 && code < kComCodeOffset) return code + kComCodeOffset;
  if (SideOf(code) != 0) return code - kComCodeOffset;
  return code;
}

Occupancy ReadOccupancy(const GameState& s, bool forCom) {
  const Long ownLow = forCom ? ComCode(1) : 1;
  Occupancy board;
#pragma GCC unroll 11
  for (Long cx = 1; cx <= kBoardSize; ++cx) {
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
  const bool flyer = IsAircraft(c);
  const bool transport = c == kTransport;
  const Flooded f = Flood(board, x, y, s.KomaMove[SafeType(c)], flyer, transport, island);
  return keeps == ReachKeeps::Moves ? f.reached & ~f.own : f.reached;
}

Bits Reach(const GameState& s, Long x, Long y, bool island, bool forCom, ReachKeeps keeps) {
  if (x < 0 || x > 12 || y < 0 || y > 12) return 0;
  return Reach(s, ReadOccupancy(s, forCom), x, y, island, forCom, keeps);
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
