#pragma once
// Every way a game ends, in one table: what each is called in files and by
// the match runner, what it means for the player, the box that announces it,
// the line of the status bar over its final position and the statistics'
// name of it. Everything that tells of an end reads it here.
#include <optional>
#include <span>
#include <string_view>

#include "game/EndRule.h"
#include "platform/files/CoreText.h"

namespace velmora {

// Abandoned: a game given up without a result, neither won nor lost.
enum class Outcome { None, Won, Lost, Drawn, Abandoned };

struct EndRuleRow {
  EndRule rule;
  std::string_view name;  // in the statistics file; never changes with the texts shown
  Outcome outcome;        // for the player
  // The end box (title empty: an end without one), and what the record keeps.
  const char* text;
  const char* title;
  const char* status;  // the status bar's line while the final position stands
  const char* label;   // the statistics window's name of it; empty for None
  // The match runner's: its game lines' name, and its report's key (empty:
  // an end a match never reaches).
  const char* matchName;
  const char* matchKey;
  // The final position stands on the board once it has ended (not for a
  // game left for a new placement).
  bool finalPosition;
};

std::span<const EndRuleRow, kEndRuleCount> EndRules();
// A rule's row; an unknown value reads as None's.
const EndRuleRow& EndRuleOf(EndRule rule);

Outcome OutcomeOf(EndRule rule);
std::string_view EndRuleName(EndRule rule);
std::optional<EndRule> EndRuleFromName(std::string_view name);

// Texts that tests and the match runner's scripted players look for.
inline constexpr const char* kMsgPlayerNoMove =
    VELMORA_TEXT("CoreText", "自軍の駒はどれも動けません。投了します");
inline constexpr const char* kMsgComNoMove =
    VELMORA_TEXT("CoreText", "相手の駒はどれも動けなくなりました。");
inline constexpr const char* kMsgStallDraw = VELMORA_TEXT("CoreText", "引き分けに合意しました。");
inline constexpr const char* kTitleDraw = VELMORA_TEXT("CoreText", "引き分けです");
inline constexpr const char* kResignedText = VELMORA_TEXT("CoreText", "投了しました");
inline constexpr const char* kAbandonedText =
    VELMORA_TEXT("CoreText", "こま配置モードへ戻って中断しました");

}  // namespace velmora
