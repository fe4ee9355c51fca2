#include <QApplication>

#include "ui/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmora::MainWindow window;
  if (!window.Start()) return 1;
  window.show();
  return QApplication::exec();
}
