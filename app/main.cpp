#include <QApplication>
#include <QLocale>

#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"

int main(int argc, char** argv) {
  // The board is pixel art: on a high-DPI screen enlarge it by whole pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  // The game's texts, Qt's buttons and its file dialogs in the language the
  // player chose (by default the locale's), before any window is built.
  velmora::QtPlatform settings;
  const velmora::Translations translations = velmora::InstallTranslations(
      velmora::LoadLanguageChoice(settings), QLocale(), velmora::GameDataFolders());
  velmora::MainWindow window;
  if (!window.Start()) return 1;
  window.show();
  return QApplication::exec();
}
