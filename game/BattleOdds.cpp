#include "game/BattleOdds.h"

#include "game/Deduction.h"

namespace velmora {

AttackEnd AttackEndOf(const GameState& s, Long attackerType, Long defenderType) {
  return AttackEndOf(ResultOfCode(
      s.Kekka[static_cast<std::size_t>(attackerType)][static_cast<std::size_t>(defenderType)]));
}

namespace {

bool TypeValid(Long t) { return t >= 1 && t <= kLastType; }

BattleOdds Odds(const GameState& s, Long attackerType, TypeMask candidates,
                const std::array<Long, kLastType + 1>& unaccounted) {
  BattleOdds odds;
  if (!candidates || !TypeValid(attackerType)) return odds;
  std::array<Long, 3> each{};  // one for every type, should the counts weigh nothing
  for (Long t = 1; t <= kLastType; ++t) {
    if (!(candidates & TypeBit(t))) continue;
    const auto end = static_cast<std::size_t>(AttackEndOf(s, attackerType, t));
    odds.weight[end] += unaccounted[static_cast<std::size_t>(t)];
    ++each[end];
  }
  // A piece pinned down to its type is that type, also when it is the last
  // of them and its count weighs nothing; and counts that are only bounds (a
  // placement file may hold fewer pieces) may weigh nothing at all: each
  // type then counts once.
  if (odds.Total() == 0) odds.weight = each;
  return odds;
}

std::array<Long, kLastType + 1> UnaccountedCounts(const GameState& s) {
  std::array<Long, kLastType + 1> n{};
  for (Long t = 1; t <= kLastType; ++t) n[static_cast<std::size_t>(t)] = Unaccounted(s, t);
  return n;
}

}  // namespace

BattleOdds OddsOfAttack(const GameState& s, Long attackerType, Long x, Long y) {
  return Odds(s, attackerType, Candidates(s, x, y), UnaccountedCounts(s));
}

namespace {

// The type of the player's piece selected on the board in the player's
// turn of a game; 0 for none.
Long SelectedAttacker(const GameState& s) {
  if (s.PlaceMode || !s.PlayerTurn || !s.Selected || s.GameOver || !InBan(s.SrcX, s.SrcY) ||
      !IsPlayerKoma(s, s.SrcX, s.SrcY))
    return 0;
  return KomaType(s.Ban[static_cast<std::size_t>(s.SrcX)][static_cast<std::size_t>(s.SrcY)]);
}

bool Reachable(const GameState& s, Long x, Long y) {
  return InBan(x, y) && s.MoveMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] > 0;
}

}  // namespace

BattleOdds OddsOfSelection(const GameState& s, Long x, Long y) {
  const Long attacker = SelectedAttacker(s);
  return attacker && Reachable(s, x, y) ? OddsOfAttack(s, attacker, x, y) : BattleOdds{};
}

OddsBoard OddsOfSelection(const GameState& s) {
  OddsBoard board{};
  const Long attacker = SelectedAttacker(s);
  if (!attacker) return board;
  const auto unaccounted = UnaccountedCounts(s);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (Reachable(s, x, y))
        board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
            Odds(s, attacker, Candidates(s, x, y), unaccounted);
  return board;
}

std::array<int, 3> Percentages(const BattleOdds& odds) {
  std::array<int, 3> percent{};
  const Long total = odds.Total();
  if (total <= 0) return percent;
  std::array<Long, 3> remainder{};
  int given = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    percent[i] = static_cast<int>(odds.weight[i] * 100 / total);
    remainder[i] = odds.weight[i] * 100 % total;
    given += percent[i];
  }
  for (; given < 100; ++given) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < 3; ++i)
      if (remainder[i] > remainder[best]) best = i;
    ++percent[best];
    remainder[best] = -1;  // each end takes one point at most
  }
  return percent;
}

}  // namespace velmora
