#pragma once
// The text of the result table: the header and one line per piece type with
// its result symbol against each of the 14 types. Plain C++, so the table can
// be checked without a window.
#include <array>
#include <cstdint>
#include <string>

#include "game/GameState.h"

namespace velmora {

struct ResultTableLine {
  std::string text;  // UTF-8, the whole line as printed
  bool red = false;  // the line of the type in hand
  // The same line in its columns: the name (of the header, what stands over
  // the names) and what stands in each type's column; all empty for a
  // header too short to have a letter for each column.
  std::string head;
  std::array<std::string, kLastType> cells{};
};

constexpr int kResultTableLines = kLastType + 1;
using ResultTable = std::array<ResultTableLine, kResultTableLines>;

// WLTitle, then KomaName(i) followed by KekkaMark(Kekka(i, j)) for j = 1..14,
// for i = 1..14. The line of type currentKoma is red; any value outside
// 1..14 (0, 16, a computer piece) marks no line. The header's last 14
// characters are taken for the heads of the columns.
ResultTable BuildResultTable(const GameState& s, std::int32_t currentKoma);

}  // namespace velmora
