#pragma once
// The reach search as the rules state it: a depth-first search that follows
// every path of at most `range` steps, exchanging the sides on the board for
// a computer piece. It is exponential in the range and serves only to check
// the game's flood (tests) and to measure it (bench).
#include "game/GameState.h"
#include "game/MoveGen.h"
#include "game/SafeType.h"
#include "platform/Platform.h"

namespace velmora::oracle {

inline Integer CheckStep(GameState& s, bool island, Long x, Long y, Integer flyer,
                         Integer transport) {
  const Integer home = static_cast<Integer>(Flag(y != 1 && y != 11) | transport);
  const Integer open =
      static_cast<Integer>(Flag(y != 6) | Flag(x == 4) | Flag(x == 8) | Flag(island));
  Integer r = static_cast<Integer>((home & open) | flyer);
  if (!InBan(x, y)) r = 0;
  if (r && !IsPlayerKoma(s, x, y)) s.MoveMap[x][y] = 1;
  return r;
}

inline void SpreadMove(GameState& s, bool island, Long x, Long y, Long range, Integer flyer,
                       Integer transport) {
  if (range <= 0) return;
  const Long next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : next) {
    const Long nx = n[0], ny = n[1];
    if (CheckStep(s, island, nx, ny, flyer, transport) &&
        (flyer || s.Ban[nx][ny] % 16 == 10 || s.Ban[nx][ny] == 0))
      SpreadMove(s, island, nx, ny, range - 1, flyer, transport);
  }
}

// SelectKoma with the literal search. The island option is read once, as the
// game does (it cannot change during a selection).
inline void SelectKoma(GameState& s, Platform&, Integer forCom) {
  const Long cx = s.CurX, cy = s.CurY;
  if (s.PlaceMode) {
    if (!IsPlayerKoma(s, cx, cy)) return;
    s.SrcX = cx;
    s.SrcY = cy;
    ClearMoveMap(s);
    for (Long x = 1; x <= 11; ++x)
      for (Long y = 7; y <= 10; ++y) s.MoveMap[x][y] = s.Ban[x][y] == 0 ? 1 : 0;
    s.MoveMap[4][7] = 0;
    s.MoveMap[8][7] = 0;
    s.Selected = True;
    return;
  }
  if (!IsPlayerKoma(s, cx, cy) && !forCom) return;
  s.SrcX = cx;
  s.SrcY = cy;
  s.Selected = True;
  if (forCom) ExchangeSides(s);
  ClearMoveMap(s);
  const Long c = s.Ban[cx][cy];
  const Integer flyer = Flag(c == 12 || c == 13);
  const Integer transport = Flag(c == 14);
  SpreadMove(s, s.IslandIgnored, cx, cy, s.KomaMove[SafeType(c)], flyer,
             transport);
  if (forCom) ExchangeSides(s);
}

}  // namespace velmora::oracle
