#include "game/MoveGen.h"

#include <array>
#include <cstdint>

#include "game/SafeType.h"

namespace velmora {

namespace {

// One bit per column (bit x for column x, 0..12), one word per row 0..12.
using Row = std::uint16_t;
using Rows = std::array<Row, 13>;

constexpr Row kSeaRow = 0x0FFE;                       // columns 1..11
constexpr Row kChannels = (1u << 4) | (1u << 8);      // (4, 6) and (8, 6)
constexpr Row Bit(Long x) { return static_cast<Row>(1u << x); }

// The columns of row y whose terrain the mover may enter: home rows only for
// transports, the island row only at the channels unless the option opens it,
// aircraft everywhere on the sea.
Row OpenColumns(Long y, bool flyer, bool transport, bool island) {
  if (y < 1 || y > 11) return 0;
  if (flyer) return kSeaRow;
  if ((y == 1 || y == 11) && !transport) return 0;
  if (y == 6 && !island) return kChannels;
  return kSeaRow;
}

}  // namespace

void ClearMoveMap(GameState& s) {
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) s.MoveMap[x][y] = 0;
}

Long ExchangedCode(Long code) {
  if (code > 0 && code < 16) return code + 16;
  if (code / 16 != 0) return code - 16;
  return code;
}

void ExchangeSides(GameState& s) {
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) {
      if (IsPlayerKoma(s, x, y))
        s.Ban[x][y] += 16;
      else if (IsComKoma(s, x, y))
        s.Ban[x][y] -= 16;
    }
}

// A breadth-first flood over the 121 cells, one row word at a time. A cell is
// reachable in k steps exactly when some chain of k enterable cells leads to
// it whose inner cells let the mover pass, which is what a search of every
// path of at most `range` steps finds; the flood meets each cell once, at its
// shortest distance, so the cost no longer grows with 4 to the power of the
// range.
void SpreadMove(GameState& s, Long x, Long y, Long range, Integer flyer, Integer transport,
                bool island, Integer forCom) {
  if (range <= 0 || x < 0 || x > 12 || y < 0 || y > 12) return;
  const bool fly = flyer != 0;
  const bool exchanged = forCom != 0;

  Rows open{}, pass{}, own{};
  for (Long cy = 1; cy <= 11; ++cy) open[cy] = OpenColumns(cy, fly, transport != 0, island);
  for (Long cx = 1; cx <= 11; ++cx) {
    const auto& column = s.Ban[cx];
    for (Long cy = 1; cy <= 11; ++cy) {
      const Long code = exchanged ? ExchangedCode(column[cy]) : column[cy];
      if (code > 0 && code < 16) own[cy] |= Bit(cx);
      if (fly || code % 16 == 10 || code == 0) pass[cy] |= Bit(cx);
    }
  }

  Rows frontier{}, seen{}, reached{};
  frontier[y] = Bit(x);
  seen[y] = Bit(x);
  for (Long step = 1; step <= range; ++step) {
    Rows next{};
    Row any = 0;
    for (Long cy = 1; cy <= 11; ++cy) {
      const Row f = frontier[cy];
      const Row around =
          static_cast<Row>((f << 1) | (f >> 1) | frontier[cy - 1] | frontier[cy + 1]);
      const Row entered = static_cast<Row>(around & open[cy]);
      reached[cy] |= entered;
      const Row fresh = static_cast<Row>(entered & ~seen[cy]);
      seen[cy] |= fresh;
      next[cy] = static_cast<Row>(fresh & pass[cy]);
      any |= next[cy];
    }
    if (!any) break;
    frontier = next;
  }

  for (Long cy = 1; cy <= 11; ++cy) {
    const Row marks = static_cast<Row>(reached[cy] & ~own[cy]);
    if (!marks) continue;
    for (Long cx = 1; cx <= 11; ++cx)
      if (marks & Bit(cx)) s.MoveMap[cx][cy] = 1;
  }
}

void SelectKoma(GameState& s, Platform& p, Integer forCom) {
  const Long cx = s.CurX, cy = s.CurY;
  if (cx < 0 || cx > 12 || cy < 0 || cy > 12) return;

  if (s.PlaceMode) {
    if (!IsPlayerKoma(s, cx, cy)) return;
    s.SrcX = cx;
    s.SrcY = cy;
    ClearMoveMap(s);
    for (Long x = 1; x <= 11; ++x)
      for (Long y = 7; y <= 10; ++y) s.MoveMap[x][y] = s.Ban[x][y] == 0 ? 1 : 0;
    // Nothing is set up in front of the channels.
    s.MoveMap[4][7] = 0;
    s.MoveMap[8][7] = 0;
    s.Selected = True;
    return;
  }

  if (!IsPlayerKoma(s, cx, cy) && !forCom) return;
  s.SrcX = cx;
  s.SrcY = cy;
  s.Selected = True;
  ClearMoveMap(s);

  // The computer's pieces move by the player's rules: the search reads the
  // board as if the sides were exchanged, so the computer's own pieces block
  // and the player's become targets, and the board itself is never touched.
  const Long here = s.Ban[cx][cy];
  const Long c = forCom && InBan(cx, cy) ? ExchangedCode(here) : here;
  const Integer flyer = Flag(c == 12 || c == 13);
  const Integer transport = Flag(c == 14);
  const bool island = p.MenuChecked(MenuId::Help, 5);
  SpreadMove(s, cx, cy, s.KomaMove[SafeType(c)], flyer, transport, island, forCom);
}

}  // namespace velmora
