/*
 * Sets up a board from a drawing in text, one line for each row and one character for each cell.
 * The board is emptied first, so rows left out of the drawing stay empty, and a malformed line
 * fails the running test and ends the reading with the earlier rows already placed.
 */
#include "tests/support/TextBoard.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace velmora::testing {

namespace {

// The board code of one written cell, or -1 for a letter of no type.
Long CodeOf(char c) {
  // Capitals give the plain type codes from A = 1; small letters give the same types as ComCode
  // values.
  if (c == '.' || c == '#') return 0;
  if (c >= 'A' && c < 'A' + kLastType) return c - 'A' + 1;
  if (c >= 'a' && c < 'a' + kLastType) return ComCode(c - 'a' + 1);
  return -1;
}

}  // namespace

void PutTextBoard(GameState& s, std::string_view text) {
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) s.Ban[x][y] = 0;
  Long y = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos) continue;
    // A row's number, when it is written; else the row after the last.
    ++y;
    // A written number replaces the running count: after a row marked 7, an unnumbered line is row
    // 8.
    if (std::isdigit(static_cast<unsigned char>(line[at]))) {
      y = 0;
      for (; at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])); ++at)
        y = 10 * y + (line[at] - '0');
    }
    // Spaces and asterisks are only decoration and do not count towards the row's width.
    std::string cells;
    for (char c : line.substr(at))
      if (c != ' ' && c != '*') cells += c;
    if (y < 1 || y > kBoardSize || cells.size() != static_cast<std::size_t>(kBoardSize)) {
      ADD_FAILURE() << "not a row of the board: \"" << line << "\"";
      return;
    }
    for (Long x = 1; x <= kBoardSize; ++x) {
      const Long code = CodeOf(cells[static_cast<std::size_t>(x - 1)]);
      if (code < 0) {
        ADD_FAILURE() << "no piece is written '" << cells[static_cast<std::size_t>(x - 1)] << "'";
        return;
      }
      s.Ban[x][y] = code;
    }
  }
}

}  // namespace velmora::testing
