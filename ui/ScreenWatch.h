#pragma once
// A window told when what it is drawn for changes under it: moved to
// another screen, or its screen's pixels to each logical one changed. The
// board is then drawn again at the new scale, and a window fitted to its
// screen fitted again.
#include <QMetaObject>
#include <QObject>
#include <functional>

class QScreen;
class QWidget;

namespace velmora {

class ScreenWatch : public QObject {
 public:
  // `changed` runs after the change, from the event loop, never inside it.
  ScreenWatch(QWidget* window, std::function<void()> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Attach();
  void Follow(QScreen* screen);
  void Changed();

  QWidget* window_;
  std::function<void()> changed_;
  QMetaObject::Connection onScreen_;
  QMetaObject::Connection onDots_;
  QMetaObject::Connection onArea_;
};

}  // namespace velmora
