// SelectKoma on a full board (30 pieces a side): the game's flood against the
// literal path search, for both sides, at ranges 4 and 9.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "bench/SetUpCells.h"
#include "game/HeadlessPlatform.h"
#include "game/MoveGen.h"
#include "tests/game/ReachOracle.h"

namespace velmora {
namespace {

// Pieces per type 1..14, 30 in all.
constexpr FleetCounts kFleet = {0, 1, 2, 1, 2, 2, 3, 3, 4, 1, 3, 3, 2, 2, 1};

struct Position {
  GameState s;
  std::vector<std::pair<Long, Long>> player, com;
};

// Both fleets set up at random in their set-up rows, as at the start of a game.
Position FullBoard(Long range) {
  Position pos;
  std::mt19937 rng(7);
  SetUpBothFleets(pos.s.Ban, kFleet, rng, [&](Long x, Long y, Long code) {
    (code < kComCodeOffset ? pos.player : pos.com).push_back({x, y});
  });
  pos.s.KomaMove.fill(range);
  return pos;
}

template <bool Literal>
void BM_SelectKoma(benchmark::State& state) {
  const Long range = static_cast<Long>(state.range(0));
  const bool forCom = state.range(1) != 0;
  Position pos = FullBoard(range);
  HeadlessPlatform p;
  const auto& pieces = forCom ? pos.com : pos.player;
  std::size_t i = 0;
  for (auto _ : state) {
    pos.s.CurX = pieces[i].first;
    pos.s.CurY = pieces[i].second;
    if (++i == pieces.size()) i = 0;
    if constexpr (Literal) oracle::SelectKoma(pos.s, p, Flag(forCom));
    else SelectKoma(pos.s, p, Flag(forCom));
    benchmark::DoNotOptimize(pos.s.MoveMap);
    benchmark::ClobberMemory();
  }
  state.SetLabel(forCom ? "computer" : "player");
}

void Ranges(benchmark::internal::Benchmark* b) {
  for (int range : {4, 9})
    for (int side : {0, 1}) b->Args({range, side});
  b->ArgNames({"range", "forCom"});
}

BENCHMARK(BM_SelectKoma<false>)->Name("SelectKoma/flood")->Apply(Ranges);
BENCHMARK(BM_SelectKoma<true>)
    ->Name("SelectKoma/literal")
    ->Apply(Ranges)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
