#pragma once
// The file settings dialog frmConfig ("設定").
#include "game/GameState.h"
#include "platform/Platform.h"

class QWidget;

namespace velmora {

// Shows the dialog modally and returns when the player has closed it.
void ShowConfigDialog(GameState& s, Platform& p, QWidget* parent);

}  // namespace velmora
