// The table of a game's ends: each rule's box, its record's text, its
// outcome, its line of the status bar and its statistics' label agree with
// one another and with the game's own texts.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "game/EndRules.h"

namespace velmora {
namespace {

struct Expected {
  EndRule rule;
  std::string_view name;
  Outcome outcome;
  const char* text;
  const char* title;  // empty: no box of its own
  bool finalPosition;
};

// clang-format off
constexpr Expected kExpected[] = {
    {EndRule::Draw, "draw", Outcome::Drawn, "引き分けの条件を満たしました", "引き分けです", true},
    {EndRule::PlayerStuck, "player-stuck", Outcome::Lost, "動かす駒がありません。投了します", "あなたの負けです", true},
    {EndRule::ComStuck, "computer-stuck", Outcome::Won, "相手の動かす駒が無くなりました。", "あなたの勝ちです", true},
    {EndRule::PlayerLanded, "player-landed", Outcome::Won,
     "勝利条件：\r\n\"敵軍本土への輸送船の進入\"\r\nを達成しました。", "あなたの勝ちです", true},
    {EndRule::ComLanded, "computer-landed", Outcome::Lost, "自軍本土に上陸されてしまいました...", "あなたの負けです", true},
    {EndRule::Resigned, "resigned", Outcome::Lost, "投了しました", "", true},
    {EndRule::PlayerNoMove, "player-no-move", Outcome::Lost, "自軍の駒はどれも動けません。投了します", "あなたの負けです", true},
    {EndRule::ComNoMove, "computer-no-move", Outcome::Won, "相手の駒はどれも動けなくなりました。", "あなたの勝ちです", true},
    {EndRule::StallDraw, "stall-draw", Outcome::Drawn, "引き分けに合意しました。", "引き分けです", true},
    {EndRule::Abandoned, "abandoned", Outcome::Abandoned, "こま配置モードへ戻って中断しました", "", false},
};
// clang-format on

void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

// What the title, the status bar and the label say first of each outcome.
std::string_view TitleOf(Outcome o) {
  return o == Outcome::Won    ? "あなたの勝ちです"
         : o == Outcome::Lost ? "あなたの負けです"
                              : "引き分けです";
}
std::string_view LabelStart(Outcome o) {
  switch (o) {
    case Outcome::Won: return "勝ち（";
    case Outcome::Lost: return "負け（";
    case Outcome::Drawn: return "引き分け（";
    case Outcome::Abandoned: return "中断（";
    case Outcome::None: break;
  }
  return "?";
}
bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

class EachEnd : public ::testing::TestWithParam<Expected> {};

TEST_P(EachEnd, SaysTheSameEndEverywhere) {
  const Expected& e = GetParam();
  const EndRuleRow& row = EndRuleOf(e.rule);
  EXPECT_EQ(row.rule, e.rule) << "the rows stand in the order of their values";
  EXPECT_EQ(row.name, e.name);
  EXPECT_EQ(OutcomeOf(e.rule), e.outcome);
  EXPECT_STREQ(row.text, e.text);
  EXPECT_STREQ(row.title, e.title);
  EXPECT_EQ(row.finalPosition, e.finalPosition);
  // A box's title and the statistics' label tell the outcome the table gives.
  if (*e.title != '\0') {
    EXPECT_EQ(row.title, TitleOf(e.outcome));
    EXPECT_TRUE(StartsWith(row.status, std::string("ゲーム終了：") + e.title)) << row.status;
  }
  EXPECT_TRUE(StartsWith(row.label, LabelStart(e.outcome))) << row.label;
  // A game left for a new placement is no game a match plays to its end.
  EXPECT_EQ(*row.matchKey == '\0', e.outcome == Outcome::Abandoned);
}

INSTANTIATE_TEST_SUITE_P(Rules, EachEnd, ::testing::ValuesIn(kExpected), [](const auto& c) {
  return std::string(c.param.name.substr(0, 4)) + std::to_string(static_cast<int>(c.param.rule));
});

TEST(EndRules, EveryRuleIsInTheTableOnceUnderNamesOfItsOwn) {
  ASSERT_EQ(std::size(kExpected), static_cast<std::size_t>(kEndRuleCount - 1));
  std::set<std::string_view> names, labels, statuses, matchNames, matchKeys;
  for (const EndRuleRow& row : EndRules()) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_TRUE(names.insert(row.name).second);
    EXPECT_TRUE(matchNames.insert(row.matchName).second);
    EXPECT_EQ(EndRuleFromName(row.name), row.rule) << "a file's name reads back as its rule";
    if (row.rule == EndRule::None) continue;
    EXPECT_TRUE(labels.insert(row.label).second);
    if (row.finalPosition) { EXPECT_TRUE(statuses.insert(row.status).second); }
    if (*row.matchKey != '\0') { EXPECT_TRUE(matchKeys.insert(row.matchKey).second); }
  }
  EXPECT_EQ(OutcomeOf(EndRule::None), Outcome::None);
  EXPECT_EQ(EndRuleOf(static_cast<EndRule>(kEndRuleCount)).rule, EndRule::None)
      << "an unknown value reads as no end";
  EXPECT_FALSE(EndRuleFromName("landed"));
  EXPECT_FALSE(EndRuleFromName(""));
}

}  // namespace
}  // namespace velmora
