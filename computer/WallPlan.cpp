#include "computer/WallPlan.h"

#include <algorithm>
#include <vector>

#include "computer/Policy.h"
#include "computer/SearchRoot.h"

namespace velmora::search {

using namespace playout;

namespace {

// The plan starts after this many quiet moves of both sides, worth a few
// points a move nearer the strike, and as much again every few quiet moves
// after, up to its most (under the least a beater is worth).
constexpr long kQuietStart = 16;
constexpr int kFirstWeight = 4;
constexpr long kPliesPerStep = 6;
constexpr int kMostWeight = 40;
// A step straight back while the plan stands.
constexpr int kBackLoss = 40;
// A level that cannot see the holder's type counts a strike as sure when at
// least this share of what it may be, by the counts left, loses to it.
constexpr int kSureNum = 3, kSureDen = 4;

// The computer's ways through the island: the channels and the open sea
// within two steps of them.
Bits WaysOf(const Tables& t) {
  const Bits open = reach::OpenCells(false, t.island);
  const Bits channels = reach::RowMask(kIslandRow) & open;
  const Bits near = reach::Around(channels) & open;
  return (channels | near | reach::Around(near)) & open;
}

// What the level may take the player's piece on `cell` for.
TypeMask MaskAt(const Root& r, int cell) {
  const Long type = r.position.TypeAt(cell);
  if (type != kUnknown) return TypeBit(type);
  for (std::size_t k = 0; k < r.unknownCells.size(); ++k)
    if (r.unknownCells[k] == cell) return r.unknownMasks[k];
  return 0;
}

// Whether `attacker` surely beats what the level takes the piece on `cell`
// for: every type it may be, or (by the counts left) most of them.
bool SurelyBeats(const Root& r, Long attacker, int cell) {
  const TypeMask mask = MaskAt(r, cell);
  if (!mask) return false;
  const TypeMask beaten = r.tables.beats[static_cast<std::size_t>(attacker)];
  if ((mask & beaten) == mask) return true;
  if (r.level->readsHiddenTypes) return false;
  Long win = 0, all = 0;
  for (Long t = 1; t <= kLastType; ++t) {
    if (!(mask & TypeBit(t)) || r.left[t] <= 0) continue;
    all += r.left[t];
    if (beaten & TypeBit(t)) win += r.left[t];
  }
  return all > 0 && kSureDen * win >= kSureNum * all;
}

// Moves are counted in twelfths, so that a step of a piece of any range
// (one to four) is a whole number of them.
constexpr int kMove = 12;
constexpr int kNever = 1 << 20;
// A ship's way costs what the way to landing does (kOwnStepCost, kFoeStepCost).
constexpr int kMostSteps = 60;

// In how many moves (twelfths) the nearest piece of the computer's of the
// `beaters` types could strike `target`, by the way it would have to go.
int StrikeCost(const Position& p, const Tables& t, TypeMask beaters, int target) {
  int best = kNever;
  const Bits start = Bits{1} << target;
  const Bits own = p.side[kComputer] & ~p.submarines;
  const Bits foe = p.side[kPlayer] & ~p.submarines & ~start;
  for (Long type = 1; type <= kLastType; ++type) {
    if (!(beaters & TypeBit(type))) continue;
    const auto u = static_cast<std::size_t>(type);
    const Long range = t.range[u];
    Bits pieces = 0;
    for (Bits b = p.side[kComputer]; b; b &= b - 1)
      if (p.TypeAt(Lowest(b)) == type) pieces |= Bits{1} << Lowest(b);
    if (!pieces || range <= 0) continue;
    const bool flies = IsAircraft(type);
    std::array<Bits, kMostSteps> at{};
    at[0] = start;
    Bits done = 0;
    for (int d = 0; d < kMostSteps; ++d) {
      const Bits front = at[static_cast<std::size_t>(d)] & ~done;
      if (!front) continue;
      done |= front;
      const Bits next = reach::Around(front) & ~done;
      // A beater beside the front strikes in one step more.
      if (next & pieces) {
        best = std::min(best, (d + 1) * kMove / static_cast<int>(range));
        break;
      }
      const Bits open = next & t.terrain[u];
      const struct {
        Bits cells;
        int cost;
      } steps[] = {{flies ? open : open & ~own & ~foe, 1},
                   {flies ? 0 : open & own, kOwnStepCost},
                   {flies ? 0 : open & foe, kFoeStepCost}};
      for (const auto& step : steps)
        if (step.cells && d + step.cost < kMostSteps)
          at[static_cast<std::size_t>(d + step.cost)] |= step.cells;
    }
  }
  return best;
}

}  // namespace

WallPlan PlanOf(const Root& r, long quietPlies) {
  WallPlan plan;
  if (quietPlies < kQuietStart) return plan;
  const Position& p = r.position;
  std::vector<Move> moves(static_cast<std::size_t>(kMaxFleet) * 121);
  moves.resize(static_cast<std::size_t>(
      LegalMoves(p, r.tables, moves.data(), static_cast<int>(moves.size()))));
  for (const Move& m : moves)
    if ((p.side[kPlayer] >> m.to) & 1 && SurelyBeats(r, p.TypeAt(m.from), m.to)) return plan;
  // The holder the computer strikes soonest.
  int bestCost = kNever;
  for (Bits b = p.side[kPlayer] & WaysOf(r.tables); b; b &= b - 1) {
    const int cell = Lowest(b);
    TypeMask beaters = 0;
    for (Long type = 1; type <= kLastType; ++type)
      if (SurelyBeats(r, type, cell)) beaters |= TypeBit(type);
    const int cost = beaters ? StrikeCost(p, r.tables, beaters, cell) : kNever;
    if (cost < bestCost) {
      bestCost = cost;
      plan.target = cell;
      plan.beaters = beaters;
    }
  }
  if (!plan.Active()) return plan;
  plan.weight = static_cast<int>(
      std::min<long>(kMostWeight, kFirstWeight * (1 + (quietPlies - kQuietStart) / kPliesPerStep)));
  for (const Move& m : moves) {
    // A battle is the playouts' to judge (a sure one stops the plan).
    if ((p.side[kPlayer] >> m.to) & 1) continue;
    Position after = p;
    after.Put(m.to, after.cell[static_cast<std::size_t>(m.from)]);
    after.Put(m.from, 0);
    const int gained = bestCost - StrikeCost(after, r.tables, plan.beaters, plan.target);
    if (gained > 0) plan.gains.push_back({m, plan.weight * gained / kMove});
  }
  return plan;
}

int PlanGain(const Root& r, Move m) {
  const WallPlan& plan = r.plan;
  if (!plan.Active()) return 0;
  if (m.from == r.back.from && m.to == r.back.to) return -kBackLoss;
  for (const auto& [move, gain] : plan.gains)
    if (move.from == m.from && move.to == m.to) return gain;
  return 0;
}

bool ServesPlan(const Root& r, Move m) {
  for (const auto& [move, gain] : r.plan.gains)
    if (move.from == m.from && move.to == m.to) return gain > 0;
  return false;
}

}  // namespace velmora::search
