#include "tools/match/Blockade.h"

#include <algorithm>
#include <vector>

#include "game/Flood.h"
#include "tools/match/Threats.h"

namespace velmora::match {

bool IsWallCell(Long x, Long y) {
  return std::any_of(kWall.begin(), kWall.end(),
                     [&](const std::array<Long, 2>& c) { return c[0] == x && c[1] == y; });
}

bool SureWin(const PlayerView& v, const Step& m) {
  const TypeMask candidates = v.enemy[m.dx][m.dy];
  if (!candidates) return false;
  const Long attacker = v.own[m.sx][m.sy];
  for (Long t = 1; t <= kLastType; ++t)
    if ((candidates & TypeBit(t)) && EndOf(v, attacker, t) != AttackEnd::Win) return false;
  return true;
}

namespace {

// How many of the enemy's moving pieces would take a holder of `type`
// (the attacker wins, or both are lost): the fewer, the better it holds.
// Mines and transports never hold, nor aircraft, which bar nobody's way.
Long Weakness(const PlayerView& v, Long type) {
  if (v.range[type] <= 0 || type == kTransport || IsAircraft(type)) return 1000;
  Long n = 0;
  for (Long a = 1; a <= kLastType; ++a)
    if (v.range[a] > 0 && EndOf(v, a, type) != AttackEnd::Lose) n += v.fleet[a];
  return n;
}

bool MovesPiece(const Step& m, Long x, Long y) { return m.sx == x && m.sy == y; }

// Single steps from (x, y) to (tx, ty) for a ship of the player's, through
// empty sea and its own submarines; kNoSteps when no way is open.
int StepsBetween(const PlayerView& v, Long x, Long y, Long tx, Long ty) {
  const Long type = v.own[x][y];
  const reach::Way way = reach::WayOf(IsAircraft(type), type == kTransport, v.island, OwnPass(v));
  return reach::StepsTo(reach::OriginAt(x, y), reach::Cell(tx, ty), 40, way);
}

}  // namespace

Step BlockadeMove(const PlayerView& v, std::mt19937& draws) {
  const auto pickFrom = [&](const std::vector<Step>& moves) {
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(draws)];
  };
  const auto safe = [&](const Step& m) { return !Enemy(v, m.dx, m.dy) || SureWin(v, m); };
  const auto transport = [&](const Step& m) { return v.own[m.sx][m.sy] == kTransport; };
  const auto onWall = [&](const Step& m) { return IsWallCell(m.sx, m.sy); };

  // A sure win, by a piece off the wall or onto a wall cell.
  std::vector<Step> wins;
  for (const Step& m : v.moves)
    if (SureWin(v, m) && !transport(m) && (!onWall(m) || IsWallCell(m.dx, m.dy))) wins.push_back(m);
  if (!wins.empty()) return pickFrom(wins);

  // The wall's first open cell that a holder can make for, and the holder
  // that holds best among those that can get there, the nearest of them on
  // a tie; its move that brings it nearest.
  for (const auto& [wx, wy] : kWall) {
    if (Own(v, wx, wy)) continue;
    Long bestWeakness = 1000;
    int bestSteps = reach::kNoSteps;
    const Step* bestMove = nullptr;
    for (Long x = 1; x <= kBoardSize; ++x)
      for (Long y = 1; y <= kBoardSize; ++y) {
        // A holder on the wall moves on only from in front of a channel
        // into it, the cell it leaves filled next.
        const bool inFront = x == wx && y == wy + 1 && wy == kIslandRow;
        if (!Own(v, x, y) || (IsWallCell(x, y) && !inFront)) continue;
        const Long weakness = Weakness(v, v.own[x][y]);
        if (weakness >= 1000 || weakness > bestWeakness) continue;
        const int steps = StepsBetween(v, x, y, wx, wy);
        // Through its own pieces only later, once they moved: the next
        // holder that can make its way now.
        const Step* move = nullptr;
        int left = steps;
        for (const Step& m : v.moves) {
          // Never past the channels on the way.
          if (!MovesPiece(m, x, y) || !safe(m) || m.dy < kIslandRow) continue;
          if (IsWallCell(m.dx, m.dy) && !(m.dx == wx && m.dy == wy)) continue;
          const int after = m.dx == wx && m.dy == wy ? 0 : [&] {
            PlayerView moved = After(v, m);
            return StepsBetween(moved, m.dx, m.dy, wx, wy);
          }();
          if (after < left) {
            left = after;
            move = &m;
          }
        }
        if (!move) continue;
        if (weakness < bestWeakness || steps < bestSteps) {
          bestWeakness = weakness;
          bestSteps = steps;
          bestMove = move;
        }
      }
    if (bestMove) return *bestMove;
  }

  // Behind the wall: a piece off it to a cell of the own half off it.
  std::vector<Step> shuffles, others, wallMoves, rest;
  for (const Step& m : v.moves) {
    if (transport(m)) continue;
    if (!safe(m)) {
      rest.push_back(m);
      continue;
    }
    if (onWall(m)) wallMoves.push_back(m);
    else if (m.dy > kIslandRow && !IsWallCell(m.dx, m.dy) && m.dy != kPlayerHomeRow)
      shuffles.push_back(m);
    else others.push_back(m);
  }
  // Of a kind of move, those that take a piece furthest out of the enemy's
  // reach, as far as the player can tell it.
  const Threats threats = ThreatsOf(v);
  const auto safest = [&](const std::vector<Step>& moves) {
    std::vector<Step> best;
    double most = -2;
    for (const Step& m : moves) {
      const Long type = v.own[m.sx][m.sy];
      const double gain =
          Danger(v, threats, m.sx, m.sy, type) - Danger(v, threats, m.dx, m.dy, type);
      if (gain > most + 1e-9) best.clear(), most = gain;
      if (gain > most - 1e-9) best.push_back(m);
    }
    return pickFrom(best);
  };
  for (const std::vector<Step>* moves : {&shuffles, &others, &wallMoves, &rest})
    if (!moves->empty()) return safest(*moves);
  // Only transports can move.
  return pickFrom(v.moves);
}

}  // namespace velmora::match
