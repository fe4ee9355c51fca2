// The searching levels: plies a second of the playouts' policy on one core,
// one search's time on 1, 2, 4 and 8 threads, and a move and a stop in the
// window's way, at the start of a game with the game's own data file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "computer/Playout.h"
#include "computer/Policy.h"
#include "computer/Search.h"
#include "computer/SearchTurn.h"
#include "game/HeadlessPlatform.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "setup/GameFlow.h"
#include "setup/PlacementMenu.h"

namespace velmora {
namespace {

class DataPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& def) override {
    if (key != kSettings[kDataFileSetting].key)
      return HeadlessPlatform::GetSetting(app, section, key, def);
    const std::string here = __FILE__;
    return here.substr(0, here.rfind("bench/")) + "assets/easydata.dat";
  }
};

// Both fleets at random, the computer to move first.
GameState Started() {
  DataPlatform p(3);
  GameState s;
  if (!FormLoad(s, p)) return s;
  MenuFile_Click(s, p, 7);
  MenuConn_Click(s, p, 1);
  return s;
}

// Whole playouts of the policy from the start of a game, to their end or
// 200 plies; the counter is plies a second.
void BM_PlayoutPlies(benchmark::State& state) {
  const GameState s = Started();
  const playout::Tables t = playout::TablesOf(s);
  const playout::Position start = playout::PositionOf(s);
  playout::Rng rng(1);
  long plies = 0;
  for (auto _ : state) {
    playout::Position p = start;
    for (int ply = 0; ply < 200; ++ply) {
      const playout::Move m = playout::PolicyMove(p, t, rng);
      if (!m.Valid()) break;
      ++plies;
      if (playout::Play(p, t, m) != playout::End::None) break;
    }
  }
  state.counters["plies_per_s"] =
      benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayoutPlies)->Unit(benchmark::kMicrosecond);

// One search of 9,600 playouts; compare the real times of the thread
// counts for the speed-up.
void BM_Search(benchmark::State& state) {
  const GameState s = Started();
  SearchSettings settings;
  settings.playouts = 9600;
  settings.threads = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(ChooseSearchMove(s, ComputerLevel::Strong, 5, settings));
}
BENCHMARK(BM_Search)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A move of the searching level in the window's way: the worker started by
// one tick and polled every millisecond until its move is played, with the
// default budget of 250 ms on every core. The counters give the slowest
// move and the 99th percentile (the goal: the budget and 20 ms more).
void BM_WorkerMove(benchmark::State& state) {
  GameState start = Started();
  start.LevelChosen = start.Level = static_cast<ComputerLevel>(state.range(0));
  start.SearchPlayouts = 0;
  start.SearchBudgetMs = 250;
  HeadlessPlatform p;
  std::vector<double> ms;
  for (auto _ : state) {
    GameState s = start;
    SearchWorker worker;
    const auto from = std::chrono::steady_clock::now();
    while (s.ComTurn == True) {
      worker.Tick(s, p);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
  }
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_WorkerMove)
    ->Arg(static_cast<int>(ComputerLevel::Strong))
    ->Arg(static_cast<int>(ComputerLevel::Fair))
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A search stopped 20 ms into its budget (a reset, a resignation, a quit):
// the time Cancel takes, the slowest of the runs as a counter.
void BM_WorkerCancel(benchmark::State& state) {
  GameState start = Started();
  start.LevelChosen = start.Level = ComputerLevel::Strong;
  start.SearchPlayouts = 0;
  start.SearchBudgetMs = 2000;
  HeadlessPlatform p;
  double slowest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameState s = start;
    SearchWorker worker;
    worker.Tick(s, p);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    state.ResumeTiming();
    const auto from = std::chrono::steady_clock::now();
    worker.Cancel();
    slowest = std::max(
        slowest,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
  }
  state.counters["max_ms"] = slowest;
}
BENCHMARK(BM_WorkerCancel)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora
