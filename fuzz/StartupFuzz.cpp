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
#include "game/Settings.h"
#include "game/Startup.h"
#include "platform/HeadlessPlatform.h"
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
  if (s.PlaceMode != True || s.PlayerTurn != True || s.ComTurn != False || s.OkiKomaLast != 30)
    Fault("start-up did not leave placement mode");
  long fleet = 0;
  for (int t = 1; t <= 14; ++t) {
    if (s.KomaCount[t] < 0 || s.KomaCount[t] > 9) Fault("a count is no digit");
    fleet += s.KomaCount[t];
  }
  if (fleet > 30) Fault("a fleet above 30 pieces was accepted");
  if (s.FillPos != fleet) Fault("the stock was not filled with the whole fleet");
  std::size_t i = 0;
  for (int t = 1; t <= 14; ++t)
    for (long k = 0; k < s.KomaCount[t]; ++k, ++i)
      if (s.OkiKomaInit[i] != t || s.OkiKomaList[i] != t) Fault("the stock is not in type order");
  for (; i < s.OkiKomaInit.size(); ++i)
    if (s.OkiKomaInit[i] != 0 || s.OkiKomaList[i] != 0)
      Fault("the stock holds more than the fleet");
  for (int t = 0; t < 16; ++t) {
    if (s.KomaMove[t] < 0 || s.KomaMove[t] > 9) Fault("a range is no digit");
    for (int d = 0; d < 16; ++d)
      if (s.Kekka[t][d] < 0 || s.Kekka[t][d] > 9) Fault("a result code is no digit");
  }
}

// Only board codes on the sea, nothing on the border, and no more pieces of
// a type than the fleet has on either side.
void CheckBoard(const GameState& s) {
  std::array<long, 16> player{}, com{};
  for (int x = 0; x <= 12; ++x)
    for (int y = 0; y <= 12; ++y) {
      const Long c = s.Ban[x][y];
      if (x == 0 || y == 0 || x == 12 || y == 12) {
        // (0, 0) and (0, 1) are the scratch cells of trial battles.
        if (c != 0 && !(x == 0 && y <= 1)) Fault("a border cell holds a piece");
        continue;
      }
      if (c >= 1 && c <= 14)
        ++player[c];
      else if (c >= 17 && c <= 30)
        ++com[c - 16];
      else if (c != 0)
        Fault("a sea cell holds no board code");
    }
  for (int t = 1; t <= 14; ++t)
    if (player[t] > s.KomaCount[t] || com[t] > s.KomaCount[t])
      Fault("more pieces of a type than the fleet has");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const velmora::fuzz::TempFile file("velmora-startup-fuzz");
  if (!file.Write(data, size)) return 0;

  GameState s;
  StartPlatform p;
  p.settings[kSettings[3].key] = file.Path();
  if (!FormLoad(s, p)) Fault("the shipped files did not start after a reset");
  if (p.boxesShown == 0) {
    if (s.DataPath != file.Path() || p.settings.size() != 1)
      Fault("a start without a box changed the settings");
  } else {
    // Refused: one box, the settings forgotten, and the shipped data in use.
    if (p.boxesShown != 1 || !StartsWith(p.lastBoxText, "起動中にエラーが発生しました。"))
      Fault("a refused data file did not give the one start-up error box");
    if (!p.settings.empty() || s.DataPath != kSettings[3].fallback)
      Fault("a refused data file left settings behind");
  }
  CheckStarted(s);

  // The fleet at random on the player's rows, and one turn of the computer,
  // which moves first. A start the game refuses changes nothing.
  MenuFile_Click(s, p, kMenuFileRandom);
  CheckBoard(s);
  MenuConn_Click(s, p, kMenuConnSecond);
  CheckBoard(s);
  if (s.ComTurn == True) {
    tmrMain_Timer(s, p);
    for (int tick = 0; tick < 200 && s.ThinkTimerOn; ++tick) tmrThink_Timer(s, p);
    CheckBoard(s);
  }
  return 0;
}
