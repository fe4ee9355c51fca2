// The searching levels: plies a second of the playouts' policy on one core,
// and one search's time on 1, 2, 4 and 8 threads, at the start of a game
// with the game's own data file.
#include <benchmark/benchmark.h>

#include <string>

#include "computer/Playout.h"
#include "computer/Policy.h"
#include "computer/Search.h"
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

}  // namespace
}  // namespace velmora
