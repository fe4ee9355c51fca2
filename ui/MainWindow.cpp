#include "ui/MainWindow.h"

namespace velmora {

MainWindow::MainWindow() { setWindowTitle(QStringLiteral("Velmora：Player vs Computer")); }
bool MainWindow::Start() { return true; }

}  // namespace velmora
