#pragma once
// The trials done the plain way, one SelectKoma per player piece and
// candidate: the oracle for FastTrials.
#include "computer/Trials.h"
#include "game/MoveGen.h"

namespace velmora::testing {

class LiteralTrials : public Trials {
 public:
  Integer AnswerCount(GameState& s, Platform& p, Long tx, Long ty, Long) override {
    Integer n = 0;
    for (Long y = 1; y <= 11; ++y)
      for (Long x = 1; x <= 11; ++x) {
        if (!IsPlayerKoma(s, x, y)) continue;
        s.CurX = x;
        s.CurY = y;
        SelectKoma(s, p, False);
        if (s.MoveMap[tx][ty] != 0 && TrialBattle(s, s.Ban[x][y], s.Ban[tx][ty]) != s.Ban[tx][ty])
          ++n;
        s.Selected = False;
      }
    return n;
  }
  Integer WinBackCount(GameState& s, Platform& p, Long tx, Long ty, Long) override {
    Integer n = 0;
    for (Long y = 1; y <= 11; ++y)
      for (Long x = 1; x <= 11; ++x) {
        if (!IsPlayerKoma(s, x, y)) continue;
        s.CurX = x;
        s.CurY = y;
        SelectKoma(s, p, False);
        if (s.MoveMap[tx][ty] != 0 && TrialBattle(s, s.Ban[x][y], s.Ban[tx][ty]) == s.Ban[x][y])
          ++n;
        s.Selected = False;
      }
    return n;
  }
  Integer ReachFromRows4To10(GameState& s, Platform& p, Long tx, Long ty, Long) override {
    Integer reached = 0;
    for (Long y = 4; y <= 10; ++y)
      for (Long x = 1; x <= 11; ++x) {
        if (!IsPlayerKoma(s, x, y)) continue;
        s.CurX = x;
        s.CurY = y;
        SelectKoma(s, p, False);
        if (s.MoveMap[tx][ty] != 0) reached = 1;
        s.Selected = False;
      }
    return reached;
  }
};

}  // namespace velmora::testing
