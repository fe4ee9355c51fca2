/*
 * Turns the game state into the position a search plays out from, and fills in its hidden types.
 * MakeRoot gathers the known pieces, the candidates of the rest and the counts left to share among
 * them. Deal reads these and writes random types into the caller's position, leaving the root
 * unchanged so that it can be dealt from again.
 */
#include "computer/SearchRoot.h"

#include <algorithm>

#include "game/Deduction.h"

namespace velmora::search {

using namespace playout;

namespace {

Move BackOf(const GameState& s) {
  const std::vector<RecordedMove>& moves = s.Record.moves;
  for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
    if (!m->com) continue;
    // Only the computer's newest move is looked at: its piece must have come through unchanged and
    // still stand on the destination, or there is no step back.
    if (m->result != m->mover || s.Ban[m->dx][m->dy] != m->mover) return {};
    return {static_cast<std::int8_t>(Index(m->dx, m->dy)),
            static_cast<std::int8_t>(Index(m->sx, m->sy))};
  }
  return {};
}

}  // namespace

Root MakeRoot(const GameState& s, const LevelSettings& level) {
  Root r;
  r.tables = TablesOf(s);
  r.level = &level;
  r.back = BackOf(s);
  r.quietMoves = s.QuietMoves;
  if (level.readsHiddenTypes) {
    r.position = PositionOf(s);
    r.position.toMove = kComputer;
    r.plan = PlanOf(r, s.QuietMoves);
    return r;
  }
  // Only the side of a player's piece is read, never its code's type.
  for (Long t = 1; t <= kLastType; ++t) r.left[t] = s.KomaCount[t];
  CatchUpDeductions(s);
  for (Long i = 0; i < s.ComDeduce.lostCount; ++i) {
    // A lost piece lowers a count only when its mask holds a single type; one still open between
    // several leaves the counts as they are.
    const TypeMask m = s.ComDeduce.lost[static_cast<std::size_t>(i)];
    for (Long t = 1; t <= kLastType; ++t)
      if (m == TypeBit(t)) --r.left[t];
  }
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const int i = Index(x, y);
      if (IsComKoma(s, x, y) && KomaType(s.Ban[x][y]) >= 1) r.position.Put(i, s.Ban[x][y]);
      if (!IsPlayerKoma(s, x, y)) continue;
      const TypeMask m = PlayerCandidates(s, x, y);
      Long known = 0;
      for (Long t = 1; t <= kLastType; ++t)
        if (m == TypeBit(t)) known = t;
      r.position.Put(i, known ? known : kUnknown);
      if (known) {
        --r.left[known];
      } else {
        r.unknownCells.push_back(i);
        r.unknownMasks.push_back(m);
      }
    }
  r.position.toMove = kComputer;
  // The most narrowed pieces are dealt first, so that the counts hold.
  std::vector<std::size_t> order(r.unknownCells.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return __builtin_popcount(r.unknownMasks[a]) < __builtin_popcount(r.unknownMasks[b]);
  });
  std::vector<int> cells;
  std::vector<TypeMask> masks;
  // Cells and masks are reordered together, since Deal pairs them by index.
  for (std::size_t k : order) {
    cells.push_back(r.unknownCells[k]);
    masks.push_back(r.unknownMasks[k]);
  }
  r.unknownCells = cells;
  r.unknownMasks = masks;
  r.plan = PlanOf(r, s.QuietMoves);
  return r;
}

void Deal(const Root& r, Position& p, Rng& rng) {
  std::array<Long, 16> left = r.left;
  for (std::size_t k = 0; k < r.unknownCells.size(); ++k) {
    const TypeMask m = r.unknownMasks[k];
    Long weight = 0;
    for (Long t = 1; t <= kLastType; ++t)
      if ((m & TypeBit(t)) && left[t] > 0) weight += left[t];
    Long chosen = 0;
    if (weight > 0) {
      // Each type is drawn in proportion to its count left: with 3 of one candidate and 1 of the
      // next, weight is 4, picks 0 to 2 take the first, and 3 less 3 gives 0, which takes the
      // second.
      Long pick = rng.Below(static_cast<int>(weight));
      for (Long t = 1; t <= kLastType && !chosen; ++t) {
        if (!(m & TypeBit(t)) || left[t] <= 0) continue;
        if (pick < left[t]) chosen = t;
        else pick -= left[t];
      }
    } else {
      // The counts are spent (a reasoning past them): any candidate.
      const int n = __builtin_popcount(m);
      int pick = n > 0 ? rng.Below(n) : 0;
      for (Long t = 1; t <= kLastType && !chosen; ++t)
        if ((m & TypeBit(t)) && pick-- == 0) chosen = t;
      if (!chosen) chosen = kCruiser;
    }
    // This may go below zero after the fallback; the weighing above skips such counts.
    --left[chosen];
    p.Put(r.unknownCells[k], chosen);
  }
}

}  // namespace velmora::search
