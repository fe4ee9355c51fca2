#pragma once
// The turn clock, the board's mouse and the game menu.
#include "game/GameState.h"
#include "platform/Platform.h"

namespace velmora {

void tmrMain_Timer(GameState& s, Platform& p);
void BanFR_MouseMove(GameState& s, Platform& p, int button, int shift, int x, int y);
void BanFR_MouseDown(GameState& s, Platform& p, int button, int shift, int x, int y);
void MenuConn_Click(GameState& s, Platform& p, int index);

}  // namespace velmora
