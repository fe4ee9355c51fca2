/*
 * Boils a game state down to what the player may know, then answers questions of odds and reach
 * from that view. ViewOf takes over the tables, the player's own types and the deduced candidates;
 * LegalMoves lists moves from the full state, for a caller to hand to ViewOf. TypeWeights spreads
 * a chance over an enemy piece's candidates, and AttackChances sorts it by outcome through EndOf.
 * Reach questions first turn the view into bit sets with CellsOf.
 */
#include "tools/match/PlayerView.h"

#include <utility>

#include "game/Flood.h"
#include "game/MoveGen.h"

namespace velmora::match {

PlayerView ViewOf(const GameState& s, std::vector<Step> moves) {
  PlayerView v;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (IsPlayerKoma(s, x, y)) v.own[x][y] = KomaType(s.Ban[x][y]);
      // Only the side of an enemy code is read; its type is what the
      // deductions leave.
      else if (IsComKoma(s, x, y)) v.enemy[x][y] = Candidates(s, x, y);
    }
  for (Long t = 1; t <= kLastType; ++t) {
    v.left[static_cast<std::size_t>(t)] = Unaccounted(s, t);
    v.fleet[static_cast<std::size_t>(t)] = s.KomaCount[static_cast<std::size_t>(t)];
  }
  v.kekka = s.Kekka;
  v.range = s.KomaMove;
  v.island = s.IslandIgnored;
  v.moves = std::move(moves);
  return v;
}

std::vector<Step> LegalMoves(const GameState& s) {
  std::vector<Step> moves;
  const Occupancy board = ReadOccupancy(s, false);
  reach::ForEachCellByRows(board.own, [&](Long x, Long y) {
    reach::ForEachCellByRows(Reach(s, board, x, y, s.IslandIgnored, false, ReachKeeps::Moves),
                             [&](Long tx, Long ty) {
                               moves.push_back({x, y, tx, ty});
                             });
  });
  return moves;
}

// The table is indexed attacker first, so swapping the arguments asks about another battle:
// AttackChances passes the player's type first, Danger the enemy's.
AttackEnd EndOf(const PlayerView& v, Long attacker, Long defender) {
  return AttackEndOf(ResultOfCode(
      v.kekka[static_cast<std::size_t>(attacker)][static_cast<std::size_t>(defender)]));
}

std::array<double, 16> TypeWeights(const PlayerView& v, TypeMask candidates) {
  std::array<double, 16> w{};
  double total = 0;
  for (Long t = 1; t <= kLastType; ++t)
    if (candidates & TypeBit(t)) total += w[static_cast<std::size_t>(t)] = v.left[t];
  // With 3 and 1 pieces left of two candidate types, the first pass gives 0.75 and 0.25; with 0
  // and 0 this one gives 0.5 each.
  if (total == 0)
    for (Long t = 1; t <= kLastType; ++t)
      if (candidates & TypeBit(t)) total += w[static_cast<std::size_t>(t)] = 1;
  // An empty mask leaves the total at 0; skipping the division then keeps the weights zero instead
  // of NaN.
  if (total > 0)
    for (double& x : w) x /= total;
  return w;
}

Chances AttackChances(const PlayerView& v, Long attacker, TypeMask candidates) {
  Chances c;
  const std::array<double, 16> w = TypeWeights(v, candidates);
  for (Long t = 1; t <= kLastType; ++t) {
    const double p = w[static_cast<std::size_t>(t)];
    switch (EndOf(v, attacker, t)) {
      case AttackEnd::Win: c.win += p; break;
      case AttackEnd::Lose: c.lose += p; break;
      case AttackEnd::Both: c.both += p; break;
    }
  }
  return c;
}

ViewCells CellsOf(const PlayerView& v) {
  ViewCells c;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const reach::Bits cell = reach::Cell(x, y);
      if (v.own[x][y] != 0) {
        c.own |= cell;
        if (v.own[x][y] == kSubmarine) c.ownSubmarines |= cell;
      } else if (v.enemy[x][y] != 0) {
        c.enemy |= cell;
        // One possible submarine among the candidates is enough, so this set may hold pieces that
        // turn out to be something else.
        if (v.enemy[x][y] & TypeBit(kSubmarine)) c.enemySubmarines |= cell;
      }
    }
  return c;
}

namespace {

// The complements also set bits outside the board; the sea mask removes them.
reach::Bits Empty(const ViewCells& c) { return reach::kSea & ~c.own & ~c.enemy; }

}  // namespace

reach::Bits EnemyReach(const PlayerView& v, const ViewCells& c, Long x, Long y, Long type,
                       Long steps) {
  const reach::Bits pass = Empty(c) | c.ownSubmarines | c.enemySubmarines;
  const reach::Way way = reach::WayOf(IsAircraft(type), type == kTransport, v.island, pass);
  // Zero or less means one move's range, so a caller multiplying the range by 0 moves still gets
  // one move.
  if (steps <= 0) steps = v.range[static_cast<std::size_t>(type)];
  // The walk may pass through a possible submarine but not stop on its own side's piece, so enemy
  // cells come out only after the walk.
  return reach::Reached(reach::OriginAt(x, y), steps, way) & ~c.enemy;
}

reach::Bits EnemyReach(const PlayerView& v, Long x, Long y, Long type, Long steps) {
  return EnemyReach(v, CellsOf(v), x, y, type, steps);
}

reach::Bits OwnPass(const PlayerView& v) { return OwnPass(CellsOf(v)); }

// Unlike in EnemyReach, possible enemy submarines block the way here.
reach::Bits OwnPass(const ViewCells& c) { return Empty(c) | c.ownSubmarines; }

// Only the two boards change in the copy: the moves and the counts left still describe the
// position before the move.
PlayerView After(const PlayerView& v, const Step& m) {
  PlayerView a = v;
  a.own[m.dx][m.dy] = v.own[m.sx][m.sy];
  a.own[m.sx][m.sy] = 0;
  a.enemy[m.dx][m.dy] = 0;
  return a;
}

}  // namespace velmora::match
