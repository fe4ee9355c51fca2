/*
 * Keeps one constant row for each way a game can end and answers questions about an end from that
 * table. A rule finds its row by using its value as the index, so outcome, box texts and file name
 * all come from one place. The way back, from a name to a rule, searches the rows instead. Nothing
 * here changes at run time, so the functions may be called in any order.
 */
#include "game/EndRules.h"

#include <array>

namespace velmora {
namespace {

// Box titles shared by the rows: the won rows use kWon and the lost ones kLost, except a
// resignation, whose title is empty.
constexpr const char* kWon = VELMORA_TEXT("CoreText", "あなたの勝ちです");
constexpr const char* kLost = VELMORA_TEXT("CoreText", "あなたの負けです");

// Every rule, in the order of its value. A side without a legal move loses as
// one without a movable piece does; a resigned game is lost.
// clang-format off
constexpr std::array<EndRuleRow, kEndRuleCount> kRows = {{
    {EndRule::None, "none", Outcome::None, "", "",
     VELMORA_TEXT("StatusBar", "ゲーム終了"), "",
     "move cap", "", true},
    {EndRule::Draw, "draw", Outcome::Drawn,
     VELMORA_TEXT("CoreText", "引き分けの条件を満たしました"), kTitleDraw,
     VELMORA_TEXT("StatusBar", "ゲーム終了：引き分けです（自陣に動くこまなし）"),
     VELMORA_TEXT("StatisticsWindow", "引き分け（両軍とも自陣に動けるこまなし）"),
     "draw rule", "draw", true},
    {EndRule::PlayerStuck, "player-stuck", Outcome::Lost,
     VELMORA_TEXT("CoreText", "動かす駒がありません。投了します"), kLost,
     VELMORA_TEXT("StatusBar", "ゲーム終了：あなたの負けです（動くこまなし）"),
     VELMORA_TEXT("StatisticsWindow", "負け（動かせるこまがなくなった）"),
     "player out of moving pieces", "player_no_movers", true},
    {EndRule::ComStuck, "computer-stuck", Outcome::Won,
     VELMORA_TEXT("CoreText", "相手の動かす駒が無くなりました。"), kWon,
     VELMORA_TEXT("StatusBar", "ゲーム終了：あなたの勝ちです（敵に動くこまなし）"),
     VELMORA_TEXT("StatisticsWindow", "勝ち（敵の動かせるこまがなくなった）"),
     "computer out of moving pieces", "computer_no_movers", true},
    {EndRule::PlayerLanded, "player-landed", Outcome::Won,
     VELMORA_TEXT("CoreText", "勝利条件：") "\r\n"
     VELMORA_TEXT("CoreText", "\"敵軍本土への輸送船の進入\"") "\r\n"
     VELMORA_TEXT("CoreText", "を達成しました。"), kWon,
     VELMORA_TEXT("StatusBar", "ゲーム終了：あなたの勝ちです（輸送船が上陸）"),
     VELMORA_TEXT("StatisticsWindow", "勝ち（敵軍本土へ輸送船が進入）"),
     "player landed", "player_landed", true},
    {EndRule::ComLanded, "computer-landed", Outcome::Lost,
     VELMORA_TEXT("CoreText", "自軍本土に上陸されてしまいました..."), kLost,
     VELMORA_TEXT("StatusBar", "ゲーム終了：あなたの負けです（敵の輸送船が上陸）"),
     VELMORA_TEXT("StatisticsWindow", "負け（自軍本土に上陸された）"),
     "computer landed", "computer_landed", true},
    {EndRule::Resigned, "resigned", Outcome::Lost, kResignedText, "",
     VELMORA_TEXT("StatusBar", "ゲーム終了：あなたの負けです（投了）"),
     VELMORA_TEXT("StatisticsWindow", "負け（投了）"),
     "player resigned", "resigned", true},
    {EndRule::PlayerNoMove, "player-no-move", Outcome::Lost, kMsgPlayerNoMove, kLost,
     VELMORA_TEXT("StatusBar", "ゲーム終了：あなたの負けです（自軍が動けない）"),
     VELMORA_TEXT("StatisticsWindow", "負け（指せる手がなくなった）"),
     "player walled in", "player_walled_in", true},
    {EndRule::ComNoMove, "computer-no-move", Outcome::Won, kMsgComNoMove, kWon,
     VELMORA_TEXT("StatusBar", "ゲーム終了：あなたの勝ちです（敵軍が動けない）"),
     VELMORA_TEXT("StatisticsWindow", "勝ち（敵に指せる手がなくなった）"),
     "computer walled in", "computer_walled_in", true},
    {EndRule::StallDraw, "stall-draw", Outcome::Drawn, kMsgStallDraw, kTitleDraw,
     VELMORA_TEXT("StatusBar", "ゲーム終了：引き分けです（長い膠着）"),
     VELMORA_TEXT("StatisticsWindow", "引き分け（膠着で合意）"),
     "stall draw", "stall_draw", true},
    {EndRule::Abandoned, "abandoned", Outcome::Abandoned, kAbandonedText, "",
     VELMORA_TEXT("StatusBar", "ゲーム終了"),
     VELMORA_TEXT("StatisticsWindow", "中断（こま配置モードへ戻った）"),
     "abandoned", "", false},
}};
// clang-format on

}  // namespace

std::span<const EndRuleRow, kEndRuleCount> EndRules() { return kRows; }

// The value is the index, so a row out of its place would describe another end. The cast to an
// unsigned type lets one comparison guard both ends of the range: 4 gives the row of PlayerLanded,
// while 11 and -1, which becomes a huge number, fall back to row 0.
const EndRuleRow& EndRuleOf(EndRule rule) {
  const auto i = static_cast<std::size_t>(rule);
  return i < kRows.size() ? kRows[i] : kRows[0];
}

// An unknown value gives Outcome::None, which TallyOf skips before it uses the rule as an index.
Outcome OutcomeOf(EndRule rule) { return EndRuleOf(rule).outcome; }

std::string_view EndRuleName(EndRule rule) { return EndRuleOf(rule).name; }

// The match is exact: "draw" is found, "Draw" is not. "none" is a name like the others and gives
// EndRule::None, which differs from the empty result for an unknown name.
std::optional<EndRule> EndRuleFromName(std::string_view name) {
  for (const EndRuleRow& row : kRows)
    if (row.name == name) return row.rule;
  return std::nullopt;
}

}  // namespace velmora
