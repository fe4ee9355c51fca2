/*
 * Gives both scroll bars of an area one shared proxy style that scales only their extent, then
 * makes the area lay itself out again.
 */
#include "ui/ScaledScrollBars.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QScrollBar>

#include "ui/LogicalGeometry.h"

namespace velmora {
namespace {

// The program's style, its scroll bars' width times the scale.
class ScaledBarStyle : public QProxyStyle {
 public:
  explicit ScaledBarStyle(double scale) : scale_(scale) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int width = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_ScrollBarExtent ? Scaled(width, scale_) : width;
  }

 private:
  double scale_;
};

}  // namespace

void ScaleScrollBars(QAbstractScrollArea* area, double scale) {
  auto* style = new ScaledBarStyle(scale);
  // setStyle takes no ownership, so the area owns the style.
  style->setParent(area);
  for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
    QStyle* old = bar->style();
    bar->setStyle(style);
    // Only a style from an earlier call has the area as parent, which spares the program's own.
    // Deletion waits because the other bar may still use it.
    if (old->parent() == area) old->deleteLater();
  }
  QEvent relayout(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(area, &relayout);
}

}  // namespace velmora
