#include "tools/match/Threats.h"

#include <bit>

namespace velmora::match {

namespace {

// A landing needs an empty cell of the player's home row: a transport that
// attacks a piece standing there loses or dies with it.
bool Lands(const ViewCells& c, reach::Bits reached) {
  return (reached & reach::RowMask(kPlayerHomeRow) & ~c.own) != 0;
}

std::size_t Count(reach::Bits b) {
  return static_cast<std::size_t>(std::popcount(static_cast<unsigned long long>(b)) +
                                  std::popcount(static_cast<unsigned long long>(b >> 64)));
}

// What every enemy piece of the same candidates shares: the chance of each
// type and, for each type, the first of the types that walks as it does.
struct Kind {
  TypeMask candidates = 0;
  std::array<double, 16> weight{};
  std::array<Long, 16> walksAs{};  // 0 for a type it cannot be
};

Kind KindOf(const PlayerView& v, TypeMask candidates) {
  Kind k;
  k.candidates = candidates;
  k.weight = TypeWeights(v, candidates);
  for (Long type = 1; type <= kLastType; ++type) {
    if (k.weight[static_cast<std::size_t>(type)] <= 0) continue;
    Long same = 1;
    while (same < type &&
           !(k.weight[static_cast<std::size_t>(same)] > 0 && v.range[same] == v.range[type] &&
             IsAircraft(same) == IsAircraft(type) && (same == kTransport) == (type == kTransport)))
      ++same;
    k.walksAs[static_cast<std::size_t>(type)] = same;
  }
  return k;
}

}  // namespace

Threats ThreatsOf(const PlayerView& v) {
  Threats t;
  t.cells = CellsOf(v);
  t.pieces.reserve(Count(t.cells.enemy));
  // A fleet's pieces are of few kinds, most of them of every type still.
  std::vector<Kind> kinds;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (!Enemy(v, x, y)) continue;
      auto kind = kinds.begin();
      while (kind != kinds.end() && kind->candidates != v.enemy[x][y]) ++kind;
      if (kind == kinds.end()) kind = kinds.insert(kind, KindOf(v, v.enemy[x][y]));
      Threats::Piece& p = t.pieces.emplace_back();
      p.x = x;
      p.y = y;
      p.weight = kind->weight;
      // Types that walk alike share one walk.
      for (Long type = 1; type <= kLastType; ++type) {
        const Long same = kind->walksAs[static_cast<std::size_t>(type)];
        if (same == 0) continue;
        p.reach[static_cast<std::size_t>(type)] = same < type
                                                      ? p.reach[static_cast<std::size_t>(same)]
                                                      : EnemyReach(v, t.cells, x, y, type);
        p.any |= p.reach[static_cast<std::size_t>(type)];
      }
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

double LandingChance(const Threats& t) {
  double chance = 0;
  for (const Threats::Piece& p : t.pieces)
    if (p.weight[kTransport] > 0 && Lands(t.cells, p.reach[kTransport]))
      chance += p.weight[kTransport];
  return chance;
}

double LandingChanceIn(const PlayerView& v, const Threats& t, int moves) {
  double chance = 0;
  for (const Threats::Piece& p : t.pieces) {
    const double w = p.weight[kTransport];
    if (w > 0 &&
        Lands(t.cells, EnemyReach(v, t.cells, p.x, p.y, kTransport, moves * v.range[kTransport])))
      chance += w;
  }
  return chance;
}

}  // namespace velmora::match
