#pragma once
// The odds before a battle (表示 → 戦闘の見込み): while the player's piece is
// selected, each enemy piece it may attack shows a small bar of how the
// attack would end (green won, red lost, amber both lost), and its tooltip
// and the board cursor's accessible text give the same in figures. They come
// from the player's deductions alone (game/BattleOdds.h).
#include <QPainter>
#include <QString>

#include "game/BattleOdds.h"

namespace velmora {

// 「勝ち 62%・負け 25%・相討ち 13%」; empty for no odds.
QString OddsText(const BattleOdds& odds);
// The odds of the shown selection attacking (x, y), in words; empty where none.
QString BattleOddsTip(const GameState& s, Long x, Long y);
void DrawBattleOdds(QPainter& painter, const GameState& s);

}  // namespace velmora
