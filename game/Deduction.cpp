#include "game/Deduction.h"

#include <bit>

#include "game/BattleResult.h"
#include "game/BoardMirror.h"
#include "game/Flood.h"
#include "game/GameState.h"
#include "game/MoveGen.h"
#include "game/ReachBits.h"
#include "game/SafeType.h"

namespace velmora {

namespace {

using reach::Bits;

constexpr TypeMask kAircraft = TypeBit(kFighter) | TypeBit(kTorpedoBomber);

// One side's knowledge of the other's pieces. The board is read as the
// knower sees it: its own pieces are codes 1..14 and those it follows
// 17..30, with the home rows as the player has them. The player's view is
// the board itself; the computer's is the board turned upside down with the
// sides exchanged, which the terrain and the rules cannot tell apart.
struct View {
  const GameState& s;  // the data file's tables and the options
  const BoardArray& ban;
  const Deduction& d;
};

bool Theirs(const BoardArray& ban, Long x, Long y) { return SideOf(ban[x][y]) != 0; }

// The types the fleet holds at all.
TypeMask FleetTypes(const GameState& s) {
  TypeMask m = 0;
  for (Long t = 1; t <= kLastType; ++t)
    if (s.KomaCount[t] > 0) m |= TypeBit(t);
  return m;
}

// The cells an enemy ship might pass as far as the knower can tell: empty
// sea, its own submarines and every enemy piece that may be one. A piece
// nobody followed (a position set up by hand) may be anything.
Bits PassableForEnemy(const GameState& s, const Deduction& d, const SeenMove& m) {
  const Bits theirs = (Bits{m.theirsHigh} << 64) | m.theirsLow;
  const bool fleetSub = (FleetTypes(s) & TypeBit(kSubmarine)) != 0;
  Bits maySub = 0;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const TypeMask c = d.onCell[x][y];
      if (c ? (c & TypeBit(kSubmarine)) != 0 : fleetSub) maySub |= reach::Cell(x, y);
    }
  return ((Bits{m.openHigh} << 64) | m.openLow) | (theirs & maySub);
}

// The fewest steps from the source to the destination over this terrain,
// through passable cells: never more than the path the piece really took.
int Steps(const SeenMove& m, Bits open, Bits pass, int limit) {
  return reach::StepsTo(reach::OriginAt(m.sx, m.sy), reach::Cell(m.dx, m.dy), limit,
                        reach::Way{open, pass});
}

Long Abs(Long v) { return v < 0 ? -v : v; }

// The types that could have made the move at all: range enough for the
// shortest path their terrain allows. A type of range 0 (the mines, in the
// game's own data file) never moves.
TypeMask CouldMove(const GameState& s, const SeenMove& m, Bits pass, bool island, TypeMask mask) {
  const Long straight = Abs(m.dx - m.sx) + Abs(m.dy - m.sy);
  int limit = 0;
  for (Long t = 1; t <= kLastType; ++t)
    if ((mask & TypeBit(t)) && s.KomaMove[t] > limit) limit = s.KomaMove[t];
  if (limit > 4 * kBoardSize * kBoardSize) limit = 4 * kBoardSize * kBoardSize;
  const TypeMask ships = mask & static_cast<TypeMask>(~kAircraft);
  const bool transport = (ships & TypeBit(kTransport)) != 0;
  const bool others = (ships & static_cast<TypeMask>(~TypeBit(kTransport))) != 0;
  int transportSteps = reach::kNoSteps, shipSteps = reach::kNoSteps;
  if (transport || others) {
    if (transport) transportSteps = Steps(m, OpenCells(true, island), pass, limit);
    if (others) shipSteps = Steps(m, OpenCells(false, island), pass, limit);
  }
  TypeMask out = 0;
  for (Long t = 1; t <= kLastType; ++t) {
    if (!(mask & TypeBit(t))) continue;
    const Long need = IsAircraft(t) ? straight : t == kTransport ? transportSteps : shipSteps;
    if (s.KomaMove[t] >= need) out |= TypeBit(t);
  }
  return out;
}

// The types whose battle with the player's piece gives the report seen.
TypeMask SameReport(const GameState& s, const SeenMove& m, TypeMask mask, Integer code) {
  TypeMask out = 0;
  const Long p = SafeType(m.playerType);
  for (Long t = 1; t <= kLastType; ++t) {
    if (!(mask & TypeBit(t))) continue;
    const Integer c = m.enemyMoved ? s.Kekka[t][p] : s.Kekka[p][t];
    // The four results are the four reports the player can tell apart.
    if (ResultOfCode(c) == ResultOfCode(code)) out |= TypeBit(t);
  }
  return out;
}

// Every followed piece, standing or lost, for the counting below.
template <typename F>
void ForEachPiece(Deduction& d, F&& f) {
  for (auto& column : d.onCell)
    for (TypeMask& m : column)
      if (m) f(m);
  for (Long i = 0; i < d.lostCount; ++i) f(d.lost[static_cast<std::size_t>(i)]);
}

Long CountOf(const GameState& s, TypeMask types) {
  Long n = 0;
  for (Long t = 1; t <= kLastType; ++t)
    if (types & TypeBit(t)) n += s.KomaCount[t];
  return n;
}

// The followed pieces' candidate sets, each once, with how many pieces have it.
struct Sets {
  std::array<TypeMask, 2 * kMaxFleet> mask{};
  std::array<Long, 2 * kMaxFleet> pieces{};
  std::size_t n = 0;
  Long total = 0;
};

Sets Gather(Deduction& d) {
  Sets g;
  ForEachPiece(d, [&](TypeMask& m) {
    ++g.total;
    for (std::size_t i = 0; i < g.n; ++i)
      if (g.mask[i] == m) {
        ++g.pieces[i];
        return;
      }
    if (g.n < g.mask.size()) {
      g.mask[g.n] = m;
      g.pieces[g.n++] = 1;
    }
  });
  return g;
}

// Narrows every piece that may be of `types` and of other types too, to the
// others; true when one changed.
bool RuleOut(Deduction& d, const Sets& g, TypeMask types) {
  bool any = false;
  for (std::size_t j = 0; j < g.n && !any; ++j)
    any = (g.mask[j] & types) != 0 && (g.mask[j] & ~types) != 0;
  if (!any) return false;
  ForEachPiece(d, [&](TypeMask& m) {
    if ((m & ~types) != 0) m &= static_cast<TypeMask>(~types);
  });
  return true;
}

// The fleet's counts: when as many pieces can only be of the types of a set
// as the fleet has of those types, no other piece is of them. With the whole
// fleet followed, a type that only as many pieces may be as the fleet has of
// it is what those pieces are.
void Refine(const GameState& s, Deduction& d) {
  for (bool changed = true; changed;) {
    changed = false;
    const Sets g = Gather(d);
    for (std::size_t i = 0; i < g.n && !changed; ++i) {
      Long inside = 0;
      for (std::size_t j = 0; j < g.n; ++j)
        if ((g.mask[j] & ~g.mask[i]) == 0) inside += g.pieces[j];
      if (inside == CountOf(s, g.mask[i])) changed = RuleOut(d, g, g.mask[i]);
    }
    if (changed || !d.fleetWhole || g.total != CountOf(s, FleetTypes(s))) continue;
    for (Long t = 1; t <= kLastType && !changed; ++t) {
      Long holders = 0;
      for (std::size_t j = 0; j < g.n; ++j)
        if (g.mask[j] & TypeBit(t)) holders += g.pieces[j];
      if (holders == 0 || holders != s.KomaCount[t]) continue;
      ForEachPiece(d, [&](TypeMask& m) {
        if ((m & TypeBit(t)) && m != TypeBit(t)) {
          m = TypeBit(t);
          changed = true;
        }
      });
    }
  }
}

void Lose(Deduction& d, TypeMask m) {
  if (d.lostCount < kMaxFleet) d.lost[static_cast<std::size_t>(d.lostCount++)] = m;
}

TypeMask CandidatesIn(const View& v, Long x, Long y) {
  if (!InBan(x, y) || !Theirs(v.ban, x, y)) return 0;
  // A piece nobody followed (a position set up by hand) may be anything.
  const TypeMask m = v.d.onCell[x][y];
  return m ? m : FleetTypes(v.s);
}

void Start(const GameState& s, const BoardArray& ban, Deduction& d, bool fleetWhole) {
  d = Deduction{};
  d.fleetWhole = fleetWhole;
  const TypeMask all = FleetTypes(s);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (Theirs(ban, x, y)) d.onCell[x][y] = all;
  Refine(s, d);
}

// The board as the knower reads it: the player's view is the board itself,
// the computer's the board turned upside down with the sides exchanged.
struct Seat {
  const BoardArray& ban;
  bool mirrored;
  Long At(Long x, Long y) const { return mirrored ? MirroredAt(ban, x, y) : ban[x][y]; }
};

SeenMove See(const Seat& v, Long sx, Long sy, Long dx, Long dy) {
  SeenMove m;
  m.sx = sx;
  m.sy = sy;
  m.dx = dx;
  m.dy = dy;
  const Long source = v.At(sx, sy), target = v.At(dx, dy);
  m.enemyMoved = SideOf(source) != 0;
  m.relevant = m.enemyMoved || SideOf(target) != 0;
  if (!m.relevant) return m;
  // The knower's own piece in the battle: the mover, or what the enemy
  // moved onto (0, empty sea).
  m.playerType = m.enemyMoved ? target : source;
  // The report names the enemy piece an aircraft or a ship; that much, and
  // where it stands, is all its code is read for.
  m.enemyAircraft = IsAircraft(SafeType(m.enemyMoved ? source : target));
  if (!m.enemyMoved) return m;
  Bits open = 0, theirs = 0;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const Long c = v.At(x, y);
      const bool ours = c > 0 && c < kComCodeOffset;
      if (c == 0 || (ours && SafeType(c) == kSubmarine)) open |= reach::Cell(x, y);
      if (SideOf(c) != 0) theirs |= reach::Cell(x, y);
    }
  m.openLow = static_cast<std::uint64_t>(open);
  m.openHigh = static_cast<std::uint64_t>(open >> 64);
  m.theirsLow = static_cast<std::uint64_t>(theirs);
  m.theirsHigh = static_cast<std::uint64_t>(theirs >> 64);
  return m;
}

void Learn(const GameState& s, Deduction& d, const SeenMove& m, Integer battleCode, bool island) {
  if (!m.relevant) return;
  const Long ex = m.enemyMoved ? m.sx : m.dx, ey = m.enemyMoved ? m.sy : m.dy;
  TypeMask mask = d.onCell[ex][ey] ? d.onCell[ex][ey] : FleetTypes(s);
  d.onCell[ex][ey] = 0;
  const BattleResult report = ResultOfCode(battleCode);
  // Every report names the enemy's kind but that of the player's advance.
  if (m.enemyMoved || report != BattleResult::Advance)
    mask &= m.enemyAircraft ? kAircraft : static_cast<TypeMask>(~kAircraft);
  mask = SameReport(s, m, mask, battleCode);
  if (m.enemyMoved) mask = CouldMove(s, m, PassableForEnemy(s, d, m), island, mask);
  // A piece narrowed below every type would be a fault of the reasoning;
  // it keeps what it had rather than claim the impossible.
  if (mask == 0) mask = FleetTypes(s);
  // Where the enemy piece stands afterwards, if it is still there.
  const bool stays = m.enemyMoved ? AttackerStays(report) : DefenderStays(report);
  if (!stays) Lose(d, mask);
  else if (m.enemyMoved) d.onCell[m.dx][m.dy] = mask;
  else d.onCell[ex][ey] = mask;
  Refine(s, d);
}

Long PlayerPieces(const GameState& s) {
  Long n = 0;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) n += IsPlayerKoma(s, x, y) ? 1 : 0;
  return n;
}

}  // namespace

void ClearDeduction(GameState& s) {
  s.DeductionsPending.clear();
  s.Deduce = Deduction{};
  s.ComDeduce = Deduction{};
}

void StartDeduction(GameState& s, bool fleetWhole) {
  s.DeductionsPending.clear();
  Start(s, s.Ban, s.Deduce, fleetWhole);
  // The computer sees how many pieces the player has set up: the player's
  // fleet is whole when they are as many as the data file's fleet.
  const BoardArray mirrored = MirroredBoard(s.Ban);
  Start(s, mirrored, s.ComDeduce, PlayerPieces(s) == CountOf(s, FleetTypes(s)));
}

TypeMask Candidates(const GameState& s, Long x, Long y) {
  CatchUpDeductions(s);
  return CandidatesIn({s, s.Ban, s.Deduce}, x, y);
}

TypeMask PlayerCandidates(const GameState& s, Long x, Long y) {
  if (!InBan(x, y) || !IsPlayerKoma(s, x, y)) return 0;
  CatchUpDeductions(s);
  const TypeMask m = s.ComDeduce.onCell[x][MirrorRow(y)];
  return m ? m : FleetTypes(s);
}

Long Unaccounted(const GameState& s, Long type) {
  if (type < 1 || type > kLastType) return 0;
  CatchUpDeductions(s);
  Long known = 0;
  for (const auto& column : s.Deduce.onCell)
    for (TypeMask m : column) known += m == TypeBit(type);
  for (Long i = 0; i < s.Deduce.lostCount; ++i)
    known += s.Deduce.lost[static_cast<std::size_t>(i)] == TypeBit(type);
  const Long left = s.KomaCount[type] - known;
  return left > 0 ? left : 0;
}

SeenMoves SeeMove(const GameState& s, Long sx, Long sy, Long dx, Long dy) {
  if (s.PlaceMode || !InBan(sx, sy) || !InBan(dx, dy)) return {};
  SeenMoves seen{See({s.Ban, false}, sx, sy, dx, dy),
                 See({s.Ban, true}, sx, MirrorRow(sy), dx, MirrorRow(dy))};
  seen.island = s.IslandIgnored;
  return seen;
}

void LearnFromMove(GameState& s, SeenMoves seen, Integer battleCode) {
  if (!seen.byPlayer.relevant && !seen.byComputer.relevant) return;
  seen.battleCode = battleCode;
  s.DeductionsPending.push_back(seen);
}

void CatchUpDeductions(const GameState& s) {
  for (const SeenMoves& seen : s.DeductionsPending) {
    Learn(s, s.Deduce, seen.byPlayer, seen.battleCode, seen.island);
    Learn(s, s.ComDeduce, seen.byComputer, seen.battleCode, seen.island);
  }
  s.DeductionsPending.clear();
}

}  // namespace velmora
