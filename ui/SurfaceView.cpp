#include "ui/SurfaceView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>
#include <cstring>

namespace velmora {
namespace {

constexpr int kBorder = 1;
constexpr int kTipCell = 40;

int ButtonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

int ShiftCode(Qt::KeyboardModifiers m) {
  int code = 0;
  if (m & Qt::ShiftModifier) code |= 1;
  if (m & Qt::ControlModifier) code |= 2;
  if (m & Qt::AltModifier) code |= 4;
  return code;
}

}  // namespace

SurfaceView::SurfaceView(int innerWidth, int innerHeight, QWidget* parent)
    : QWidget(parent),
      innerWidth_(innerWidth),
      innerHeight_(innerHeight),
      image_(innerWidth, innerHeight, QImage::Format_RGB32) {
  image_.fill(Qt::black);
  setFixedSize(innerWidth + 2 * kBorder, innerHeight + 2 * kBorder);
  setMouseTracking(true);  // the board's cursor follows the mouse without a button
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);  // the keys play on the board and the stock
}

void SurfaceView::Show(const Surface& surface) {
  if (surface.Width() != image_.width() || surface.Height() != image_.height())
    image_ = QImage(surface.Width(), surface.Height(), QImage::Format_RGB32);
  const auto& pixels = surface.Pixels();
  for (int y = 0; y < surface.Height(); ++y)
    std::memcpy(image_.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * surface.Width(),
                static_cast<std::size_t>(surface.Width()) * sizeof(Rgb));
  update();
}

void SurfaceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Pixel art: a high-DPI screen enlarges it by whole pixels, never blurred.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // The border shows where the keys go.
  painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::black));
  painter.drawRect(0, 0, width() - 1, height() - 1);
  painter.fillRect(kBorder, kBorder, innerWidth_, innerHeight_, Qt::black);
  painter.drawImage(QRect(kBorder, kBorder, image_.width(), image_.height()), image_);
  if (overlay_) {
    painter.translate(kBorder, kBorder);
    overlay_(painter);
  }
}

bool SurfaceView::event(QEvent* event) {
  // Tab too comes here first, before Qt moves the focus on with it.
  if (event->type() == QEvent::KeyPress && onKey_) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (onKey_(key->key())) {
      key->accept();
      return true;
    }
  }
  if (event->type() == QEvent::ToolTip && onTip_ && ShowTip(static_cast<QHelpEvent*>(event)))
    return true;
  return QWidget::event(event);
}

bool SurfaceView::ShowTip(QHelpEvent* event) {
  const int x = event->pos().x() - kBorder, y = event->pos().y() - kBorder;
  if (x < 0 || y < 0 || x >= innerWidth_ || y >= innerHeight_) return false;
  const QString text = onTip_(x, y);
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();  // no tip here
    return true;
  }
  const QRect cell((x / kTipCell) * kTipCell + kBorder, (y / kTipCell) * kTipCell + kBorder,
                   kTipCell, kTipCell);
  QToolTip::showText(event->globalPos(), text, this, cell);
  event->accept();
  return true;
}

void SurfaceView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void SurfaceView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

bool SurfaceView::Inner(const QMouseEvent* event, int& x, int& y) const {
  const QPointF p = event->position();
  x = static_cast<int>(std::floor(p.x())) - kBorder;
  y = static_cast<int>(std::floor(p.y())) - kBorder;
  // Only the inner area reports, also while the mouse is held and dragged
  // outside: the handlers turn pixels into cells and must not leave the board.
  return x >= 0 && y >= 0 && x < innerWidth_ && y < innerHeight_;
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
  int x = 0, y = 0;
  if (!onDown_ || !Inner(event, x, y)) return;
  onDown_(ButtonCode(event->button()), ShiftCode(event->modifiers()), x, y);
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
  int x = 0, y = 0;
  if (!onMove_ || !Inner(event, x, y)) return;
  onMove_(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), x, y);
}

}  // namespace velmora
