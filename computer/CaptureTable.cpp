// Phases 9 and 1: the capture table, cleared at the start of a turn and then
// filled with every computer piece and the player pieces it would beat.
#include "computer/ThinkPhases.h"
#include "game/MoveGen.h"

namespace velmora {

bool ClearCaptureTable(GameState& s, Platform&, Trials&) {
  for (s.LoopA = 1; s.LoopA <= kMaxFleet; ++s.LoopA) {
    CaptureRec& e = s.CaptureList[static_cast<std::size_t>(s.LoopA)];
    e.KomaX = 0;
    e.KomaY = 0;
    e.Koma = 0;
    for (s.LoopB = 1; s.LoopB <= kMaxFleet; ++s.LoopB) {
      e.AtkX[static_cast<std::size_t>(s.LoopB)] = 0;
      e.AtkY[static_cast<std::size_t>(s.LoopB)] = 0;
    }
  }
  return false;
}

// The table has room for 30 pieces and 30 targets each, a full fleet; a board
// that holds more (a loaded position with a second fleet placed on it) leaves
// the pieces beyond out of the table.
bool BuildCaptureTable(GameState& s, Platform& p, Trials&) {
  s.CaptureCount = 0;
  for (s.ThinkY = 1; s.ThinkY <= kBoardSize; ++s.ThinkY) {
    for (s.ThinkX = 1; s.ThinkX <= kBoardSize; ++s.ThinkX) {
      if (IsComKoma(s, s.ThinkX, s.ThinkY) && s.CaptureCount < kMaxFleet) {
        ++s.CaptureCount;
        CaptureRec& e = s.CaptureList[static_cast<std::size_t>(s.CaptureCount)];
        e.KomaX = s.ThinkX;
        e.KomaY = s.ThinkY;
        e.Koma = s.Ban[s.ThinkX][s.ThinkY];
        s.CurX = s.ThinkX;
        s.CurY = s.ThinkY;
        SelectKoma(s, p, True);
        s.AtkCount = 0;
        const Long mover = s.Ban[s.ThinkX][s.ThinkY];
        for (Long y = 1; y <= kBoardSize; ++y)
          for (Long x = 1; x <= kBoardSize; ++x) {
            if (!IsPlayerKoma(s, x, y) || s.MoveMap[x][y] == 0) continue;
            if (TrialBattle(s, mover, s.Ban[x][y]) == mover && s.AtkCount < kMaxFleet) {
              ++s.AtkCount;
              e.AtkX[static_cast<std::size_t>(s.AtkCount)] = x;
              e.AtkY[static_cast<std::size_t>(s.AtkCount)] = y;
            }
          }
      }
      s.Selected = False;
    }
  }
  return false;
}

}  // namespace velmora
