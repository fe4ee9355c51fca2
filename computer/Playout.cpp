#include "computer/Playout.h"

#include <algorithm>

#include "game/Flood.h"
#include "game/MoveGen.h"

namespace velmora::playout {

namespace {

// Material: a piece is worth what it beats and what it holds against, a
// transport the most, since transports win games.
int ValueOf(const GameState& s, Long t) {
  if (t == kTransport) return 12;
  int v = 2;
  for (Long d = 1; d <= kLastType; ++d) {
    if (s.KomaCount[d] <= 0) continue;
    if (AttackerStays(ResultOfCode(s.Kekka[t][d]))) v += 2;
    if (DefenderStays(ResultOfCode(s.Kekka[d][t]))) v += 1;
  }
  return v;
}

}  // namespace

Tables TablesOf(const GameState& s) {
  Tables t;
  for (Long a = 0; a < 16; ++a) {
    for (Long d = 0; d < 16; ++d) t.kekka[a][d] = ResultOfCode(s.Kekka[a][d]);
    t.range[a] = s.KomaMove[a];
    t.count[a] = s.KomaCount[a];
    t.value[a] = a >= 1 && a <= kLastType ? ValueOf(s, a) : 0;
    for (Long d = 1; d <= kLastType; ++d)
      if (AttackerStays(t.kekka[a][d])) t.beats[a] |= TypeBit(d);
  }
  t.island = s.IslandIgnored;
  for (Long a = 0; a < 16; ++a) {
    const reach::Way way = reach::WayOf(IsAircraft(a), a == kTransport, t.island, 0);
    t.terrain[static_cast<std::size_t>(a)] = way.open;
    t.passAlways[static_cast<std::size_t>(a)] = way.pass;
  }
  return t;
}

void Position::Put(int i, Long code) {
  const Bits bit = Bits{1} << i;
  side[0] &= ~bit;
  side[1] &= ~bit;
  submarines &= ~bit;
  cell[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(code);
  if (code == 0) return;
  side[SideOf(code) != 0 ? 1 : 0] |= bit;
  if (KomaType(code) == kSubmarine) submarines |= bit;
}

Position PositionOf(const GameState& s) {
  Position p;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const Long c = s.Ban[x][y];
      if (IsPlayerKoma(s, x, y) || (IsComKoma(s, x, y) && KomaType(c) >= 1)) p.Put(Index(x, y), c);
    }
  p.toMove = s.ComTurn ? kComputer : kPlayer;
  return p;
}

int PathToLanding(const Position& p, const Tables& t, int side) {
  // Step costs: empty sea or a submarine 1, one of the side's own pieces or
  // an enemy's as the way's costs say. The cells at each distance are a
  // word of the sea, so that a whole front steps at once; a cell may stand
  // at several, the nearest counts.
  const Bits open = reach::OpenCells(true, t.island);
  const Bits landing = reach::RowMask(LandingRow(side));
  const Bits own = p.side[side] & ~p.submarines, foe = p.side[1 - side] & ~p.submarines;
  std::array<Bits, kNoPath> at{};
  for (Bits b = p.side[side]; b; b &= b - 1)
    if (p.TypeAt(Lowest(b)) == kTransport) at[0] |= Bits{1} << Lowest(b);
  Bits done = 0;
  int last = 0;  // the furthest distance anything stands at
  for (int d = 0; d <= last; ++d) {
    const Bits front = at[static_cast<std::size_t>(d)] & ~done;
    if (!front) continue;
    if (front & landing) return d;
    done |= front;
    const Bits next = reach::Around(front) & open & ~done;
    const struct {
      Bits cells;
      int cost;
    } steps[] = {{next & ~own & ~foe, 1}, {next & own, kOwnStepCost}, {next & foe, kFoeStepCost}};
    for (const auto& step : steps) {
      const int nd = d + step.cost;
      if (!step.cells || nd >= kNoPath) continue;
      at[static_cast<std::size_t>(nd)] |= step.cells;
      last = std::max(last, nd);
    }
  }
  return kNoPath;
}

namespace {

// Each side's own half, where the draw rule looks for a piece that can move.
constexpr Bits HalfOf(int side) {
  Bits half = 0;
  for (Long y = 1; y <= kBoardSize; ++y)
    if (side == kPlayer ? y > kIslandRow : y < kIslandRow) half |= reach::RowMask(y);
  return half;
}
constexpr Bits kHalf[2] = {HalfOf(kPlayer), HalfOf(kComputer)};

// Whether a piece on the cells of `among` can move at all; the first found
// answers, which on a board in play is nearly always the first looked at.
bool AnyMover(const Position& p, const Tables& t, Bits among) {
  for (Bits b = among; b; b &= b - 1)
    if (t.range[p.TypeAt(Lowest(b))] != 0) return true;
  return false;
}

}  // namespace

End TestEnd(const Position& p, const Tables& t, int to) {
  // A side whose ranges add up to nothing has nothing that can move (a
  // range is a digit, never below 0); neither side with a mover in its own
  // half is the draw.
  bool atHome[2], moves[2];
  for (int s = 0; s < 2; ++s) atHome[s] = AnyMover(p, t, p.side[s] & kHalf[s]);
  if (!atHome[kPlayer] && !atHome[kComputer]) return End::Draw;
  for (int s = 0; s < 2; ++s) moves[s] = atHome[s] || AnyMover(p, t, p.side[s] & ~kHalf[s]);
  if (!moves[kPlayer]) return End::ComputerWins;
  if (!moves[kComputer]) return End::PlayerWins;
  const Long x = ColumnOf(to);
  if (p.cell[static_cast<std::size_t>(Index(x, kComHomeRow))] == kTransport) return End::PlayerWins;
  if (p.cell[static_cast<std::size_t>(Index(x, kPlayerHomeRow))] == ComCode(kTransport))
    return End::ComputerWins;
  return End::None;
}

End Play(Position& p, const Tables& t, Move m) {
  const Long attacker = p.cell[static_cast<std::size_t>(m.from)];
  const Long defender = p.cell[static_cast<std::size_t>(m.to)];
  const Long after = CodeAfter(t.kekka[KomaType(attacker)][KomaType(defender)], attacker, defender);
  p.Put(m.from, 0);
  p.Put(m.to, after);
  p.toMove = 1 - p.toMove;
  return TestEnd(p, t, m.to);
}

}  // namespace velmora::playout
