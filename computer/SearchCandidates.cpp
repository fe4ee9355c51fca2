#include "computer/SearchCandidates.h"

#include <algorithm>
#include <utility>

#include "game/Deduction.h"

namespace velmora::search {

using namespace playout;

namespace {

constexpr Bits kLanding[2] = {reach::RowMask(kComHomeRow), reach::RowMask(kPlayerHomeRow)};

// The attack surely loses: every type the defender may be holds.
bool SurelyLoses(const Root& r, const GameState& s, Move m) {
  const Position& p = r.position;
  if (!(p.side[kPlayer] & (Bits{1} << m.to))) return false;
  const Long attacker = p.TypeAt(m.from);
  TypeMask mask = TypeBit(p.TypeAt(m.to));
  if (p.TypeAt(m.to) == kUnknown) mask = PlayerCandidates(s, ColumnOf(m.to), RowOf(m.to));
  for (Long u = 1; u <= kLastType; ++u)
    if ((mask & TypeBit(u)) && !DefenderStays(r.tables.kekka[attacker][u])) return false;
  return true;
}

// Whether the player, to move after the computer's move, lands a
// transport at once, or runs one to a cell it lands from next where the
// computer can neither strike it nor bar its way.
bool SureLanding(const Position& after, const Tables& t) {
  const Bits landing = kLanding[kPlayer];
  const Bits empty = reach::kSea & ~(after.side[0] | after.side[1]);
  for (Bits b = after.side[kPlayer]; b; b &= b - 1) {
    const int i = Lowest(b);
    if (after.TypeAt(i) != kTransport) continue;
    const Bits moves = MovesOf(after, t, i);
    if (moves & landing) return true;
    for (Bits c = moves & empty; c; c &= c - 1) {
      const int j = Lowest(c);
      Position q = after;
      q.Put(j, q.cell[static_cast<std::size_t>(i)]);
      q.Put(i, 0);
      q.toMove = kComputer;
      const Bits run = MovesOf(q, t, j);
      if (!(run & landing)) continue;
      bool answered = false;
      for (Bits d = q.side[kComputer]; d && !answered; d &= d - 1) {
        const int k = Lowest(d);
        const Long type = q.TypeAt(k);
        if (t.range[type] <= 0) continue;
        const Bits reach = MovesOf(q, t, k);
        answered = !DefenderStays(t.kekka[type][kTransport]) && ((reach >> j) & 1);
        // A piece that stands in the way bars it, but a submarine.
        if (type == kSubmarine) continue;
        for (Bits w = reach & run & ~landing; w && !answered; w &= w - 1) {
          Position r = q;
          r.Put(Lowest(w), r.cell[static_cast<std::size_t>(k)]);
          r.Put(k, 0);
          if (!(MovesOf(r, t, j) & landing)) answered = true;
        }
      }
      if (!answered) return true;
    }
  }
  return false;
}

// The moves after which the player has no sure landing, when there are any.
std::vector<Move> WithoutLanding(const Root& r, const std::vector<Move>& moves) {
  std::vector<Move> safe;
  for (const Move& m : moves) {
    Position after = r.position;
    if (Play(after, r.tables, m) == End::None && SureLanding(after, r.tables)) continue;
    safe.push_back(m);
  }
  return safe.empty() ? moves : safe;
}

// The candidates worth playouts, at most `limit` of them, for a level that
// sees every threat: attacks first, then steps where nothing that
// beats the piece can strike, forward first, then the rest, a piece struck
// where it stands that steps out of reach (a transport above all) counting
// as more; in cell order among equals.
std::vector<Move> Promising(const Root& r, const std::vector<Move>& moves, int limit) {
  if (limit <= 0 || static_cast<int>(moves.size()) <= limit) return moves;
  const std::array<Bits, 16> threat = ThreatsTo(r.position, r.tables);
  std::vector<std::pair<int, std::size_t>> ranked;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Move m = moves[i];
    const Long type = r.position.TypeAt(m.from);
    const Bits to = Bits{1} << m.to;
    int score = RowsToGo(kComputer, RowOf(m.from)) - RowsToGo(kComputer, RowOf(m.to));
    if (r.position.side[kPlayer] & to) score += 100;
    else if (!(threat[static_cast<std::size_t>(type)] & to)) score += 50;
    // A piece struck where it stands that steps out of reach.
    if ((threat[static_cast<std::size_t>(type)] >> m.from) & 1 &&
        !(threat[static_cast<std::size_t>(type)] & to))
      score += type == kTransport ? 120 : 40;
    ranked.push_back({-score, i});
  }
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::size_t> kept;
  for (int i = 0; i < limit; ++i) kept.push_back(ranked[static_cast<std::size_t>(i)].second);
  std::sort(kept.begin(), kept.end());
  std::vector<Move> out;
  for (std::size_t i : kept) out.push_back(moves[i]);
  return out;
}

}  // namespace

Candidates CandidatesOf(const Root& root, const GameState& s, int limit) {
  Candidates out;
  // Room for every cell for every piece of a fleet.
  std::vector<Move> all(static_cast<std::size_t>(kMaxFleet) * 121);
  all.resize(static_cast<std::size_t>(
      LegalMoves(root.position, root.tables, all.data(), static_cast<int>(all.size()))));
  if (all.empty()) return out;
  // A landing wins at once.
  for (const Move& m : all)
    if (root.position.TypeAt(m.from) == kTransport && (kLanding[kComputer] & (Bits{1} << m.to))) {
      out.moves = {m};
      out.landing = true;
      return out;
    }
  for (const Move& m : all)
    if (!SurelyLoses(root, s, m)) out.moves.push_back(m);
  if (out.moves.empty()) out.moves = all;
  // A level that sees the player's transports never lets one through to a
  // sure landing when it can help it. A level that cannot tell where the
  // player's unknown pieces might strike gives every move its playouts: a
  // cut by where they might strike leaves out the very runs that win.
  const LevelSettings& level = *root.level;
  if (level.barsSureLandings) out.moves = WithoutLanding(root, out.moves);
  if (!level.playsOutEveryMove) out.moves = Promising(root, out.moves, limit);
  return out;
}

}  // namespace velmora::search
