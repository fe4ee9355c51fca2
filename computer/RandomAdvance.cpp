// Phase 8: a computer piece steps forward at random. Pieces nearer the
// player's side are tried first; whether a piece tries at all is weighed by
// its type, row, column and how crowded the computer's side is.
#include <cmath>

#include "computer/ThinkPhases.h"

namespace velmora {

namespace {

// The draws are single precision; a product of a draw with an Integer stays
// single, one with a Long range is taken in double, as the types give.
Long FloorF(float v) { return static_cast<Long>(std::floor(v)); }
Long FloorD(double v) { return static_cast<Long>(std::floor(v)); }

// A step beyond the board (a transport's row step is not cut at row 10)
// is never reachable, and MoveMap is not read outside its bounds.
bool Marked(const GameState& s, Long x, Long y) { return InBan(x, y) && s.MoveMap[x][y] != 0; }

}  // namespace

bool RandomAdvance(GameState& s, Platform& p, Trials& t) {
  Integer crowd = 12;
  for (Long y = 2; y <= 10; ++y)
    for (Long x = 1; x <= kBoardSize; ++x)
      if (IsComKoma(s, x, y)) ++crowd;
  s.RandX = crowd;

  for (s.ThinkY = 11; s.ThinkY >= 1; --s.ThinkY)
    for (s.ThinkX = 1; s.ThinkX <= kBoardSize; ++s.ThinkX) {
      if (!IsComKoma(s, s.ThinkX, s.ThinkY)) continue;
      const Long c = s.Ban[s.ThinkX][s.ThinkY];
      if (c == ComCode(kMine)) continue;
      const Long type = c - kComCodeOffset;

      if (s.RandX <= 20) s.RandX = 0;
      const Long a = (type - s.ThinkY) + FloorF(p.Rnd() * 5.0f);
      Long b = FloorF(p.Rnd() * 50.0f - static_cast<float>(s.RandX));
      if (s.ThinkY == kPlayerHomeRow - 1 && c != ComCode(kTransport)) b -= 30;
      if (IsChannelColumn(s.ThinkX)) b += 10;
      if (a > b) continue;

      s.CurX = s.ThinkX;
      s.CurY = s.ThinkY;
      t.Select(s, p, True);
      Long dx = FloorF(p.Rnd() * 3.0f) - 1;
      const float r4 = p.Rnd();
      const Long range = s.KomaMove[static_cast<std::size_t>(KomaType(c))];
      Long dy = FloorD(static_cast<double>(range) * r4) + 1;
      if (dx > 0 && s.ThinkX > kChannelRight) dx = -dx;
      if (dx < 0 && s.ThinkX < kChannelLeft) dx = -dx;
      if (s.ThinkY + dy > kPlayerHomeRow && c != ComCode(kTransport))
        dy = kPlayerHomeRow - 1 - s.ThinkY;
      const float r5 = p.Rnd();
      if (r5 < 0.1f && s.ThinkY - dy >= 1 && s.ThinkY - dy <= kBoardSize) dy = -dy;
      const float r6 = p.Rnd();
      if (r6 < 0.05f && s.ThinkX - dx >= 1 && s.ThinkX - dx <= kBoardSize) dx = -dx;

      if (Marked(s, s.ThinkX, s.ThinkY + dy)) {
        PlayTo(s, p, s.ThinkX, s.ThinkY + dy);
        return true;
      }
      if (Marked(s, s.ThinkX + dx, s.ThinkY + dy / 2)) {
        PlayTo(s, p, s.ThinkX + dx, s.ThinkY + dy / 2);
        return true;
      }
      s.CurX = 0;
      s.CurY = 0;
    }
  return false;
}

}  // namespace velmora
