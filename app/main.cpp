#include <QApplication>
#include <QLocale>

#include "ui/MainWindow.h"
#include "ui/QtTranslation.h"

int main(int argc, char** argv) {
  // The board is pixel art: on a high-DPI screen enlarge it by whole pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  // Qt's buttons and file dialogs in the player's language, else Japanese.
  const auto qtTexts = velmora::InstallQtTranslation(QLocale());
  velmora::MainWindow window;
  if (!window.Start()) return 1;
  window.show();
  return QApplication::exec();
}
