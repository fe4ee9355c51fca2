#include "ui/ScreenWatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velmora {

ScreenWatch::ScreenWatch(QWidget* window, std::function<void()> changed)
    : QObject(window), window_(window), changed_(std::move(changed)) {
  window_->installEventFilter(this);
  Attach();
}

// The window's handle is made when it is first shown; its screen is
// followed from then.
void ScreenWatch::Attach() {
  QWindow* handle = window_->windowHandle();
  if (!handle || onScreen_) return;
  onScreen_ = connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
    Follow(screen);
    Changed();
  });
  Follow(handle->screen());
}

// The same screen may change its ratio (its scale set again by the desktop),
// or its free area, which a fitted window fills.
void ScreenWatch::Follow(QScreen* screen) {
  disconnect(onDots_);
  disconnect(onArea_);
  if (!screen) return;
  onDots_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenWatch::Changed);
  onArea_ = connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::Changed);
}

bool ScreenWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  if (event->type() == QEvent::Show) Attach();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) Changed();
#endif
  return false;
}

// Queued: the screen's ratio reaches the window's widgets after its signals.
void ScreenWatch::Changed() {
  QMetaObject::invokeMethod(
      this, [this] { changed_(); }, Qt::QueuedConnection);
}

}  // namespace velmora
