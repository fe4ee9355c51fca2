#pragma once
// The main window's tips at its view scale, the tips of every other window
// at the size they always had: the tip's font is set on the tip shown, not
// for the whole program.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace velmora {

// QToolTip::showText, the tip written at the view scale of `widget`'s window.
void ShowScaledTip(const QPoint& global, const QString& text, QWidget* widget, const QRect& rect);

// The tips of `window`'s own widgets (set with setToolTip) shown so.
void ScaleTipsOf(QWidget* window);

// A font at a view scale: made larger, not its pixels.
QFont ScaledFont(const QFont& base, double scale);

}  // namespace velmora
