#include "computer/PlayoutRun.h"

#include "computer/SearchScore.h"

namespace velmora::search {

using namespace playout;

namespace {

// Half the playouts play the player as the one-ply player does, half as a
// bolder one (computer/Policy.h): the careful yardsticks and the step
// machine both. Either side takes a gainful attack at random in half its
// attacks, so that the playouts of a move differ.
constexpr int kBoldShare = 50;
constexpr Style kPlayerStyles[2] = {{false, 50}, {true, 50}};
constexpr Style kComputerStyle = {false, 50};

// What a move straight back to where the piece came from loses in every
// playout: against another as good it is not played, so that a level with
// nothing better to do tries something new rather than undo its last move.
constexpr int kBackPenalty = 20;

}  // namespace

std::optional<int> RunPlayout(const Root& r, Move first, std::uint64_t seed, int depth,
                              const Watch& watch) {
  Rng rng(seed);
  Position p = r.position;
  if (!r.level->readsHiddenTypes) Deal(r, p, rng);
  const Style player = kPlayerStyles[rng.Below(100) < kBoldShare ? 1 : 0];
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
