#include "ui/ConfigDialog.h"

namespace velmora {

void ShowConfigDialog(GameState& s, Platform& p, QWidget* parent) {
  // Filled in by the file settings dialog.
  (void)s;
  (void)p;
  (void)parent;
}

}  // namespace velmora
