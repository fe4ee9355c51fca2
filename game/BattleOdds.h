#pragma once
// The odds of an attack as the player can judge them before making it: each
// type the enemy piece may still be, by the player's deductions, weighs as
// many as the pieces of that type not yet pinned down (the counts the
// deduction view shows), and the result table tells what each would do to
// the attacker. The enemy piece's code is never read for its type.
#include <array>

#include "game/BattleResult.h"
#include "game/GameState.h"

namespace velmora {

// How an attack onto an enemy piece ends for the attacker. An advance onto
// it leaves the attacker there as a win does; a code past the table's four
// empties both cells as "both lost" does.
AttackEnd AttackEndOf(const GameState& s, Long attackerType, Long defenderType);

struct BattleOdds {
  // The weights of a win, a loss and both lost, in the order of AttackEnd;
  // all zero where no odds are shown.
  std::array<Long, 3> weight{};
  Long Total() const { return weight[0] + weight[1] + weight[2]; }
  bool operator==(const BattleOdds&) const = default;
};

// The odds of `attackerType` attacking the enemy piece on (x, y); none where
// no enemy piece stands.
BattleOdds OddsOfAttack(const GameState& s, Long attackerType, Long x, Long y);

// The odds of the player's selected piece on a cell it may attack, in the
// player's turn of a game; none elsewhere, and none at all while nothing of
// the player's is selected on the board. The whole board at once reads the
// counts once.
BattleOdds OddsOfSelection(const GameState& s, Long x, Long y);
using OddsBoard = std::array<std::array<BattleOdds, kBoardSize + 1>, kBoardSize + 1>;
OddsBoard OddsOfSelection(const GameState& s);

// Whole percentages that add up to 100 (the largest remainders take the
// points rounding left over; a tie goes to the earlier end); all zero for no odds.
std::array<int, 3> Percentages(const BattleOdds& odds);

}  // namespace velmora
