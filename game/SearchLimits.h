#pragma once
// What a searching level may be asked to spend on a move: the time budgets
// the level menu offers, and the fixed playout counts the match runner and
// the tests give it (the window gives none: its budget decides).
#include <array>

namespace velmora {

inline constexpr int kDefaultBudgetMs = 250;
inline constexpr int kMinBudgetMs = 50;
inline constexpr int kMaxBudgetMs = 2000;
// The menu's choices, the default among them.
inline constexpr std::array<int, 6> kBudgetChoices = {50, 100, 250, 500, 1000, 2000};
// A move of this many playouts on one thread takes a few seconds.
inline constexpr int kMaxFixedPlayouts = 10000;

}  // namespace velmora
