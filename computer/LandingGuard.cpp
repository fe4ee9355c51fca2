#include "computer/LandingGuard.h"

namespace velmora::search {

using namespace playout;

namespace {

constexpr Bits kLanding[2] = {reach::RowMask(kComHomeRow), reach::RowMask(kPlayerHomeRow)};

// Whether the side's transport on cell i moves onto its landing row and
// stays there.
bool Lands(const Position& p, const Tables& t, int i, int side) {
  for (Bits b = MovesOf(p, t, i) & kLanding[side]; b; b &= b - 1)
    if (AttackerStays(t.kekka[kTransport][p.TypeAt(Lowest(b))])) return true;
  return false;
}

// Whether the side has a transport that lands at once.
bool AnyLands(const Position& p, const Tables& t, int side) {
  for (Bits b = p.side[side]; b; b &= b - 1)
    if (p.TypeAt(Lowest(b)) == kTransport && Lands(p, t, Lowest(b), side)) return true;
  return false;
}

// The computer to move, the player's transport on cell j about to land:
// whether some move of the computer's stops it. Only a move onto j or onto
// the cells its walk arrives on can (what a move leaves empty only opens
// the way), or a landing of the computer's own that comes first.
bool Stoppable(const Position& q, const Tables& t, int j) {
  if (AnyLands(q, t, kComputer)) return true;
  const Bits target = EntersOf(q, t, j, kTransport, q.submarines) | (Bits{1} << j);
  for (Bits b = q.side[kComputer]; b; b &= b - 1) {
    const int k = Lowest(b);
    if (t.range[q.TypeAt(k)] <= 0) continue;
    for (Bits d = MovesOf(q, t, k) & target; d; d &= d - 1) {
      Position r = q;
      const End e =
          Play(r, t, Move{static_cast<std::int8_t>(k), static_cast<std::int8_t>(Lowest(d))});
      if (e == End::ComputerWins || e == End::Draw) return true;
      if (e != End::None) continue;
      if (r.side[kPlayer] >> j & 1 && r.TypeAt(j) == kTransport && Lands(r, t, j, kPlayer))
        continue;
      return true;
    }
  }
  return false;
}

}  // namespace

Landing LandingOf(const Position& after, const Tables& t) {
  const Long range = t.range[kTransport];
  Landing worst = Landing::None;
  for (Bits b = after.side[kPlayer]; b; b &= b - 1) {
    const int i = Lowest(b);
    if (after.TypeAt(i) != kTransport || RowsToGo(kPlayer, RowOf(i)) > 2 * range) continue;
    if (Lands(after, t, i, kPlayer)) return Landing::AtOnce;
    if (worst == Landing::InTwo) continue;
    // A run to a cell it stays on, in reach of its landing row.
    for (Bits c = MovesOf(after, t, i); c; c &= c - 1) {
      const int j = Lowest(c);
      if (RowsToGo(kPlayer, RowOf(j)) > range ||
          !AttackerStays(t.kekka[kTransport][after.TypeAt(j)]))
        continue;
      Position q = after;
      if (Play(q, t, Move{static_cast<std::int8_t>(i), static_cast<std::int8_t>(j)}) != End::None)
        continue;
      if (Lands(q, t, j, kPlayer) && !Stoppable(q, t, j)) {
        worst = Landing::InTwo;
        break;
      }
    }
  }
  return worst;
}

std::vector<Move> Guarded(const Position& p, const Tables& t, const std::vector<Move>& moves) {
  std::vector<Landing> left(moves.size(), Landing::None);
  Landing least = Landing::AtOnce;
  for (std::size_t k = 0; k < moves.size(); ++k) {
    Position after = p;
    const End e = Play(after, t, moves[k]);
    left[k] = e == End::None         ? LandingOf(after, t)
              : e == End::PlayerWins ? Landing::AtOnce
                                     : Landing::None;
    if (left[k] < least) least = left[k];
  }
  std::vector<Move> out;
  for (std::size_t k = 0; k < moves.size(); ++k)
    if (left[k] == least) out.push_back(moves[k]);
  return out;
}

}  // namespace velmora::search
