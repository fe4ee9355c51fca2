#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/CommandLine.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"

int main(int argc, char** argv) {
  // --help and --version answer on the terminal and open no window, so they
  // work without a display.
  if (const auto action =
          velmora::CommandLineActionOf(std::vector<std::string>(argv + 1, argv + argc))) {
    QCoreApplication terminal(argc, argv);
    velmora::QtPlatform settings;
    const velmora::Translations translations = velmora::InstallTranslations(
        velmora::LoadLanguageChoice(settings), QLocale(), velmora::GameDataFolders());
    const std::string text = velmora::CommandLineText(*action);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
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
