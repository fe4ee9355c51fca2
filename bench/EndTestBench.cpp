// The end-of-game test that follows every move: at the start of a game
// (every piece finds an open neighbour at once) and on a board where the
// side to move is boxed in everywhere, so that every piece takes the full
// reach walk and none finds a move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "bench/SetUpCells.h"
#include "game/EndOfGame.h"
#include "game/GameState.h"

namespace velmora {
namespace {

GameState WithRanges() {
  GameState s;
  s.KomaMove = {0, 1, 2, 1, 1, 2, 2, 2, 3, 1, 2, 0, 4, 4, 4, 0};
  s.PlaceMode = False;
  s.PlayerTurn = True;  // the player has moved: the computer is tested
  s.CurX = 1;
  return s;
}

// Pieces per type 1..14, 30 in all, on random cells of each side's set-up rows.
GameState Start() {
  constexpr FleetCounts kFleet = {0, 1, 2, 1, 2, 2, 3, 2, 3, 1, 2, 3, 2, 2, 4};
  GameState s = WithRanges();
  std::mt19937 rng(3);
  SetUpBothFleets(s.Ban, kFleet, rng);
  return s;
}

// The computer's cruisers fill rows 2 to 4 under the home row, its mines
// row 5; the player keeps one ship. No computer piece can move anywhere.
GameState BoxedIn() {
  GameState s = WithRanges();
  for (Long x = 1; x <= kBoardSize; ++x) {
    for (Long y = 2; y <= 4; ++y) s.Ban[x][y] = ComCode(kCruiser);
    s.Ban[x][5] = ComCode(kMine);
  }
  s.Ban[6][9] = kCruiser;
  return s;
}

void Run(benchmark::State& state, const GameState& from) {
  GameState s = from;
  for (auto _ : state) {
    auto end = TestEndOfGame(s);
    benchmark::DoNotOptimize(end);
  }
}

void BM_EndTest_GameStart(benchmark::State& st) { Run(st, Start()); }
void BM_EndTest_BoxedIn(benchmark::State& st) { Run(st, BoxedIn()); }
BENCHMARK(BM_EndTest_GameStart)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EndTest_BoxedIn)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace velmora
