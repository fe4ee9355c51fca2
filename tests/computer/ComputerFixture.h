#pragma once
// A game in progress with the computer to move, on a board a test builds by
// hand, with a small result table that each test completes.
#include <gtest/gtest.h>

#include <string>

#include "computer/Think.h"
#include "computer/ThinkPhases.h"
#include "game/GameState.h"
#include "tests/support/FakePlatform.h"

namespace velmora::testing {

// Player codes are the types; the computer's are 16 + type.
constexpr Long Com(Long type) { return 16 + type; }

class ComputerTest : public ::testing::Test {
 protected:
  GameState s;
  FakePlatform p;

  void SetUp() override { Fresh(); }

  // A new position and platform, for tests that run a table of cases.
  void Fresh() {
    s = GameState{};
    p = FakePlatform{};
    // Every piece arrives on empty sea; every battle is held by the defender
    // unless a test says otherwise.
    for (int t = 0; t < 16; ++t) s.Kekka[t][0] = 3;
    const Long ranges[16] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 4, 4, 2, 0};
    for (int t = 0; t < 16; ++t) s.KomaMove[t] = ranges[t];
    s.PlaceMode = False;
    s.PlayerTurn = False;
    s.ComTurn = True;
    p.thinkTimer = true;
  }

  void Put(Long x, Long y, Long code) { s.Ban[x][y] = code; }
  void Result(Long attackerType, Long defenderType, Integer code) {
    s.Kekka[attackerType][defenderType] = code;
  }

  // Runs one tick at the given phase; true when the computer moved.
  bool RunPhase(Long step) {
    s.ThinkStep = step;
    tmrThink_Timer(s, p);
    return !p.thinkTimer;
  }
  // Ticks from phase 9 until the computer moves (at most two cycles) and
  // returns the phase that moved, or -1.
  Long PhaseThatMoves() {
    s.ThinkStep = 9;
    for (int i = 0; i < 16; ++i) {
      const Long step = s.ThinkStep;
      tmrThink_Timer(s, p);
      if (!p.thinkTimer) return step;
    }
    return -1;
  }
  // The move the computer executed, as "(sx,sy)->(dx,dy)".
  std::string Played() const {
    return "(" + std::to_string(s.SrcX) + "," + std::to_string(s.SrcY) + ")->(" +
           std::to_string(s.LastX) + "," + std::to_string(s.LastY) + ")";
  }
  static std::string Move(Long sx, Long sy, Long dx, Long dy) {
    return "(" + std::to_string(sx) + "," + std::to_string(sy) + ")->(" + std::to_string(dx) +
           "," + std::to_string(dy) + ")";
  }
};

}  // namespace velmora::testing
