// Phase 0: the computer's aircraft strike what they are made for, or fly
// three rows ahead where no player piece could bring them down.
#include "computer/ThinkPhases.h"

namespace velmora {

bool AircraftStrikes(GameState& s, Platform& p, Trials& t) {
  for (s.ThinkX = 1; s.ThinkX <= kBoardSize; ++s.ThinkX) {
    for (s.ThinkY = 2; s.ThinkY <= kBoardSize; ++s.ThinkY) {
      const Long a = s.Ban[s.ThinkX][s.ThinkY];
      if (a != ComCode(kFighter) && a != ComCode(kTorpedoBomber)) continue;

      s.OkiX = 0;
      s.OkiY = 0;
      if (s.ThinkY < kIslandRow) {
        const float r = p.Rnd();
        const Long offset = (IsChannelColumn(s.ThinkX) && r < 0.5f) ? 1 : 0;
        s.OkiX = s.ThinkX + offset;
        s.OkiY = s.ThinkY + 3;
        s.RandX = 0;
        const Long kept = s.Ban[s.OkiX][s.OkiY];
        s.Ban[s.OkiX][s.OkiY] = a;
        s.RandX = t.AnswerCount(s, p, s.OkiX, s.OkiY, kept);
        s.Ban[s.OkiX][s.OkiY] = kept;
        if (s.RandX > 0) {
          s.OkiX = 0;
          s.OkiY = 0;
        }
      }

      s.CurX = s.ThinkX;
      s.CurY = s.ThinkY;
      t.Select(s, p, True);

      // The last match of the scan is the target; a dreadnought or a torpedo
      // bomber ends the look at its row.
      for (Long y = 1; y <= kBoardSize; ++y) {
        for (Long x = 1; x <= kBoardSize; ++x) {
          if (s.MoveMap[x][y] == 0 || !IsPlayerKoma(s, x, y)) continue;
          const Long pc = s.Ban[x][y];
          if (pc == kBattlecruiser && a == ComCode(kTorpedoBomber)) {
            s.OkiX = x;
            s.OkiY = y;
          }
          if (pc == kBattleship && a == ComCode(kTorpedoBomber)) {
            s.OkiX = x;
            s.OkiY = y;
          }
          if (pc == kDreadnought && a == ComCode(kTorpedoBomber)) {
            s.OkiX = x;
            s.OkiY = y;
            break;
          }
          if (pc == kTorpedoBomber && a == ComCode(kFighter)) {
            s.OkiX = x;
            s.OkiY = y;
            break;
          }
          if (s.ThinkY >= 8 && TrialBattle(s, pc, a) != pc) {
            s.OkiX = x;
            s.OkiY = y;
          }
        }
      }

      if (s.MoveMap[s.OkiX][s.OkiY] != 0) {
        PlayTo(s, p, s.OkiX, s.OkiY);
        return true;
      }
      s.Selected = False;
    }
  }
  return false;
}

}  // namespace velmora
