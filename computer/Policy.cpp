#include "computer/Policy.h"

namespace velmora::playout {

namespace {

constexpr int kMaxPieces = 2 * kMaxFleet;
// A cell counts as struck when an eighth of the enemy piece's likely types
// would win there.
constexpr long kThreatShare = 8;

struct Piece {
  int at;
  Long type;
  Bits moves;
};

TypeMask MaskAt(const Position& p, const Knowledge* k, int i) {
  return k ? k->enemy[static_cast<std::size_t>(i)] : TypeBit(p.TypeAt(i));
}

// A piece that may be a transport within a move of landing is worth an
// attack that may fail.
constexpr int kLandingThreat = 100;

// What an attack of `type` on a piece of the types `mask` gains by
// material, in sixteenths, over the types weighed by how many the fleet has;
// nothing when one of them would hold (the attack could lose), unless the
// target is urgent.

bool AttackGain(const Tables& t, const Knowledge* k, Long type, TypeMask mask, int& gain,
                bool urgent = false) {
  // Knowing the target's one type, as the playouts do: read straight off
  // the tables, the same gain the weighing below comes to.
  if (!k && mask && !(mask & (mask - 1))) {
    const Long u = __builtin_ctz(mask);
    if (u >= 1 && u <= kLastType) {
      const BattleResult r = t.kekka[type][u];
      if (DefenderStays(r) && !urgent) return false;
      const int value = urgent && u == kTransport ? kLandingThreat : t.value[u];
      gain = 16 * (DefenderStays(r)   ? -t.value[type]
                   : AttackerStays(r) ? value
                                      : value - t.value[type]);
      return true;
    }
  }
  long sum = 0, weight = 0;
  for (Long u = 1; u <= kLastType; ++u) {
    if (!(mask & TypeBit(u))) continue;
    const BattleResult r = t.kekka[type][u];
    if (DefenderStays(r) && !urgent) return false;
    const long w = k ? (k->count[u] > 0 ? k->count[u] : 1) : 1;
    const int value = urgent && u == kTransport ? kLandingThreat : t.value[u];
    sum += w * (DefenderStays(r)   ? -t.value[type]
                : AttackerStays(r) ? value
                                   : value - t.value[type]);
    weight += w;
  }
  if (weight == 0) return false;
  gain = static_cast<int>(16 * sum / weight);
  return true;
}

// Where an enemy piece that may beat a piece of each type could strike:
// the walks of every type it may be, for the types that would win. Knowing
// only the types still possible, a cell counts where enough of the piece's
// likely types (weighed by the fleet's counts) would win there.
std::array<Bits, 16> Threats(const Position& p, const Tables& t, const Knowledge* k,
                             TypeMask ownTypes) {
  std::array<Bits, 16> threat{};
  const int foe = 1 - p.toMove;
  // An enemy walk passes the submarines it may tell: the mover's own, and
  // every enemy piece that may be one.
  Bits pass = p.submarines;
  if (k) {
    pass = p.submarines & p.side[p.toMove];
    for (Bits b = p.side[foe]; b; b &= b - 1) {
      const int j = Lowest(b);
      if (k->enemy[static_cast<std::size_t>(j)] & TypeBit(kSubmarine)) pass |= Bits{1} << j;
    }
  }
  if (!k) {
    // Knowing every type: one walk a piece, gathered by the piece's type.
    std::array<Bits, 16> byType{};
    TypeMask types = 0;
    for (Bits b = p.side[foe]; b; b &= b - 1) {
      const int j = Lowest(b);
      const Long u = p.TypeAt(j);
      if (!(t.beats[u] & ownTypes) || t.range[u] <= 0) continue;
      byType[static_cast<std::size_t>(u)] |= EntersOf(p, t, j, u, pass);
      types |= TypeBit(u);
    }
    for (; types; types &= static_cast<TypeMask>(types - 1)) {
      const auto u = static_cast<std::size_t>(__builtin_ctz(types));
      for (TypeMask beaten = t.beats[u] & ownTypes; beaten;
           beaten &= static_cast<TypeMask>(beaten - 1))
        threat[static_cast<std::size_t>(__builtin_ctz(beaten))] |= byType[u];
    }
    return threat;
  }
  for (Bits b = p.side[foe]; b; b &= b - 1) {
    const int j = Lowest(b);
    const TypeMask mask = MaskAt(p, k, j);
    // The walks of one piece differ only by range and kind of mover.
    struct Walk {
      Long range = 0;
      int kind = 0;
      Bits enters = 0;
      std::array<long, 16> beats{};  // weight of its types that beat each own type
    };
    std::array<Walk, 16> walks{};
    int nWalks = 0;
    long whole = 0;
    for (Long u = 1; u <= kLastType; ++u) {
      if (!(mask & TypeBit(u))) continue;
      const long w = k ? (k->count[u] > 0 ? k->count[u] : 1) : 1;
      whole += w;
      if (t.range[u] <= 0) continue;
      const int kind = IsAircraft(u) ? 2 : u == kTransport ? 1 : 0;
      int at = 0;
      while (at < nWalks && !(walks[static_cast<std::size_t>(at)].range == t.range[u] &&
                              walks[static_cast<std::size_t>(at)].kind == kind))
        ++at;
      Walk& walk = walks[static_cast<std::size_t>(at)];
      if (at == nWalks) {
        ++nWalks;
        walk.range = t.range[u];
        walk.kind = kind;
        walk.enters = EntersOf(p, t, j, u, pass);
      }
      for (Long a = 1; a <= kLastType; ++a)
        if ((ownTypes & TypeBit(a)) && AttackerStays(t.kekka[u][a]))
          walk.beats[static_cast<std::size_t>(a)] += w;
    }
    for (Long a = 1; a <= kLastType; ++a) {
      if (!(ownTypes & TypeBit(a))) continue;
      const auto ua = static_cast<std::size_t>(a);
      if (!k) {
        for (int w = 0; w < nWalks; ++w)
          if (walks[static_cast<std::size_t>(w)].beats[ua])
            threat[ua] |= walks[static_cast<std::size_t>(w)].enters;
        continue;
      }
      Bits any = 0;
      for (int w = 0; w < nWalks; ++w)
        if (walks[static_cast<std::size_t>(w)].beats[ua])
          any |= walks[static_cast<std::size_t>(w)].enters;
      for (Bits c = any; c; c &= c - 1) {
        const Bits cell = Bits{1} << Lowest(c);
        long likely = 0;
        for (int w = 0; w < nWalks; ++w)
          if (walks[static_cast<std::size_t>(w)].enters & cell)
            likely += walks[static_cast<std::size_t>(w)].beats[ua];
        if (kThreatShare * likely >= whole) threat[ua] |= cell;
      }
    }
  }
  return threat;
}

// The side's own half: a side that keeps nothing there that can move risks
// the draw rule, so its last few movers there stay at home.
Bits OwnHalf(int side) {
  Bits half = 0;
  for (Long y = 1; y <= kBoardSize; ++y)
    if (side == kPlayer ? y > kIslandRow : y < kIslandRow) half |= reach::RowMask(y);
  return half;
}
constexpr int kHomeGuard = 8;

}  // namespace

int LegalMoves(const Position& p, const Tables& t, Move* out, int capacity) {
  int n = 0;
  for (Bits b = p.side[p.toMove]; b; b &= b - 1) {
    const int i = Lowest(b);
    for (Bits m = MovesOf(p, t, i); m && n < capacity; m &= m - 1)
      out[n++] = {static_cast<std::int8_t>(i), static_cast<std::int8_t>(Lowest(m))};
  }
  return n;
}

Bits HoldCells(int side, bool island) {
  static const auto cells = [] {
    std::array<std::array<Bits, 2>, 2> c{};
    for (const bool open : {false, true}) {
      const Bits terrain = reach::OpenCells(true, open);
      const Bits narrows = terrain & reach::RowMask(kIslandRow);
      const Bits next = narrows | (reach::Around(narrows) & terrain);
      for (int s = 0; s < 2; ++s)
        c[static_cast<std::size_t>(s)][open] = next | (reach::Around(next) & terrain & OwnHalf(s));
    }
    return c;
  }();
  return cells[static_cast<std::size_t>(side)][island];
}

std::array<Bits, 16> ThreatsTo(const Position& p, const Tables& t, const Knowledge* k) {
  TypeMask own = 0;
  for (Bits b = p.side[p.toMove]; b; b &= b - 1) own |= TypeBit(p.TypeAt(Lowest(b)));
  return Threats(p, t, k, own);
}

namespace {

int CountOf(Bits b) {
  return __builtin_popcountll(static_cast<std::uint64_t>(b)) +
         __builtin_popcountll(static_cast<std::uint64_t>(b >> 64));
}

Move MoveOf(int from, int to) {
  return Move{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
}

// The mover's pieces that can move, in cell order, and their types.
struct Movers {
  std::array<Piece, kMaxPieces> own;  // filled up to n, never read beyond
  int n = 0;
  TypeMask types = 0;
  const Piece& operator[](int i) const { return own[static_cast<std::size_t>(i)]; }
};

Movers MoversOf(const Position& p, const Tables& t) {
  Movers m;
  for (Bits b = p.side[p.toMove]; b && m.n < kMaxPieces; b &= b - 1) {
    const int i = Lowest(b);
    const Long type = p.TypeAt(i);
    if (t.range[type] <= 0) continue;
    const Bits moves = MovesOf(p, t, i);
    if (!moves) continue;
    m.own[static_cast<std::size_t>(m.n++)] = {i, type, moves};
    m.types |= TypeBit(type);
  }
  return m;
}

// A transport that can land wins the game.
Move Landing(const Movers& own, int me) {
  const Bits landing = reach::RowMask(LandingRow(me));
  for (int i = 0; i < own.n; ++i)
    if (own[i].type == kTransport && (own[i].moves & landing))
      return MoveOf(own[i].at, Lowest(own[i].moves & landing));
  return {};
}

// The best attack by material that cannot lose; with a spread, now and then
// a gainful one at random, for a playout that varies.
Move BestSureAttack(const Position& p, const Tables& t, const Knowledge* k, const Movers& own,
                    Rng& rng, int spread) {
  const int foe = 1 - p.toMove;
  int bestGain = 0;
  Move best, other;
  int gainful = 0;
  for (int i = 0; i < own.n; ++i) {
    const Piece& pc = own[i];
    for (Bits b = pc.moves & p.side[foe]; b; b &= b - 1) {
      const int j = Lowest(b);
      int gain = 0;
      const TypeMask mask = MaskAt(p, k, j);
      const bool urgent =
          (mask & TypeBit(kTransport)) && RowsToGo(foe, RowOf(j)) <= t.range[kTransport];
      if (!AttackGain(t, k, pc.type, mask, gain, urgent) || gain <= 0) continue;
      if (spread > 0 && rng.Below(++gainful) == 0) other = MoveOf(pc.at, j);
      if (gain > bestGain) {
        bestGain = gain;
        best = MoveOf(pc.at, j);
      }
    }
  }
  if (gainful > 1 && rng.Below(100) < spread) return other;
  return best;
}

// A transport forward, the furthest, where nothing that beats it can reach.
Move TransportForward(const Movers& own, int me, Bits empty, Bits struck) {
  int bestProgress = 0;
  Move best;
  for (int i = 0; i < own.n; ++i) {
    const Piece& pc = own[i];
    if (pc.type != kTransport) continue;
    const int here = RowsToGo(me, RowOf(pc.at));
    for (Bits b = pc.moves & empty & ~struck; b; b &= b - 1) {
      const int j = Lowest(b);
      const int progress = here - RowsToGo(me, RowOf(j));
      if (progress > bestProgress) {
        bestProgress = progress;
        best = MoveOf(pc.at, j);
      }
    }
  }
  return best;
}

// As the step machine plays: a piece at random, a step forward or aside at
// random, onto what stands there.
Move BoldStep(const Movers& own, int me, Rng& rng) {
  for (int tries = 0; tries < 4; ++tries) {
    const Piece& pc = own[rng.Below(own.n)];
    const int here = RowsToGo(me, RowOf(pc.at));
    Bits ahead = 0;
    for (Bits b = pc.moves; b; b &= b - 1)
      if (RowsToGo(me, RowOf(Lowest(b))) <= here) ahead |= Bits{1} << Lowest(b);
    if (!ahead) continue;
    int pick = rng.Below(CountOf(ahead));
    Bits b = ahead;
    while (pick-- > 0) b &= b - 1;
    return MoveOf(pc.at, Lowest(b));
  }
  return {};
}

// A step onto empty sea: where nothing that beats the piece can strike,
// forward by preference, at random among the best, the last few movers in
// the own half staying there; and the best of the struck ones, drawn alike,
// for when nothing else is left.
struct SeaSteps {
  Move safe, struck;
};
SeaSteps StepsOntoSea(const Movers& own, int me, Bits empty, const std::array<Bits, 16>& threat,
                      Rng& rng) {
  const Bits half = OwnHalf(me);
  int movableAtHome = 0;
  for (int i = 0; i < own.n; ++i) movableAtHome += (half >> own[i].at) & 1 ? 1 : 0;
  SeaSteps out;
  int bestScore = -1000, struckScore = -1;
  for (int i = 0; i < own.n; ++i) {
    const Piece& pc = own[i];
    const int here = RowsToGo(me, RowOf(pc.at));
    for (Bits b = pc.moves & empty; b; b &= b - 1) {
      const int j = Lowest(b);
      const int r = rng.Below(8);
      if (threat[static_cast<std::size_t>(pc.type)] & (Bits{1} << j)) {
        if (r > struckScore) {
          struckScore = r;
          out.struck = MoveOf(pc.at, j);
        }
        continue;
      }
      int forward = here - RowsToGo(me, RowOf(j));
      if (forward > 2) forward = 2;
      const bool leavesHome = ((half >> pc.at) & 1) && !((half >> j) & 1);
      if (leavesHome && movableAtHome <= kHomeGuard) forward = -3;
      const int score = 4 * forward + r;
      if (score > bestScore) {
        bestScore = score;
        out.safe = MoveOf(pc.at, j);
      }
    }
  }
  return out;
}

// An attack that cannot lose by material: a trade at worst.
Move Trade(const Position& p, const Tables& t, const Knowledge* k, const Movers& own) {
  for (int i = 0; i < own.n; ++i) {
    const Piece& pc = own[i];
    for (Bits b = pc.moves & p.side[1 - p.toMove]; b; b &= b - 1) {
      int gain = 0;
      if (AttackGain(t, k, pc.type, MaskAt(p, k, Lowest(b)), gain)) return MoveOf(pc.at, Lowest(b));
    }
  }
  return {};
}

// The attack a holder takes, knowing every type: the best that surely
// wins, or on a transport about to land any that does not lose outright.
Move SureWin(const Position& p, const Tables& t, const Movers& own) {
  const int foe = 1 - p.toMove;
  int bestGain = 0;
  Move best;
  for (int i = 0; i < own.n; ++i) {
    const Piece& pc = own[i];
    for (Bits b = pc.moves & p.side[foe]; b; b &= b - 1) {
      const int j = Lowest(b);
      const Long u = p.TypeAt(j);
      const BattleResult r = t.kekka[pc.type][u];
      const bool urgent = u == kTransport && RowsToGo(foe, RowOf(j)) <= t.range[kTransport];
      int gain = 0;
      if (AttackerStays(r)) gain = urgent ? kLandingThreat : t.value[u];
      else if (urgent && !DefenderStays(r)) gain = kLandingThreat - t.value[pc.type];
      if (gain > bestGain) {
        bestGain = gain;
        best = MoveOf(pc.at, j);
      }
    }
  }
  return best;
}

// A holder's quiet step onto sea nothing that beats the piece can strike,
// best first: a piece from behind into the held cells; one behind staying
// in the own half; a step within the held cells; and only then one that
// leaves them or the own half, drawn at random among the best.
Move HoldingStep(const Position& p, const Tables& t, const Movers& own, Bits empty,
                 const std::array<Bits, 16>& threat, Rng& rng) {
  const int me = p.toMove;
  const Bits hold = HoldCells(me, t.island);
  const Bits half = OwnHalf(me);
  int bestScore = -1;
  Move best;
  for (int i = 0; i < own.n; ++i) {
    const Piece& pc = own[i];
    const bool holds = (hold >> pc.at) & 1;
    for (Bits b = pc.moves & empty & ~threat[static_cast<std::size_t>(pc.type)]; b; b &= b - 1) {
      const int j = Lowest(b);
      const bool intoHold = (hold >> j) & 1;
      const int rank = holds ? (intoHold ? 1 : 0) : intoHold ? 3 : ((half >> j) & 1) ? 2 : 0;
      const int score = 8 * rank + rng.Below(8);
      if (score > bestScore) {
        bestScore = score;
        best = MoveOf(pc.at, j);
      }
    }
  }
  return best;
}

Move PolicyMoveOf(const Position& p, const Tables& t, Rng& rng, const Knowledge* k, Style style) {
  const int me = p.toMove;
  const Movers own = MoversOf(p, t);
  if (own.n == 0) return {};
  if (const Move m = Landing(own, me); m.Valid()) return m;
  // A holder with no safe step left plays on as the one-ply player.
  if (style.hold) {
    if (const Move m = SureWin(p, t, own); m.Valid()) return m;
    const std::array<Bits, 16> threat = Threats(p, t, nullptr, own.types);
    const Bits empty = reach::kSea & ~(p.side[0] | p.side[1]);
    // A holder runs a transport only to a cell it lands from next.
    Bits landsNext = 0;
    for (Long y = 1; y <= kBoardSize; ++y)
      if (RowsToGo(me, y) <= t.range[kTransport]) landsNext |= reach::RowMask(y);
    if (const Move m = TransportForward(own, me, empty & landsNext, threat[kTransport]); m.Valid())
      return m;
    if (const Move m = HoldingStep(p, t, own, empty, threat, rng); m.Valid()) return m;
  }
  if (const Move m = BestSureAttack(p, t, k, own, rng, style.spread); m.Valid()) return m;
  const std::array<Bits, 16> threat = Threats(p, t, k, own.types);
  const Bits empty = reach::kSea & ~(p.side[0] | p.side[1]);
  if (const Move m = TransportForward(own, me, empty, threat[kTransport]); m.Valid()) return m;
  if (style.bold)
    if (const Move m = BoldStep(own, me, rng); m.Valid()) return m;
  const SeaSteps steps = StepsOntoSea(own, me, empty, threat, rng);
  if (steps.safe.Valid()) return steps.safe;
  // Nothing safe: a trade, else a struck step, else whatever move there is.
  if (const Move m = Trade(p, t, k, own); m.Valid()) return m;
  if (steps.struck.Valid()) return steps.struck;
  const Piece& pc = own[rng.Below(own.n)];
  return MoveOf(pc.at, Lowest(pc.moves));
}

}  // namespace

Move PolicyMove(const Position& p, const Tables& t, Rng& rng, const Knowledge* k) {
  return PolicyMoveOf(p, t, rng, k, Style{});
}

Move StyledMove(const Position& p, const Tables& t, Rng& rng, Style style) {
  return PolicyMoveOf(p, t, rng, nullptr, style);
}

}  // namespace velmora::playout
