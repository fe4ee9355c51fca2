#pragma once
// 表示 → コンピュータの強さ: the computer's level (標準, the step machine;
// 強い and 公平, the searches) and 表示 → コンピュータの持ち時間, the time a
// searching level may think a move. Both are kept in the view group of the
// settings store; a level chosen applies from the next game.
#include <span>

#include "game/GameState.h"
#include "game/Platform.h"
#include "game/SearchLimits.h"
#include "ui/ConfigStore.h"

namespace velmora {

struct LevelItemDef {
  const char* caption;  // the source text for QCoreApplication::translate("LevelMenu", ...)
  ComputerLevel level;
};

// The level's word as the settings and the statistics keep it: its row's name.
const char* LevelValue(ComputerLevel level);

inline constexpr const char* kLevelContext = "LevelMenu";
inline constexpr const char* kLevelMenuCaption = "コンピュータの強さ";
inline constexpr const char* kBudgetMenuCaption = "コンピュータの持ち時間";
inline constexpr const char* kLevelKey = "ComputerLevel";
inline constexpr const char* kBudgetKey = "ThinkMilliseconds";
// The budgets offered, in milliseconds, are the core's (game/SearchLimits.h).

std::span<const LevelItemDef> LevelItems();
// The item's status tip (a source text in kLevelContext): how the level
// plays, and whether it reads the player's hidden types.
const char* LevelTip(ComputerLevel level);
std::span<const int> BudgetChoices();

struct LevelOptions {
  ComputerLevel level = ComputerLevel::Standard;
  int budgetMs = kDefaultBudgetMs;
};

// From the store; a value never saved, unknown or out of range keeps its default.
LevelOptions LoadLevelOptions(Platform& p);
void SaveLevelOptions(ConfigStore& store, const LevelOptions& options);

}  // namespace velmora
