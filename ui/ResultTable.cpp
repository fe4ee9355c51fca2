#include "ui/ResultTable.h"

namespace velmora {

ResultTable BuildResultTable(const GameState& s, std::int32_t currentKoma) {
  ResultTable table;
  table[0].text = s.WLTitle;
  for (int i = 1; i <= kLastType; ++i) {
    std::string line = s.KomaName[i];
    for (int j = 1; j <= kLastType; ++j) {
      // The data file promises codes 0..4; a code beyond the symbols shows
      // nothing rather than reading past them.
      const int code = s.Kekka[i][j];
      if (code >= 0 && code < static_cast<int>(s.KekkaMark.size())) line += s.KekkaMark[code];
    }
    table[i].text = std::move(line);
    table[i].red = i == currentKoma;
  }
  return table;
}

}  // namespace velmora
