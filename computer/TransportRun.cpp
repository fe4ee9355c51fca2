// A computer transport on rows 5..10 lands on the player's home row when it
// can; otherwise it moves to a cell of rows 8..10 that no player piece on
// rows 4..10 could reach, whatever the battle there would give.
#include "computer/ThinkPhases.h"

namespace velmora {

bool TransportRun(GameState& s, Platform& p, Trials& t) {
  s.CurX = s.ThinkX;
  s.CurY = s.ThinkY;
  t.Select(s, p, True);
  for (Long x = 1; x <= kBoardSize; ++x) {
    if (s.MoveMap[x][kPlayerHomeRow] != 0) {
      PlayTo(s, p, x, kPlayerHomeRow);
      return true;
    }
    for (Long y = 8; y <= 10; ++y) s.MoveMapSave[x][y] = s.MoveMap[x][y];
  }
  s.Selected = False;

  // Rightmost column first, and within it the row nearest the home row.
  for (Long x = kBoardSize; x >= 1; --x)
    for (Long y = 10; y >= 8; --y) {
      if (s.MoveMapSave[x][y] == 0) continue;
      s.RandX = 0;
      const Long kept = s.Ban[x][y];
      s.Ban[x][y] = 0;  // judged with a player piece there taken away
      s.RandX = t.ReachFromRows4To10(s, p, x, y, kept);
      s.Ban[x][y] = kept;
      if (s.RandX == 0) {
        s.CurX = s.ThinkX;
        s.CurY = s.ThinkY;
        t.Select(s, p, True);
        PlayTo(s, p, x, y);
        return true;
      }
    }
  return false;
}

}  // namespace velmora
