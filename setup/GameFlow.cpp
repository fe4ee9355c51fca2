#include "setup/GameFlow.h"

namespace velmora {

void tmrMain_Timer(GameState& s, Platform& p) {
  if (!s.ComTurn) p.WriteBan();
  p.SetThinkTimerEnabled(s.ComTurn != 0);
}
void BanFR_MouseMove(GameState&, Platform&, int, int, int, int) {}
void BanFR_MouseDown(GameState&, Platform& p, int, int, int, int) { p.WriteBan(); }
void MenuConn_Click(GameState&, Platform&, int) {}

}  // namespace velmora
