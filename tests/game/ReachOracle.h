#pragma once
// The reach search as the rules state it: a depth-first search that follows
// every path of at most `range` steps, exchanging the sides on the board for
// a computer piece. It is exponential in the range and serves only to check
// the game's flood (tests) and to measure it (bench). It reads the board and
// the tables of the state and calls nothing of the game, so that a fault in
// the game's helpers cannot hide in it.
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora::oracle {

inline bool InSea(Long x, Long y) { return x > 0 && y > 0 && x < 12 && y < 12; }
inline bool PlayerPiece(const GameState& s, Long x, Long y) {
  return s.Ban[x][y] > 0 && s.Ban[x][y] < 16;
}
inline bool ComPiece(const GameState& s, Long x, Long y) { return s.Ban[x][y] / 16 != 0; }

// For every sea cell: a player's piece + 16, else a computer's piece - 16.
inline void ExchangeSides(GameState& s) {
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) {
      if (PlayerPiece(s, x, y)) s.Ban[x][y] += 16;
      else if (ComPiece(s, x, y)) s.Ban[x][y] -= 16;
    }
}

// everyCell marks the cells of the mover's own pieces as well: the cells a
// path arrives on, whatever stands there.
inline Integer CheckStep(GameState& s, bool island, Long x, Long y, Integer flyer,
                         Integer transport, bool everyCell) {
  const Integer home = static_cast<Integer>(Flag(y != 1 && y != 11) | transport);
  const Integer open =
      static_cast<Integer>(Flag(y != 6) | Flag(x == 4) | Flag(x == 8) | Flag(island));
  Integer r = static_cast<Integer>((home & open) | flyer);
  if (!InSea(x, y)) r = 0;
  if (r && (everyCell || !PlayerPiece(s, x, y))) s.MoveMap[x][y] = 1;
  return r;
}

inline void SpreadMove(GameState& s, bool island, Long x, Long y, Long range, Integer flyer,
                       Integer transport, bool everyCell = false) {
  if (range <= 0) return;
  const Long next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : next) {
    const Long nx = n[0], ny = n[1];
    if (CheckStep(s, island, nx, ny, flyer, transport, everyCell) &&
        (flyer || s.Ban[nx][ny] % 16 == 10 || s.Ban[nx][ny] == 0))
      SpreadMove(s, island, nx, ny, range - 1, flyer, transport, everyCell);
  }
}

inline void ClearMap(GameState& s) {
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) s.MoveMap[x][y] = 0;
}

// The range table's entry for a code: its remainder, taken upwards for a
// negative code, since a placement file can put any number on the board.
inline Long RangeOf(const GameState& s, Long code) {
  return s.KomaMove[static_cast<std::size_t>((code % 16 + 16) % 16)];
}

// SelectKoma with the literal search. The island option is read once, as the
// game does (it cannot change during a selection).
inline void SelectKoma(GameState& s, Platform&, Integer forCom) {
  const Long cx = s.CurX, cy = s.CurY;
  if (s.PlaceMode) {
    if (!PlayerPiece(s, cx, cy)) return;
    s.SrcX = cx;
    s.SrcY = cy;
    ClearMap(s);
    for (Long x = 1; x <= 11; ++x)
      for (Long y = 7; y <= 10; ++y) s.MoveMap[x][y] = s.Ban[x][y] == 0 ? 1 : 0;
    s.MoveMap[4][7] = 0;
    s.MoveMap[8][7] = 0;
    s.Selected = True;
    return;
  }
  if (!PlayerPiece(s, cx, cy) && !forCom) return;
  s.SrcX = cx;
  s.SrcY = cy;
  s.Selected = True;
  if (forCom) ExchangeSides(s);
  ClearMap(s);
  const Long c = s.Ban[cx][cy];
  const Integer flyer = Flag(c == 12 || c == 13);
  const Integer transport = Flag(c == 14);
  SpreadMove(s, s.IslandIgnored, cx, cy, RangeOf(s, c), flyer, transport);
  if (forCom) ExchangeSides(s);
}

}  // namespace velmora::oracle
