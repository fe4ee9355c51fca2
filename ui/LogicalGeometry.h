#pragma once
// The main window's widgets keep their places in logical pixels, the
// game's own; the window's view scale turns them into pixels here, and
// nowhere else, when they are placed and whenever the scale changes.
#include <QRect>

class QWidget;

namespace velmora {

// The view scale of the window `widget` is in (1 unless it was set).
double ViewScaleOf(const QWidget* widget);
// A logical length, point or box at a view scale, in pixels.
int Scaled(int logical, double scale);
QRect Scaled(const QRect& logical, double scale);

// Puts `widget` at `logical`, scaled by its window's view scale, and keeps
// the logical box for the next change of scale.
void PlaceLogical(QWidget* widget, const QRect& logical);
// The logical box it was placed at; its geometry when it never was.
QRect LogicalGeometry(const QWidget* widget);

// Sets the window's view scale and places every widget in it that has a
// logical box again.
void SetViewScale(QWidget* window, double scale);

}  // namespace velmora
