#include "computer/SearchCandidates.h"

#include <algorithm>
#include <utility>

#include "computer/LandingGuard.h"
#include "computer/WallPlan.h"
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

// The position the guard reads: the level's own, where a piece of unknown
// type stands as a transport when a third of what it may still be, by the
// counts left, are transports. A landing loses the game, so such a piece is
// barred as if it were one.
constexpr Long kTransportShare = 3;

Position Guarding(const Root& r) {
  Position p = r.position;
  for (std::size_t k = 0; k < r.unknownCells.size(); ++k) {
    Long all = 0;
    for (Long t = 1; t <= kLastType; ++t)
      if (r.unknownMasks[k] & TypeBit(t)) all += std::max<Long>(r.left[t], 0);
    if (r.unknownMasks[k] & TypeBit(kTransport) && kTransportShare * r.left[kTransport] >= all &&
        r.left[kTransport] > 0)
      p.Put(r.unknownCells[k], kTransport);
  }
  return p;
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
  // Never a transport the level knows (or likely one) left free to land
  // when a move stops it; then no battle that surely loses, when there are
  // others.
  all = Guarded(Guarding(root), root.tables, all);
  for (const Move& m : all)
    if (!SurelyLoses(root, s, m)) out.moves.push_back(m);
  if (out.moves.empty()) out.moves = all;
  // The most promising few get the playouts, also at a level that cannot
  // tell where the player's unknown pieces might strike: spread over every
  // move they are too thin to tell a strike at a wall from a shuffle behind.
  std::vector<Move> kept = Promising(root, out.moves, limit);
  // The plan's own moves are played out whatever the cut: a beater's step
  // towards the wall is no threat yet, nor a step forward.
  for (const Move& m : out.moves)
    if (ServesPlan(root, m) && std::none_of(kept.begin(), kept.end(), [&](const Move& k) {
          return k.from == m.from && k.to == m.to;
        }))
      kept.push_back(m);
  out.moves = kept;
  return out;
}

}  // namespace velmora::search
