#pragma once
// The window's client area, with the board's coordinates around it when the
// player wants them: the columns 1 to 11 above the board and the rows 1 to
// 11 at its left, numbered as the log names a cell (column, row), from the
// top left. The numbers stand in a margin of their own, never over a cell;
// the client area keeps its size and every widget its place inside it.
#include <QWidget>

namespace velmora {

// The margin above and at the left of the client area while the coordinates
// show: the one offset of the client area in the window.
constexpr int kCoordinateMargin = 16;

class CoordinateFrame : public QWidget {
  Q_OBJECT
 public:
  // Holds `client`; the numbers follow the cells of `board`, a child of it.
  CoordinateFrame(QWidget* client, const QWidget* board, QWidget* parent = nullptr);

  void ShowCoordinates(bool shown);
  // Takes the client area's size and the view scale again, after either
  // has changed, and puts it below and right of the margin.
  void Fit();
  bool CoordinatesShown() const { return shown_; }
  // What the frame adds to the client area's width and height, in pixels
  // at the window's view scale.
  int Margin() const;

  // Where the number of column x (or row y) is drawn, in the frame's pixels.
  QRect ColumnLabel(int x) const;
  QRect RowLabel(int y) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint CellsOrigin() const;  // the top left of cell (1, 1)

  QWidget* client_;
  const QWidget* board_;
  bool shown_ = false;
};

}  // namespace velmora
