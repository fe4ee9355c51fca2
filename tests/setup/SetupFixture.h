#pragma once
// A fresh game in placement mode with a fleet of 30 pieces and the scripted
// fake platform, as start-up leaves it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/GameState.h"
#include "tests/support/FakePlatform.h"

namespace velmora::testing {

// Pieces per type 1..14; 30 in all.
inline constexpr int kFleet[15] = {0, 1, 1, 1, 1, 2, 2, 2, 4, 1, 3, 4, 3, 3, 2};

inline void MakeFleet(GameState& s) {
  int i = 0;
  for (int type = 1; type <= 14; ++type) {
    s.KomaCount[type] = kFleet[type];
    for (int n = 0; n < kFleet[type]; ++n) s.OkiKomaInit[i++] = static_cast<Integer>(type);
  }
  s.OkiKomaList = s.OkiKomaInit;
  // Every type but the mine moves a step, so that a game started here can
  // be played: a side with nothing that can move loses at the start.
  s.KomaMove = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0};
  s.OkiKomaLast = kStockLastSlot;
  s.PlaceMode = True;
  s.PlayerTurn = True;
  s.ComTurn = False;
}

// Rnd values that give column c (1..11) and row offset d (1..4) of the
// random placement.
inline float Col(int c) { return (static_cast<float>(c) - 0.5f) / 11.0f; }
inline float Off(int d) { return (static_cast<float>(d) - 0.5f) / 4.0f; }

inline int CountCodes(const GameState& s, Long lo, Long hi) {
  int n = 0;
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y)
      if (s.Ban[x][y] >= lo && s.Ban[x][y] <= hi) ++n;
  return n;
}

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeFleet(s); }

  // A folder of its own for each test, removed afterwards; the process's id
  // keeps it apart from the same test run at once by the whole program.
  std::filesystem::path TempDir() {
    if (dir_.empty()) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      dir_ = std::filesystem::path(::testing::TempDir()) /
             (std::string("velmora-setup-") + std::to_string(::getpid()) + "-" +
              info->test_suite_name() + "-" + info->name());
      std::filesystem::remove_all(dir_);
      std::filesystem::create_directories(dir_);
    }
    return dir_;
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  GameState s;
  FakePlatform p;

 private:
  std::filesystem::path dir_;
};

}  // namespace velmora::testing
