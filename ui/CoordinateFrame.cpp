/*
 * Wraps the client widget and paints row and column numbers beside the board. Fit places the
 * client and fixes the frame's size, so it must run again after the shown flag, client size or
 * view scale changes. Painting asks CellsOrigin for the board's current position, so the numbers
 * follow it.
 */
#include "ui/CoordinateFrame.h"

#include <QPainter>

#include "game/Rules.h"
#include "ui/LogicalGeometry.h"

namespace velmora {
namespace {

constexpr int kNumberPixels = 10;  // the numbers' height at 100 %

}  // namespace

CoordinateFrame::CoordinateFrame(QWidget* client, const QWidget* board, QWidget* parent)
    : QWidget(parent), client_(client), board_(board) {
  // Reparenting makes the frame an ancestor of the board, which mapTo in CellsOrigin requires.
  client_->setParent(this);
  Fit();
}

int CoordinateFrame::Margin() const {
  return shown_ ? Scaled(kCoordinateMargin, ViewScaleOf(this)) : 0;
}

void CoordinateFrame::ShowCoordinates(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  Fit();
  update();
}

void CoordinateFrame::Fit() {
  QFont small = font();
  small.setPixelSize(Scaled(kNumberPixels, ViewScaleOf(this)));
  setFont(small);
  client_->move(Margin(), Margin());
  // The margin counts once per axis: a 400 by 300 client with margin 16 gives 416 by 316.
  setFixedSize(client_->size() + QSize(Margin(), Margin()));
}

QPoint CoordinateFrame::CellsOrigin() const {
  // The board's cells lie inside its border.
  const QPoint board = board_->mapTo(this, QPoint(0, 0));
  const int cells = Scaled(kBoardPixels, ViewScaleOf(this));
  return board + QPoint((board_->width() - cells) / 2, (board_->height() - cells) / 2);
}

QRect CoordinateFrame::ColumnLabel(int x) const {
  const QPoint o = CellsOrigin();
  const double scale = ViewScaleOf(this);
  // Scaling both edges, not a repeated cell width, makes neighbouring labels meet and keeps
  // rounding from adding up.
  const int left = Scaled((x - 1) * kCell, scale), right = Scaled(x * kCell, scale);
  return {o.x() + left, 0, right - left, Scaled(kCoordinateMargin, scale)};
}

QRect CoordinateFrame::RowLabel(int y) const {
  const QPoint o = CellsOrigin();
  const double scale = ViewScaleOf(this);
  const int top = Scaled((y - 1) * kCell, scale), bottom = Scaled(y * kCell, scale);
  return {0, o.y() + top, Scaled(kCoordinateMargin, scale), bottom - top};
}

void CoordinateFrame::paintEvent(QPaintEvent*) {
  if (!shown_) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  for (int n = 1; n <= kBoardSize; ++n) {
    painter.drawText(ColumnLabel(n), Qt::AlignCenter, QString::number(n));
    painter.drawText(RowLabel(n), Qt::AlignCenter, QString::number(n));
  }
}

}  // namespace velmora
