#include "ui/ScaledTips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "ui/LogicalGeometry.h"

namespace velmora {
namespace {

constexpr const char* kTipLabelName = "qtooltip_label";  // Qt's own tip label

QWidget* ShownTip() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String(kTipLabelName) && top->isVisible()) return top;
  return nullptr;
}

// Tips of one window's widgets (the board's come through ShowScaledTip
// itself); the tips of the others in a tip of their own.
class TipFilter : public QObject {
 public:
  TipFilter(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) {
      // Qt would write another window's tip into this one's larger tip.
      // (QToolTip::hideText would leave it a moment: it goes at once.)
      if (QWidget* shown = ShownTip(); shown && shown->testAttribute(Qt::WA_SetFont)) shown->hide();
      return false;
    }
    if (widget->toolTip().isEmpty()) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    ShowScaledTip(help->globalPos(), widget->toolTip(), widget, QRect());
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

QFont ScaledFont(const QFont& base, double scale) {
  QFont font = base;
  if (base.pointSizeF() > 0) font.setPointSizeF(base.pointSizeF() * scale);
  else font.setPixelSize(Scaled(base.pixelSize(), scale));
  return font;
}

void ShowScaledTip(const QPoint& global, const QString& text, QWidget* widget, const QRect& rect) {
  const double scale = ViewScaleOf(widget);
  // A tip still shown is made afresh, so that it is never one of another
  // window's, nor this one's kept for another.
  if (QWidget* shown = ShownTip(); shown && shown->font() != ScaledFont(QToolTip::font(), scale))
    shown->hide();
  QToolTip::showText(global, text, widget, rect);
  if (scale == 1.0) return;
  if (QWidget* tip = ShownTip()) {
    tip->setFont(ScaledFont(QToolTip::font(), scale));
    tip->resize(tip->sizeHint());
  }
}

void ScaleTipsOf(QWidget* window) { qApp->installEventFilter(new TipFilter(window)); }

}  // namespace velmora
