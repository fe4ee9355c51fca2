// Starts the game the way the window does, with arbitrary bytes as the piece
// data file on disk named in the settings: the real file reading, the
// start-up error handling and the restart with the defaults. A fleet the
// start accepts is then set up at random and played for one turn of the
// computer player, so that odd result tables and ranges reach the game.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "computer/Think.h"
#include "fuzz/TempFile.h"
#include "game/CheckBoard.h"
#include "game/HeadlessPlatform.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "setup/GameFlow.h"
#include "setup/PlacementMenu.h"

namespace {

using namespace velmora;

// Files are read as the game reads them; the settings live in a table, and
// the game's own files are the shipped ones, so the defaults always start.
class StartPlatform : public HeadlessPlatform {
 public:
  std::map<std::string, std::string> settings;

  std::string GetSetting(const std::string&, const std::string&, const std::string& key,
                         const std::string& def) override {
    auto it = settings.find(key);
    return it == settings.end() ? def : it->second;
  }
  void DeleteSetting(const std::string&, const std::string&, const std::string& key) override {
    settings.erase(key);
  }
  std::vector<std::string> DataFolders() const override { return {VELMORA_SOURCE_DIR "/assets"}; }
};

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "start-up fuzz: %s\n", what);
  std::abort();
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The tables and the stock agree with the counts, every field is one digit,
// and the fleet is one the game supports.
void CheckStarted(const GameState& s) {
  if (s.PlaceMode != True || s.PlayerTurn != True || s.ComTurn != False ||
      s.OkiKomaLast != kStockLastSlot)
    Fault("start-up did not leave placement mode");
  long fleet = 0;
  for (int t = 1; t <= kLastType; ++t) {
    if (s.KomaCount[t] < 0 || s.KomaCount[t] > 9) Fault("a count is no digit");
    fleet += s.KomaCount[t];
  }
  if (fleet > kMaxFleet) Fault("a fleet above 30 pieces was accepted");
  if (s.FillPos != fleet) Fault("the stock was not filled with the whole fleet");
  std::size_t i = 0;
  for (int t = 1; t <= kLastType; ++t)
    for (long k = 0; k < s.KomaCount[t]; ++k, ++i)
      if (s.OkiKomaInit[i] != t || s.OkiKomaList[i] != t) Fault("the stock is not in type order");
  for (; i < s.OkiKomaInit.size(); ++i)
    if (s.OkiKomaInit[i] != 0 || s.OkiKomaList[i] != 0)
      Fault("the stock holds more than the fleet");
  for (int t = 0; t < 16; ++t) {
    if (s.KomaMove[t] < 0 || s.KomaMove[t] > 9) Fault("a range is no digit");
    for (int d = 0; d < 16; ++d)
      if (s.Kekka[t][d] < 0 || s.Kekka[t][d] > kLastResultCode) Fault("a result code is no digit");
  }
}

// The board is sound (game/CheckBoard.h).
void CheckSound(const GameState& s) {
  const std::string fault = CheckBoard(s);
  if (!fault.empty()) Fault(fault.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const velmora::fuzz::TempFile file("velmora-startup-fuzz");
  if (!file.Write(data, size)) return 0;

  GameState s;
  StartPlatform p;
  p.settings[kSettings[kDataFileSetting].key] = file.Path();
  if (!FormLoad(s, p)) Fault("the shipped files did not start after a reset");
  if (p.boxesShown == 0) {
    if (s.DataPath != file.Path() || p.settings.size() != 1)
      Fault("a start without a box changed the settings");
  } else {
    // Refused: one box, the settings forgotten, and the shipped data in use.
    if (p.boxesShown != 1 || !StartsWith(p.lastBoxText, "起動中にエラーが発生しました。"))
      Fault("a refused data file did not give the one start-up error box");
    if (!p.settings.empty() || s.DataPath != kSettings[kDataFileSetting].fallback)
      Fault("a refused data file left settings behind");
  }
  CheckStarted(s);

  // The fleet at random on the player's rows, and one turn of the computer,
  // which moves first. A start the game refuses changes nothing.
  MenuFile_Click(s, p, kMenuFileRandom);
  CheckSound(s);
  MenuConn_Click(s, p, kMenuConnSecond);
  CheckSound(s);
  if (s.ComTurn == True) {
    tmrMain_Timer(s, p);
    for (int tick = 0; tick < 200 && s.ThinkTimerOn; ++tick) tmrThink_Timer(s, p);
    CheckSound(s);
  }
  return 0;
}
