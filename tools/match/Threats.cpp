#include "tools/match/Threats.h"

namespace velmora::match {

namespace {

// A landing needs an empty cell of the player's home row: a transport that
// attacks a piece standing there loses or dies with it.
bool Lands(const ViewCells& c, reach::Bits reached) {
  return (reached & reach::RowMask(kPlayerHomeRow) & ~c.own) != 0;
}

}  // namespace

Threats ThreatsOf(const PlayerView& v) {
  Threats t;
  const ViewCells cells = CellsOf(v);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (!Enemy(v, x, y)) continue;
      Threats::Piece p;
      p.x = x;
      p.y = y;
      p.weight = TypeWeights(v, v.enemy[x][y]);
      for (Long type = 1; type <= kLastType; ++type) {
        if (p.weight[static_cast<std::size_t>(type)] <= 0) continue;
        // Types that walk alike share one walk.
        Long same = 1;
        while (same < type &&
               !(p.weight[static_cast<std::size_t>(same)] > 0 && v.range[same] == v.range[type] &&
                 IsAircraft(same) == IsAircraft(type) &&
                 (same == kTransport) == (type == kTransport)))
          ++same;
        p.reach[static_cast<std::size_t>(type)] = same < type
                                                      ? p.reach[static_cast<std::size_t>(same)]
                                                      : EnemyReach(v, cells, x, y, type);
        p.any |= p.reach[static_cast<std::size_t>(type)];
      }
      t.pieces.push_back(p);
    }
  return t;
}

double Danger(const PlayerView& v, const Threats& t, Long x, Long y, Long type) {
  const reach::Bits cell = reach::Cell(x, y);
  double safe = 1;
  for (const Threats::Piece& p : t.pieces) {
    if (!(p.any & cell)) continue;
    double hit = 0;
    for (Long a = 1; a <= kLastType; ++a)
      if ((p.reach[static_cast<std::size_t>(a)] & cell) && EndOf(v, a, type) != AttackEnd::Lose)
        hit += p.weight[static_cast<std::size_t>(a)];
    safe *= 1 - hit;
  }
  return 1 - safe;
}

double LandingChance(const PlayerView& v, const Threats& t) {
  const ViewCells cells = CellsOf(v);
  double chance = 0;
  for (const Threats::Piece& p : t.pieces)
    if (p.weight[kTransport] > 0 && Lands(cells, p.reach[kTransport]))
      chance += p.weight[kTransport];
  return chance;
}

double LandingChanceIn(const PlayerView& v, int moves) {
  const ViewCells cells = CellsOf(v);
  double chance = 0;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (!(v.enemy[x][y] & TypeBit(kTransport))) continue;
      const double w = TypeWeights(v, v.enemy[x][y])[kTransport];
      if (w > 0 &&
          Lands(cells, EnemyReach(v, cells, x, y, kTransport, moves * v.range[kTransport])))
        chance += w;
    }
  return chance;
}

}  // namespace velmora::match
