#include "ui/CoordinateFrame.h"

#include <QPainter>

#include "game/Rules.h"

namespace velmora {

CoordinateFrame::CoordinateFrame(QWidget* client, const QWidget* board, QWidget* parent)
    : QWidget(parent), client_(client), board_(board) {
  client_->setParent(this);
  QFont small = font();
  small.setPixelSize(10);
  setFont(small);
  Fit();
}

void CoordinateFrame::ShowCoordinates(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  Fit();
  update();
}

void CoordinateFrame::Fit() {
  client_->move(Margin(), Margin());
  setFixedSize(client_->size() + QSize(Margin(), Margin()));
}

QPoint CoordinateFrame::CellsOrigin() const {
  // The board's cells lie inside its border.
  const QPoint board = board_->mapTo(this, QPoint(0, 0));
  return board +
         QPoint((board_->width() - kBoardPixels) / 2, (board_->height() - kBoardPixels) / 2);
}

QRect CoordinateFrame::ColumnLabel(int x) const {
  const QPoint o = CellsOrigin();
  return {o.x() + (x - 1) * kCell, 0, kCell, kCoordinateMargin};
}

QRect CoordinateFrame::RowLabel(int y) const {
  const QPoint o = CellsOrigin();
  return {0, o.y() + (y - 1) * kCell, kCoordinateMargin, kCell};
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
