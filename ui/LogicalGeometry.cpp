/*
 * Keeps each placed widget's unscaled box as a property on the widget, and the scale as one on its
 * window. Every change of scale starts from that box, so rounding errors never add up.
 */
#include "ui/LogicalGeometry.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace velmora {
namespace {

constexpr const char* kScaleProperty = "velmoraViewScale";
constexpr const char* kBoxProperty = "velmoraLogicalGeometry";

}  // namespace

// A widget without a parent is its own window, so it must be in its final window before it is
// placed.
double ViewScaleOf(const QWidget* widget) {
  const QVariant scale = widget->window()->property(kScaleProperty);
  return scale.isValid() ? scale.toDouble() : 1.0;
}

int Scaled(int logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

QRect Scaled(const QRect& logical, double scale) {
  // Edges, not sizes, are rounded, so that neighbours stay neighbours.
  const int left = Scaled(logical.left(), scale), top = Scaled(logical.top(), scale);
  // At 1.5, a box at 1 of width 1 spans 2 to 3, and its neighbour at 2 starts at 3.
  return QRect(left, top, Scaled(logical.left() + logical.width(), scale) - left,
               Scaled(logical.top() + logical.height(), scale) - top);
}

void PlaceLogical(QWidget* widget, const QRect& logical) {
  widget->setProperty(kBoxProperty, logical);
  widget->setGeometry(Scaled(logical, ViewScaleOf(widget)));
}

QRect LogicalGeometry(const QWidget* widget) {
  const QVariant box = widget->property(kBoxProperty);
  return box.isValid() ? box.toRect() : widget->geometry();
}

void SetViewScale(QWidget* window, double scale) {
  window->setProperty(kScaleProperty, scale);
  for (QWidget* child : window->findChildren<QWidget*>())
    if (const QVariant box = child->property(kBoxProperty); box.isValid())
      child->setGeometry(Scaled(box.toRect(), scale));
}

}  // namespace velmora
