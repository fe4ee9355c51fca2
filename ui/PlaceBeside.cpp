#include "ui/PlaceBeside.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace velmora {
namespace {

constexpr int kGap = 8;

int Clamp(int at, int low, int high) { return std::max(low, std::min(at, high)); }

// Shows the side window in its place once: before the first show event the
// window has its size but has not yet appeared.
class FirstShow : public QObject {
 public:
  explicit FirstShow(QWidget* side) : QObject(side) { side->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* side = static_cast<QWidget*>(watched);
      // The layout's size first, which it would otherwise take only later.
      if (QLayout* layout = side->layout()) layout->activate();
      if (side->parentWidget()) PlaceBeside(side, side->parentWidget()->window());
      side->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

QPoint PlaceBesideIn(const QRect& main, const QSize& side, const QRect& available) {
  const int right = main.right() + 1 + kGap, left = main.left() - kGap - side.width();
  int x = right;
  if (right + side.width() > available.right() + 1) {
    x = left >= available.left()
            ? left
            : Clamp(right, available.left(), available.right() + 1 - side.width());
  }
  // A window wider or taller than the area keeps its top left inside.
  x = std::max(x, available.left());
  const int y = std::max(Clamp(main.top(), available.top(), available.bottom() + 1 - side.height()),
                         available.top());
  return {x, y};
}

void PlaceBeside(QWidget* side, const QWidget* main) {
  const QScreen* screen = main->screen();
  if (!screen) return;
  // A window not yet shown has no frame: it is taken to get the main
  // window's.
  const QRect mainFrame = main->frameGeometry();
  const QSize frame = mainFrame.size() - main->geometry().size();
  const QSize sideFrame = side->isVisible() ? side->frameGeometry().size() : side->size() + frame;
  side->move(PlaceBesideIn(mainFrame, sideFrame, screen->availableGeometry()));
}

void PlaceBesideOwnerWhenFirstShown(QWidget* side) { new FirstShow(side); }

}  // namespace velmora
