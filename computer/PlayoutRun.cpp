#include "computer/PlayoutRun.h"

#include <algorithm>

#include "computer/SearchScore.h"

namespace velmora::search {

using namespace playout;

namespace {

// The playouts play the player in three styles (computer/Policy.h), drawn
// per playout: one that holds the channels and waits, so that a wall the
// player keeps is not read as one it will leave, in a tenth of them at
// first and more the longer neither side has fought (moves of both sides,
// as the game counts them for the draw offer), up to the level's share;
// the rest half as a bolder one as the step machine, half as the one-ply
// player. Either side takes a gainful attack at random in half its
// attacks, so that the playouts of a move differ.
constexpr int kHoldLeast = 10;  // in hundredths
constexpr Style kOnePly = {false, 50, false}, kBold = {true, 50, false},
                kHolder = {false, 50, true};
constexpr Style kComputerStyle = {false, 50};

// What a move straight back to where the piece came from loses in every
// playout: against another as good it is not played, so that a level with
// nothing better to do tries something new rather than undo its last move.
constexpr int kBackPenalty = 20;

Style PlayerStyleOf(const LevelSettings& level, Long quietMoves, int draw) {
  const int hold =
      level.holderShare > 0
          ? static_cast<int>(std::min<Long>(level.holderShare, kHoldLeast + quietMoves / 2))
          : 0;
  if (draw < hold) return kHolder;
  return 2 * (draw - hold) < 100 - hold ? kBold : kOnePly;
}

}  // namespace

std::optional<int> RunPlayout(const Root& r, Move first, std::uint64_t seed, int depth,
                              const Watch& watch) {
  Rng rng(seed);
  Position p = r.position;
  if (!r.level->readsHiddenTypes) Deal(r, p, rng);
  const Style player = PlayerStyleOf(*r.level, r.quietMoves, rng.Below(100));
  End e = Play(p, r.tables, first);
  int plies = 1;
  while (e == End::None && plies < depth) {
    if (plies % kPliesBetweenWatches == 0 && watch.Over()) return std::nullopt;
    const Move m = StyledMove(p, r.tables, rng, p.toMove == kPlayer ? player : kComputerStyle);
    if (!m.Valid()) {
      // A side without a move has lost.
      e = p.toMove == kPlayer ? End::ComputerWins : End::PlayerWins;
      break;
    }
    e = Play(p, r.tables, m);
    ++plies;
  }
  const bool back = first.from == r.back.from && first.to == r.back.to;
  return Score(e, plies, p, r.tables, *r.level) + PlanGain(r, first) - (back ? kBackPenalty : 0);
}

}  // namespace velmora::search
