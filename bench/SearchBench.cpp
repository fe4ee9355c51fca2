// The searching levels: plies a second of the playouts' policy on one core,
// one search's time on 1, 2, 4 and 8 threads, and a move and a stop in the
// window's way, idle and beside busy cores, at the start of a game with
// the game's own data file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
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

// The same playouts with the player's side in each style of the search's
// playouts: the one-ply player (0), the bold one (1), the holder (2).
void BM_PlayoutPliesStyled(benchmark::State& state) {
  const GameState s = Started();
  const playout::Tables t = playout::TablesOf(s);
  const playout::Position start = playout::PositionOf(s);
  const playout::Style styles[] = {{false, 50, false}, {true, 50, false}, {false, 50, true}};
  const playout::Style player = styles[state.range(0)];
  playout::Rng rng(1);
  long plies = 0;
  for (auto _ : state) {
    playout::Position p = start;
    for (int ply = 0; ply < 200; ++ply) {
      const playout::Move m =
          playout::StyledMove(p, t, rng, p.toMove == playout::kPlayer ? player : styles[0]);
      if (!m.Valid()) break;
      ++plies;
      if (playout::Play(p, t, m) != playout::End::None) break;
    }
  }
  state.counters["plies_per_s"] =
      benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayoutPliesStyled)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One search of 9,600 playouts; compare the real times of the thread
// counts for the speed-up.
// The flat search (the strong level's row without its tree) shares a fixed
// count over the threads; the tree grows one on a fixed count, whatever the
// threads, and is timed on one.
void BM_Search(benchmark::State& state) {
  const GameState s = Started();
  LevelSettings flat = kStrongLevel;
  flat.treePlies = 0;
  SearchSettings settings;
  settings.playouts = 9600;
  settings.threads = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ChooseSearchMove(s, flat, 5, settings));
}
BENCHMARK(BM_Search)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchTree(benchmark::State& state) {
  const GameState s = Started();
  SearchSettings settings;
  settings.playouts = 9600;
  for (auto _ : state)
    benchmark::DoNotOptimize(ChooseSearchMove(s, ComputerLevel::Strong, 5, settings));
}
BENCHMARK(BM_SearchTree)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every core kept busy while it lives: one thread a hardware thread,
// spinning on sums, as a compiler or a second game beside the window would.
class BusyCores {
 public:
  explicit BusyCores(int threads) {
    for (int i = 0; i < threads; ++i)
      spinners_.emplace_back([this] {
        std::uint64_t x = 1;
        while (!done_.load(std::memory_order_relaxed)) x = x * 6364136223846793005ULL + 1;
        benchmark::DoNotOptimize(x);
      });
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;
  ~BusyCores() {
    done_ = true;
    for (std::thread& t : spinners_) t.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::vector<std::thread> spinners_;
};

int BusyThreads(std::int64_t busy) {
  return busy ? static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) : 0;
}

double Percentile(std::vector<double> ms, int hundredths) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, ms.size() * static_cast<std::size_t>(hundredths) / 100)];
}

void Report(benchmark::State& state, const std::vector<double>& ms) {
  state.counters["p50_ms"] = Percentile(ms, 50);
  state.counters["p99_ms"] = Percentile(ms, 99);
  state.counters["max_ms"] = Percentile(ms, 100);
}

double MsSince(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// A move of the searching level in the window's way: the worker started by
// one tick and polled every millisecond until its move is played, with the
// default budget of 250 ms on every core, idle and with every core busy
// besides (the second argument). The goal: the budget and 20 ms more at the
// 99th percentile.
void BM_WorkerMove(benchmark::State& state) {
  GameState start = Started();
  start.LevelChosen = start.Level = static_cast<ComputerLevel>(state.range(0));
  start.SearchPlayouts = 0;
  start.SearchBudgetMs = 250;
  HeadlessPlatform p;
  const BusyCores load(BusyThreads(state.range(1)));
  std::vector<double> ms;
  for (auto _ : state) {
    GameState s = start;
    SearchWorker worker;
    const auto from = std::chrono::steady_clock::now();
    while (s.ComTurn == True) {
      worker.Tick(s, p, s.Level);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ms.push_back(MsSince(from));
  }
  Report(state, ms);
}
BENCHMARK(BM_WorkerMove)
    ->ArgNames({"level", "busy"})
    ->ArgsProduct({{static_cast<int>(ComputerLevel::Strong), static_cast<int>(ComputerLevel::Fair)},
                   {0, 1}})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A search stopped in the middle (a reset, a resignation, a quit), from 1
// to 20 ms into it so that every part of a search is met: the time Cancel
// takes, idle and with every core busy besides. The goal: 2 ms at the 99th
// percentile.
void BM_WorkerCancel(benchmark::State& state) {
  GameState start = Started();
  start.LevelChosen = start.Level = ComputerLevel::Strong;
  start.SearchPlayouts = 0;
  start.SearchBudgetMs = 2000;
  HeadlessPlatform p;
  const BusyCores load(BusyThreads(state.range(0)));
  std::vector<double> ms;
  int run = 0;
  for (auto _ : state) {
    GameState s = start;
    SearchWorker worker;
    worker.Tick(s, p, s.Level);
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + run++ % 20));
    const auto from = std::chrono::steady_clock::now();
    worker.Cancel();
    ms.push_back(MsSince(from));
  }
  Report(state, ms);
}
BENCHMARK(BM_WorkerCancel)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace velmora
