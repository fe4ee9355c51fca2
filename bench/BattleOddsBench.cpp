// The odds a redraw paints: a player's piece that reaches the whole enemy
// fleet (30 pieces, none yet narrowed, every type possible for each), the
// odds on every cell at once as the board's overlay reads them, and on one
// cell as the tooltip and the cursor's text read them.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/SetUpCells.h"
#include "game/BattleOdds.h"
#include "game/Deduction.h"
#include "game/HeadlessPlatform.h"
#include "game/MoveGen.h"

namespace velmora {
namespace {

constexpr FleetCounts kFleet = {0, 1, 2, 1, 2, 2, 3, 3, 4, 1, 3, 3, 2, 2, 1};

GameState SelectedFighter() {
  GameState s;
  std::mt19937 rng(11);
  SetUpBothFleets(s.Ban, kFleet, rng);
  for (Long t = 1; t <= kLastType; ++t) s.KomaCount[t] = kFleet[static_cast<std::size_t>(t)];
  std::uniform_int_distribution<int> code(0, 3);
  for (auto& row : s.Kekka)
    for (Integer& c : row) c = static_cast<Integer>(code(rng));
  s.KomaMove.fill(2 * kBoardSize);
  s.PlaceMode = False;
  s.PlayerTurn = True;
  StartDeduction(s, true);
  for (Long x = 1; x <= kBoardSize && !s.Selected; ++x)
    for (Long y = 1; y <= kBoardSize && !s.Selected; ++y)
      if (s.Ban[x][y] == kFighter) {
        s.CurX = x;
        s.CurY = y;
        HeadlessPlatform p;
        SelectKoma(s, p, False);
      }
  return s;
}

void BM_OddsOfEveryCell(benchmark::State& state) {
  const GameState s = SelectedFighter();
  Long shown = 0;
  for (const auto& column : OddsOfSelection(s))
    for (const BattleOdds& o : column) shown += o.Total() > 0;
  for (auto _ : state) benchmark::DoNotOptimize(OddsOfSelection(s));
  state.counters["cells"] = static_cast<double>(shown);
}
BENCHMARK(BM_OddsOfEveryCell)->Name("BattleOdds/board")->Unit(benchmark::kMicrosecond);

void BM_OddsOfOneCell(benchmark::State& state) {
  const GameState s = SelectedFighter();
  const OddsBoard all = OddsOfSelection(s);
  Long x = 0, y = 0;  // the last cell with odds
  for (Long i = 1; i <= kBoardSize; ++i)
    for (Long j = 1; j <= kBoardSize; ++j)
      if (all[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].Total() > 0) x = i, y = j;
  for (auto _ : state) benchmark::DoNotOptimize(OddsOfSelection(s, x, y));
}
BENCHMARK(BM_OddsOfOneCell)->Name("BattleOdds/cell")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
