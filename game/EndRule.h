#pragma once
// The ways a game ends, by name; game/EndRules.h tells all about each.

namespace velmora {

// How a game ended. The values are kept in records and never change.
enum class EndRule : int {
  None = 0,          // still playing, or never started
  Draw = 1,          // both sides without a movable piece in their own half
  PlayerStuck = 2,   // the player has no movable piece
  ComStuck = 3,      // the computer has no movable piece
  PlayerLanded = 4,  // a player transport reached row 1
  ComLanded = 5,     // a computer transport reached row 11
  Resigned = 6,      // the player resigned
  PlayerNoMove = 7,  // the player has pieces that move, but no legal move
  ComNoMove = 8,     // the same for the computer
  StallDraw = 9,     // a draw the player accepted after a long stall
  Abandoned = 10,    // the player went back to placement in the middle
};
inline constexpr int kEndRuleCount = 11;  // EndRule::None .. EndRule::Abandoned

}  // namespace velmora
