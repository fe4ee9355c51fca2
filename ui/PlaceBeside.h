#pragma once
// Where a side window (成績, the replay, 勝敗表, the final position, the
// help) opens: beside the main window, never off the screen.
#include <QRect>
#include <QWidget>

namespace velmora {

// Moves `side` to the right of `main` when it fits the screen's available
// area there, else to its left, else as near the right as the area allows,
// its top level with the main window's and clamped inside too.
void PlaceBeside(QWidget* side, const QWidget* main);

// The same place, worked out from frames alone: `main` and `side` are the
// outer frames of the two windows, `available` the screen's free area.
// Returns the side window's frame's top left.
QPoint PlaceBesideIn(const QRect& main, const QSize& side, const QRect& available);

// Places `side` beside its owner the first time it is shown; later it stays
// where the player left it.
void PlaceBesideOwnerWhenFirstShown(QWidget* side);

}  // namespace velmora
