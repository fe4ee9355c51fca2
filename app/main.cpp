#include <QApplication>

#include "ui/MainWindow.h"

int main(int argc, char** argv) {
  // The board is pixel art: on a high-DPI screen enlarge it by whole pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  velmora::MainWindow window;
  if (!window.Start()) return 1;
  window.show();
  return QApplication::exec();
}
