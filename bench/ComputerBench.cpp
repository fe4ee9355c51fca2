// The computer player's ticks on crowded boards: the heaviest tick of each
// phase (30 pieces a side in contact, every search running to its end without
// a move), at ranges 4 and 9, and whole computer turns. The plain trials are
// measured beside the fast ones for phases 0, 2, 3 and 5.
#include <benchmark/benchmark.h>

#include <string>

#include "computer/Think.h"
#include "computer/ThinkPhases.h"
#include "game/HeadlessPlatform.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "setup/GameFlow.h"
#include "setup/PlacementMenu.h"
#include "tests/computer/LiteralTrials.h"

namespace velmora {
namespace {

// A source whose draws repeat a fixed cycle, so that phase 8 can be made to
// examine every piece.
class CyclePlatform : public HeadlessPlatform {
 public:
  explicit CyclePlatform(std::vector<float> cycle) : cycle_(std::move(cycle)) {}
  float Rnd() override {
    if (cycle_.empty()) return HeadlessPlatform::Rnd();
    const float r = cycle_[next_];
    next_ = (next_ + 1) % cycle_.size();
    return r;
  }

 private:
  std::vector<float> cycle_;
  std::size_t next_ = 0;
};

GameState InGame(Long range) {
  GameState s;
  for (int t = 1; t <= 14; ++t) s.KomaMove[t] = range;
  s.PlaceMode = False;
  s.PlayerTurn = False;
  s.ComTurn = True;
  return s;
}

// Fighters face fighters, 30 a side, rows 2..4 against rows 6..8, and every
// attack wins: each forward flight is answered (phase 0), every computer
// piece lists every player piece it reaches (phase 1), and every capture can
// be answered and won back (phases 2 and 3), so no phase stops early.
GameState Aircraft(Long range) {
  GameState s = InGame(range);
  for (int a = 0; a < 16; ++a)
    for (int d = 0; d < 16; ++d) s.Kekka[a][d] = 1;
  int com = 0, player = 0;
  for (Long y = 2; y <= 4; ++y)
    for (Long x = 1; x <= kBoardSize; ++x)
      if (com < kMaxFleet) s.Ban[x][y] = ComCode(kFighter), ++com;
  for (Long y = 6; y <= 8; ++y)
    for (Long x = 1; x <= kBoardSize; ++x)
      if (player < kMaxFleet) s.Ban[x][y] = kFighter, ++player;
  return s;
}

// 30 computer transports on rows 7..9 behind a wall of player ships on row
// 10, with more player ships on rows 4 and 5: no landing, and every
// candidate cell is reached, so every transport tests all of its cells.
GameState Transports(Long range) {
  GameState s = InGame(range);
  for (int t = 0; t < 16; ++t) s.Kekka[t][0] = 3;
  int com = 0;
  for (Long y = 7; y <= 9; ++y)
    for (Long x = 1; x <= kBoardSize; ++x)
      if (com < kMaxFleet) s.Ban[x][y] = ComCode(kTransport), ++com;
  for (Long x = 1; x <= kBoardSize; ++x) s.Ban[x][10] = kCruiser;
  for (Long x = 1; x <= kBoardSize; ++x) s.Ban[x][5] = kLightCruiser;
  for (Long x = 1; x <= 8; ++x) s.Ban[x][4] = kLightCruiser;
  return s;
}

// 30 computer ships packed on rows 2..4; with the draws given every piece
// tries, steps back into its own fleet (or the home row) and stays.
GameState Packed(Long range) {
  GameState s = InGame(range);
  for (int t = 0; t < 16; ++t) s.Kekka[t][0] = 3;
  int com = 0;
  for (Long y = 2; y <= 4; ++y)
    for (Long x = 1; x <= kBoardSize; ++x)
      if (com < kMaxFleet) s.Ban[x][y] = ComCode(kCruiser), ++com;
  s.Ban[10][9] = kCruiser;
  return s;
}

template <typename TrialsT>
void Tick(benchmark::State& state, GameState (*board)(Long), Long step, bool cycle) {
  const GameState start = board(static_cast<Long>(state.range(0)));
  CyclePlatform p(cycle ? std::vector<float>{0.0f, 0.99f, 0.5f, 0.0f, 0.0f, 0.5f}
                        : std::vector<float>{});
  // Phases 2 and 3 read the table that phase 1 builds.
  GameState built = start;
  {
    FastTrials t;
    built.ThinkStep = 9;
    RunThinkStep(built, p, t);
    built.ThinkStep = 1;
    RunThinkStep(built, p, t);
  }
  const GameState& from = (step == 2 || step == 3) ? built : start;
  for (auto _ : state) {
    GameState s = from;
    s.ThinkStep = step;
    s.ThinkTimerOn = true;
    TrialsT trials;
    RunThinkStep(s, p, trials);
    benchmark::DoNotOptimize(s.ThinkStep);
    if (!s.ThinkTimerOn) state.SkipWithError("the phase moved");
  }
}

using testing::LiteralTrials;

void BM_Phase0_Aircraft(benchmark::State& st) { Tick<FastTrials>(st, Aircraft, 0, false); }
void BM_Phase0_Aircraft_Plain(benchmark::State& st) { Tick<LiteralTrials>(st, Aircraft, 0, false); }
void BM_Phase1_Table(benchmark::State& st) { Tick<FastTrials>(st, Aircraft, 1, false); }
void BM_Phase2_Captures(benchmark::State& st) { Tick<FastTrials>(st, Aircraft, 2, false); }
void BM_Phase2_Captures_Plain(benchmark::State& st) { Tick<LiteralTrials>(st, Aircraft, 2, false); }
void BM_Phase3_Captures(benchmark::State& st) { Tick<FastTrials>(st, Aircraft, 3, false); }
void BM_Phase4_Transport(benchmark::State& st) { Tick<FastTrials>(st, Aircraft, 4, false); }
void BM_Phase5_Transports(benchmark::State& st) { Tick<FastTrials>(st, Transports, 5, false); }
void BM_Phase5_Transports_Plain(benchmark::State& st) {
  Tick<LiteralTrials>(st, Transports, 5, false);
}
void BM_Phase8_Packed(benchmark::State& st) { Tick<FastTrials>(st, Packed, 8, true); }
void BM_Phase9_Clear(benchmark::State& st) { Tick<FastTrials>(st, Aircraft, 9, false); }

BENCHMARK(BM_Phase0_Aircraft)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase0_Aircraft_Plain)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase1_Table)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase2_Captures)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase2_Captures_Plain)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase3_Captures)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase4_Transport)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase5_Transports)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase5_Transports_Plain)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase8_Packed)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Phase9_Clear)->Arg(4)->Unit(benchmark::kMicrosecond);

// The game's data file, found from this source file's place in the tree.
std::string DataFile() {
  std::string here = __FILE__;
  return here.substr(0, here.rfind("bench/")) + "assets/easydata.dat";
}

class DataPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& def) override {
    return key == kSettings[kDataFileSetting].key
               ? DataFile()
               : HeadlessPlatform::GetSetting(app, section, key, def);
  }
};

// A whole computer turn, every tick from phase 9 to the move, at the start
// of a game with the game's own data file: the player's fleet at random, the
// computer moving first.
void BM_WholeTurn_GameStart(benchmark::State& state) {
  DataPlatform p(static_cast<std::uint32_t>(state.range(0)));
  GameState loaded;
  if (!FormLoad(loaded, p)) {
    state.SkipWithError("start-up failed");
    return;
  }
  MenuFile_Click(loaded, p, 7);
  MenuConn_Click(loaded, p, 1);
  long ticks = 0;
  for (auto _ : state) {
    GameState s = loaded;
    s.ThinkStep = 9;
    s.ThinkTimerOn = true;
    while (s.ThinkTimerOn && s.ComTurn == True) {
      tmrThink_Timer(s, p);
      ++ticks;
    }
  }
  state.counters["ticks"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeTurn_GameStart)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// A whole turn on the crowded aircraft board, where no phase finds a move
// until the random advance: a full cycle of every phase's heaviest search.
void BM_WholeTurn_Crowded(benchmark::State& state) {
  const GameState start = Aircraft(static_cast<Long>(state.range(0)));
  HeadlessPlatform p(5);
  long ticks = 0;
  for (auto _ : state) {
    GameState s = start;
    s.ThinkStep = 9;
    s.ThinkTimerOn = true;
    for (int i = 0; i < 400 && s.ThinkTimerOn; ++i) {
      tmrThink_Timer(s, p);
      ++ticks;
    }
  }
  state.counters["ticks"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeTurn_Crowded)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
