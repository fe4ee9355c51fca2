#pragma once
// What a battle comes to. The data file gives one digit for each attacker
// type against each defender type; the game keeps the digit (the records and
// the result table's marks show it) and reads its meaning here, and only
// here.
#include <cstdint>

#include "game/Rules.h"

namespace velmora {

enum class BattleResult : std::uint8_t {
  DefenderHolds,  // 0: the attacker is lost
  AttackerWins,   // 1: the defender is lost, the attacker moves in
  BothLost,       // 2, and every digit but 0, 1 and 3: both cells end empty
  Advance,        // 3: the attacker moves in without a fight
};

// A digit of the data file is a code 0..9; 4 has a mark of its own in the
// result table and plays as both lost, as every code without a meaning does.
constexpr Integer kLastResultCode = 9;
constexpr Integer kMarkedResultCodes = 5;  // the marks 0..4 the data file names

constexpr BattleResult ResultOfCode(Integer code) {
  switch (code) {
    case 0: return BattleResult::DefenderHolds;
    case 1: return BattleResult::AttackerWins;
    case 3: return BattleResult::Advance;
    default: return BattleResult::BothLost;
  }
}

// Who stands on the destination afterwards; the source is always emptied.
constexpr bool AttackerStays(BattleResult r) {
  return r == BattleResult::AttackerWins || r == BattleResult::Advance;
}
constexpr bool DefenderStays(BattleResult r) { return r == BattleResult::DefenderHolds; }

// What a battle is to the piece that moves (and, turned round, to the one
// it moves onto): the help's table, the own pieces' tips and the odds read it.
enum class AttackEnd : std::uint8_t { Win, Lose, Both };
constexpr AttackEnd AttackEndOf(BattleResult r) {
  return AttackerStays(r) ? AttackEnd::Win : DefenderStays(r) ? AttackEnd::Lose : AttackEnd::Both;
}
constexpr AttackEnd DefenceEndOf(BattleResult r) {
  return AttackerStays(r) ? AttackEnd::Lose : DefenderStays(r) ? AttackEnd::Win : AttackEnd::Both;
}

// The code that stands on the destination after a battle of these two codes.
constexpr Long CodeAfter(BattleResult r, Long attacker, Long defender) {
  return AttackerStays(r) ? attacker : DefenderStays(r) ? defender : 0;
}

}  // namespace velmora
