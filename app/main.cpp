#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/QtTranslation.h"

int main(int argc, char** argv) {
  // --help and --version answer on the terminal and open no window, so they
  // work without a display.
  if (const auto action =
          velmora::CommandLineActionOf(std::vector<std::string>(argv + 1, argv + argc))) {
    QCoreApplication terminal(argc, argv);
    const std::string text = velmora::CommandLineText(*action);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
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
