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
    EachSelection(s, p, 1, [&](Long x, Long y) {
      if (s.MoveMap[tx][ty] != 0 && TrialBattle(s, s.Ban[x][y], s.Ban[tx][ty]) != s.Ban[tx][ty])
        ++n;
    });
    return n;
  }
  Integer WinBackCount(GameState& s, Platform& p, Long tx, Long ty, Long) override {
    Integer n = 0;
    EachSelection(s, p, 1, [&](Long x, Long y) {
      if (s.MoveMap[tx][ty] != 0 && TrialBattle(s, s.Ban[x][y], s.Ban[tx][ty]) == s.Ban[x][y]) ++n;
    });
    return n;
  }
  Integer ReachFromRows4To10(GameState& s, Platform& p, Long tx, Long ty, Long) override {
    Integer reached = 0;
    EachSelection(
        s, p, 4,
        [&](Long, Long) {
          if (s.MoveMap[tx][ty] != 0) reached = 1;
        },
        10);
    return reached;
  }

 private:
  // Selects every player piece of rows first..last in scan order, runs f
  // while its reach is in MoveMap, then drops the selection.
  template <typename F>
  static void EachSelection(GameState& s, Platform& p, Long first, F&& f, Long last = 11) {
    for (Long y = first; y <= last; ++y)
      for (Long x = 1; x <= 11; ++x) {
        if (!IsPlayerKoma(s, x, y)) continue;
        s.CurX = x;
        s.CurY = y;
        SelectKoma(s, p, False);
        f(x, y);
        s.Selected = False;
      }
  }
};

}  // namespace velmora::testing
