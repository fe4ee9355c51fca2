/*
 * Explains a refused click by testing the rules again one at a time, for set-up or for a move as
 * PlaceMode says; the first that fits gives the reason, and a table its text.
 */
#include "game/Refusal.h"

#include "platform/files/CoreText.h"

namespace velmora {

namespace {

bool IsHomeRow(Long y) { return y == kComHomeRow || y == kPlayerHomeRow; }

Refusal WhyNotSetUp(const GameState& s, Long x, Long y) {
  if (s.Ban[x][y] != 0) return Refusal::Occupied;
  // Comes before the range test: row 11 is also outside rows 7 to 10 and would get the vaguer
  // reason.
  if (IsHomeRow(y)) return Refusal::SetUpHomeRow;
  if (y < kPlayerSetUpFirstRow || y > kPlayerSetUpLastRow) return Refusal::OutsideSetUpRows;
  // With the row known to be 7 to 10, this fails on the board only at (4, 7) and (8, 7).
  if (!IsPlayerSetUpCell(x, y)) return Refusal::ChannelFront;
  return Refusal::Unknown;
}

Refusal WhyNotMove(const GameState& s, Long x, Long y) {
  if (IsPlayerKoma(s, x, y)) return Refusal::Occupied;
  // SrcY can be a stock slot up to 30, beyond Ban's 0..12, so the source is checked before it is
  // used as an index.
  const Long type = InBan(s.SrcX, s.SrcY) ? KomaType(s.Ban[s.SrcX][s.SrcY]) : 0;
  // Aircraft fly over every terrain; only the way or the range stops them.
  if (!IsAircraft(type)) {
    if (IsHomeRow(y) && type != kTransport) return Refusal::HomeRow;
    if (y == kIslandRow && !IsChannelColumn(x) && !s.IslandIgnored) return Refusal::Island;
  }
  // Reached by elimination, no path is walked: a cell within reach would get this too.
  return Refusal::OutOfReach;
}

struct RefusalRow {
  Refusal why;
  const char* text;
};

constexpr RefusalRow kRefusalTexts[] = {
    {Refusal::Unknown, ""},
    {Refusal::Occupied, VELMORA_TEXT("CoreText", "そこには自軍のこまがあります")},
    {Refusal::HomeRow, VELMORA_TEXT("CoreText", "本土に入れるのは輸送船と航空機だけです")},
    {Refusal::Island, VELMORA_TEXT("CoreText", "島は水路でしか渡れません")},
    {Refusal::OutOfReach, VELMORA_TEXT("CoreText", "このこまはそこまで行けません")},
    {Refusal::SetUpHomeRow, VELMORA_TEXT("CoreText", "本土にはこまを置けません")},
    {Refusal::OutsideSetUpRows, VELMORA_TEXT("CoreText", "こまを置けるのは自陣だけです")},
    {Refusal::ChannelFront, VELMORA_TEXT("CoreText", "水路の前のマスにはこまを置けません")},
};

}  // namespace

Refusal WhyRefused(const GameState& s, Long x, Long y) {
  if (!InBan(x, y)) return Refusal::Unknown;
  return s.PlaceMode ? WhyNotSetUp(s, x, y) : WhyNotMove(s, x, y);
}

const char* RefusalText(Refusal why) {
  // Matched by value, so row order is free.
  for (const RefusalRow& row : kRefusalTexts)
    if (row.why == why) return row.text;
  return "";
}

}  // namespace velmora
