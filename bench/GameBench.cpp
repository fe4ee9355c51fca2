// Whole headless games at the standard level, against the random and the
// capturing opponent, with games a second in the output; the same games with
// the deductions read after every move, as the window's deduction view reads
// them; the reach of every piece of a full board, the board read once or for
// each piece; and the capture table of a full board.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "bench/SetUpCells.h"
#include "computer/ThinkPhases.h"
#include "computer/Trials.h"
#include "game/Deduction.h"
#include "game/HeadlessPlatform.h"
#include "game/MoveGen.h"
#include "tools/match/MatchPlay.h"

namespace velmora {
namespace {

// Arguments: the opponent (0 random, 1 capture) and whether the deductions
// are read after every move.
void BM_Game(benchmark::State& state) {
  static const match::Match m(VELMORA_MATCH_DATA);
  if (!m.Ready()) {
    state.SkipWithError("no data file");
    return;
  }
  const match::Opponent o = state.range(0) ? match::Opponent::Capture : match::Opponent::Random;
  match::Rules rules;
  if (state.range(1)) rules.afterMove = [](const GameState& s) { CatchUpDeductions(s); };
  std::uint32_t seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(m.Play(++seed, o, rules).moveDigest);
  state.counters["games_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::string(match::Name(o)) + (state.range(1) ? ", deductions read" : ""));
}
BENCHMARK(BM_Game)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"capture", "read"})
    ->Unit(benchmark::kMillisecond);

// Pieces per type 1..14, 30 in all.
constexpr FleetCounts kFleet = {0, 1, 2, 1, 2, 2, 3, 3, 4, 1, 3, 3, 2, 2, 1};

// Both fleets set up at random in their set-up rows, the data file's ranges.
GameState FullBoard() {
  GameState s;
  std::mt19937 rng(11);
  SetUpBothFleets(s.Ban, kFleet, rng);
  s.KomaMove = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 0, 5, 5, 3, 0};
  for (auto& row : s.Kekka) row.fill(1);
  s.PlaceMode = False;
  return s;
}

// The reach of all 30 computer pieces on one position; argument 1 reads
// the board once for them all, 0 for each piece.
void BM_ReachOfEveryPiece(benchmark::State& state) {
  const GameState s = FullBoard();
  const bool once = state.range(0) != 0;
  for (auto _ : state) {
    reach::Bits all = 0;
    const Occupancy board = ReadOccupancy(s, true);
    for (Long x = 1; x <= kBoardSize; ++x)
      for (Long y = 1; y <= kBoardSize; ++y) {
        if (!IsComKoma(s, x, y)) continue;
        all |= once ? Reach(s, board, x, y, false, true, ReachKeeps::Moves)
                    : Reach(s, x, y, false, true, ReachKeeps::Moves);
      }
    benchmark::DoNotOptimize(all);
  }
}
BENCHMARK(BM_ReachOfEveryPiece)->Arg(0)->Arg(1)->ArgName("boardReadOnce");

void BM_BuildCaptureTable(benchmark::State& state) {
  GameState s = FullBoard();
  // Bring the fleets into contact: the computer's rows 2..4 move to 5..7.
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 4; y >= 2; --y) std::swap(s.Ban[x][y], s.Ban[x][y + 3]);
  HeadlessPlatform p;
  FastTrials t;
  for (auto _ : state) {
    BuildCaptureTable(s, p, t);
    benchmark::DoNotOptimize(s.CaptureList);
  }
}
BENCHMARK(BM_BuildCaptureTable);

}  // namespace
}  // namespace velmora
