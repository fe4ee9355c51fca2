#include "game/Startup.h"

namespace velmora {

bool ReadDataFile(GameState& s, const std::vector<std::string>& lines, std::string& why) {
  (void)s; (void)lines; (void)why;
  return true;
}

bool FormLoad(GameState& s, Platform& p) {
  (void)p;
  s.PlaceMode = True;
  s.PlayerTurn = True;
  s.ComTurn = False;
  s.OkiKomaLast = 30;
  return true;
}

}  // namespace velmora
