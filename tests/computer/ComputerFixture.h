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
    s.ThinkTimerOn = true;
    // A move that ends the game shows its result before the reset forgets
    // the cells of the move.
    atLastBox_.clear();
    p.onMsgBox = [this] { atLastBox_ = MoveOf(s); };
  }

  void Put(Long x, Long y, Long code) { s.Ban[x][y] = code; }
  void Result(Long attackerType, Long defenderType, Integer code) {
    s.Kekka[attackerType][defenderType] = code;
  }

  // Runs one tick at the given phase; true when the computer moved.
  bool RunPhase(Long step) {
    s.ThinkStep = step;
    tmrThink_Timer(s, p);
    return !s.ThinkTimerOn;
  }
  // Runs the capture phases 2, 3 and 4 in turn; the one that moved, or -1.
  Long CapturePhaseThatMoves() {
    for (Long step = 2; step <= 4; ++step)
      if (RunPhase(step)) return step;
    return -1;
  }
  // Ticks from phase 9 until the computer moves (at most two cycles) and
  // returns the phase that moved, or -1.
  Long PhaseThatMoves() {
    s.ThinkStep = 9;
    for (int i = 0; i < 16; ++i) {
      const Long step = s.ThinkStep;
      tmrThink_Timer(s, p);
      if (!s.ThinkTimerOn) return step;
    }
    return -1;
  }
  // The move the computer executed, as "(sx,sy)->(dx,dy)", also when it
  // ended the game and the board is back in placement.
  std::string Played() const { return s.PlaceMode ? atLastBox_ : MoveOf(s); }
  static std::string Move(Long sx, Long sy, Long dx, Long dy) {
    return "(" + std::to_string(sx) + "," + std::to_string(sy) + ")->(" + std::to_string(dx) + "," +
           std::to_string(dy) + ")";
  }

 private:
  static std::string MoveOf(const GameState& g) { return Move(g.SrcX, g.SrcY, g.LastX, g.LastY); }
  std::string atLastBox_;
};

}  // namespace velmora::testing
