#pragma once
#include <QMainWindow>

namespace velmora {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();
  bool Start();
};

}  // namespace velmora
