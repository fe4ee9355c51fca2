#include "ui/ResultTable.h"

#include <vector>

namespace velmora {
namespace {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty()) out.back() += c;
    else out.emplace_back(1, c);
  }
  return out;
}

}  // namespace

ResultTable BuildResultTable(const GameState& s, std::int32_t currentKoma) {
  ResultTable table;
  table[0].text = s.WLTitle;
  const std::vector<std::string> title = Characters(s.WLTitle);
  if (title.size() >= static_cast<std::size_t>(kLastType)) {
    const std::size_t first = title.size() - kLastType;
    for (std::size_t k = 0; k < first; ++k) table[0].head += title[k];
    for (std::size_t j = 0; j < static_cast<std::size_t>(kLastType); ++j)
      table[0].cells[j] = title[first + j];
  } else {
    table[0].head = s.WLTitle;
  }
  for (int i = 1; i <= kLastType; ++i) {
    ResultTableLine& line = table[i];
    line.head = s.KomaName[i];
    line.text = line.head;
    for (int j = 1; j <= kLastType; ++j) {
      // The data file promises codes 0..4; a code beyond the symbols shows
      // nothing rather than reading past them.
      const int code = s.Kekka[i][j];
      if (code >= 0 && code < static_cast<int>(s.KekkaMark.size())) {
        line.cells[static_cast<std::size_t>(j - 1)] = s.KekkaMark[code];
        line.text += s.KekkaMark[code];
      }
    }
    line.red = i == currentKoma;
  }
  return table;
}

}  // namespace velmora
