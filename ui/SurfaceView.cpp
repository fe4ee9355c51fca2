#include "ui/SurfaceView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/ScaledTips.h"
#include "ui/SurfaceImage.h"

namespace velmora {
namespace {

constexpr int kBorder = 1;
constexpr int kTipCell = 40;
constexpr int kLargestPictureScale = 3;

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

std::function<double(const QWidget&)>& RatioReader() {
  static std::function<double(const QWidget&)> reader;
  return reader;
}

}  // namespace

void SetDeviceRatioReader(std::function<double(const QWidget&)> reader) {
  RatioReader() = std::move(reader);
}

double SurfaceView::DeviceRatio() const {
  return RatioReader() ? RatioReader()(*this) : devicePixelRatioF();
}

SurfaceView::SurfaceView(int innerWidth, int innerHeight, QWidget* parent)
    : QWidget(parent),
      innerWidth_(innerWidth),
      innerHeight_(innerHeight),
      image_(innerWidth, innerHeight, QImage::Format_RGB32) {
  image_.fill(Qt::black);
  SetScale(1.0);
  setMouseTracking(true);  // the board's cursor follows the mouse without a button
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);  // the keys play on the board and the stock
}

void SurfaceView::Show(const Surface& surface) {
  image_ = ImageOf(surface);
  update();
}

void SurfaceView::ShowSharp(const Surface& surface) {
  sharp_ = ImageOf(surface);
  update();
}

void SurfaceView::SetScale(double scale) {
  scale_ = scale;
  const int border = Border();
  setFixedSize(static_cast<int>(std::lround(innerWidth_ * scale_)) + 2 * border,
               static_cast<int>(std::lround(innerHeight_ * scale_)) + 2 * border);
  update();
}

int SurfaceView::Border() const {
  return std::max(kBorder, static_cast<int>(std::lround(kBorder * scale_)));
}

int SurfaceView::PictureScale() const {
  const double needed = scale_ * DeviceRatio();
  return std::clamp(static_cast<int>(std::ceil(needed - 1e-6)), 1, kLargestPictureScale);
}

QPoint SurfaceView::GlobalOf(int x, int y) const {
  return mapToGlobal(QPoint(Border() + static_cast<int>(std::lround(x * scale_)),
                            Border() + static_cast<int>(std::lround(y * scale_))));
}

// The picture is drawn from the one of the scale the screen needs, resized
// only to the inner area's device pixels: smoothly when it is made smaller
// (150 % from the picture drawn at twice the size), by whole pixels when a
// view beyond the largest drawn scale enlarges it.
const QImage& SurfaceView::Shown() {
  const QImage& source =
      !sharp_.isNull() && sharp_.devicePixelRatio() == PictureScale() ? sharp_ : image_;
  const double device = scale_ * DeviceRatio();
  const QSize size(static_cast<int>(std::lround(innerWidth_ * device)),
                   static_cast<int>(std::lround(innerHeight_ * device)));
  if (shown_.isNull() || shownFrom_ != source.cacheKey() || shown_.size() != size) {
    const bool smaller = size.width() < source.width();
    shown_ = source.size() == size
                 ? source
                 : source.scaled(size, Qt::IgnoreAspectRatio,
                                 smaller ? Qt::SmoothTransformation : Qt::FastTransformation);
    shown_.setDevicePixelRatio(DeviceRatio());
    shownFrom_ = source.cacheKey();
  }
  return shown_;
}

void SurfaceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Pixel art: never blurred by the painter.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The border shows where the keys go.
  painter.fillRect(rect(), hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::black));
  const int border = Border();
  const QRect inner(border, border, width() - 2 * border, height() - 2 * border);
  painter.fillRect(inner, Qt::black);
  if (scale_ == 1.0 && DeviceRatio() == 1.0)
    painter.drawImage(QRect(border, border, image_.width(), image_.height()), image_);
  else painter.drawImage(QPointF(border, border), Shown());
  if (overlay_) {
    painter.translate(border, border);
    painter.scale(scale_, scale_);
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
  int x = 0, y = 0;
  if (!Inner(event->pos(), x, y)) return false;
  const QString text = onTip_(x, y);
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();  // no tip here
    return true;
  }
  const QPoint corner = GlobalOf((x / kTipCell) * kTipCell, (y / kTipCell) * kTipCell);
  const int side = static_cast<int>(std::lround(kTipCell * scale_));
  const QRect cell(mapFromGlobal(corner), QSize(side, side));
  ShowScaledTip(event->globalPos(), text, this, cell);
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

bool SurfaceView::Inner(const QPointF& p, int& x, int& y) const {
  // A widget pixel stands for the logical pixel under it.
  x = static_cast<int>(std::floor((p.x() - Border()) / scale_));
  y = static_cast<int>(std::floor((p.y() - Border()) / scale_));
  // Only the inner area reports, also while the mouse is held and dragged
  // outside: the handlers turn pixels into cells and must not leave the board.
  return x >= 0 && y >= 0 && x < innerWidth_ && y < innerHeight_;
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
  int x = 0, y = 0;
  if (!onDown_ || !Inner(event->position(), x, y)) return;
  onDown_(ButtonCode(event->button()), ShiftCode(event->modifiers()), x, y);
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
  int x = 0, y = 0;
  if (!onMove_ || !Inner(event->position(), x, y)) return;
  onMove_(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), x, y);
}

}  // namespace velmora
