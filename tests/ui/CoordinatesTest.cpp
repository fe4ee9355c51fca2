// The board's coordinates around it: off, the window is as the game draws
// it; on, a margin above and at the left holds the numbers, each beside the
// cells it names, and a click where they point still picks that cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <cstdlib>
#include <ostream>

#include "game/MenuTable.h"
#include "game/Settings.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/CoordinateFrame.h"
#include "ui/MainWindow.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

constexpr int kMargin = kCoordinateMargin;

QString StoredCoordinatesOption() {
  const QString app = QString::fromUtf8(kSettingsApp);
  QSettings store(testing::SettingsFolder() + '/' + app + '/' + app + QStringLiteral(".ini"),
                  QSettings::IniFormat);
  return store.value(QStringLiteral("View/ShowCoordinates")).toString();
}

TEST(Coordinates, OnTheMarginOnlyAddsToTheWindowAndEveryWidgetKeepsItsPlace) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  QApplication::processEvents();
  EXPECT_FALSE(w.View().coordinates) << "off by default";
  const QSize plain = w.size();
  const QPoint client = w.Client()->mapTo(&w, QPoint());
  EXPECT_EQ(w.centralWidget()->size(), QSize(639, 442));
  {
    testing::ViewOptionOn on(w, "ShowCoordinates");
    EXPECT_EQ(on.Item()->text().toStdString(), "座標を表示");
    QApplication::processEvents();
    EXPECT_EQ(StoredCoordinatesOption(), QStringLiteral("1"));
    EXPECT_EQ(w.size(), plain + QSize(kMargin, kMargin));
    EXPECT_EQ(w.Client()->mapTo(&w, QPoint()), client + QPoint(kMargin, kMargin));
    EXPECT_EQ(w.Client()->size(), QSize(639, 442));
    EXPECT_EQ(w.Board()->geometry(), QRect(0, 0, 442, 442));
    EXPECT_EQ(w.Log()->geometry(), QRect(448, 0, 191, 159));
    EXPECT_EQ(w.Stock()->geometry(), QRect(448, 160, 190, 282));
    EXPECT_EQ(w.Status()->geometry(),
              QRect(0, client.y() + kMargin + 442, 639 + kMargin, kStatusBarHeight));
    // The log column's option narrows the client area; the margin stays.
    w.TriggerMenu(MenuId::Help, kMenuHelpLogColumn);
    EXPECT_EQ(w.width(), 442 + kMargin);
    w.TriggerMenu(MenuId::Help, kMenuHelpLogColumn);
    EXPECT_EQ(w.width(), 639 + kMargin);
    {
      MainWindow next;  // the next start remembers
      ASSERT_TRUE(next.Start());
      EXPECT_TRUE(next.View().coordinates);
      EXPECT_EQ(next.Coordinates()->Margin(), kMargin);
    }
  }
  QApplication::processEvents();
  EXPECT_EQ(StoredCoordinatesOption(), QStringLiteral("0"));
  EXPECT_EQ(w.size(), plain);
  EXPECT_EQ(w.Client()->mapTo(&w, QPoint()), client);
  w.close();
}

// The columns and rows of the pixels of `image` inside `area` that are not
// the background's colour.
QRect InkIn(const QImage& image, const QRect& area, QRgb background) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(Coordinates, EachColumnAndRowIsNumberedBesideItsCellsOutsideTheBoard) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  testing::ViewOptionOn on(w, "ShowCoordinates");
  QApplication::processEvents();
  CoordinateFrame* frame = w.Coordinates();
  const QImage image = frame->grab().toImage();
  const QRgb background = image.pixel(0, 0);  // the corner holds no number
  EXPECT_TRUE(InkIn(image, QRect(0, 0, kMargin, kMargin), background).isEmpty());
  int columnOne = 0, columnEleven = 0, rowOne = 0, rowEleven = 0;
  for (int n = 1; n <= kBoardSize; ++n) {
    SCOPED_TRACE(n);
    // The middle of cell n's column and row, through the board's own pixels.
    const QPoint middle = w.Board()->mapTo(
        frame, QPoint(1 + (n - 1) * kCell + kCell / 2, 1 + (n - 1) * kCell + kCell / 2));
    const QRect column = InkIn(image, QRect(middle.x() - kCell / 2, 0, kCell, kMargin), background);
    const QRect row = InkIn(image, QRect(0, middle.y() - kCell / 2, kMargin, kCell), background);
    ASSERT_FALSE(column.isEmpty());
    ASSERT_FALSE(row.isEmpty());
    EXPECT_LE(std::abs(column.center().x() - middle.x()), 3);
    EXPECT_LE(std::abs(row.center().y() - middle.y()), 3);
    if (n == 1) columnOne = column.width(), rowOne = row.width();
    if (n == kBoardSize) columnEleven = column.width(), rowEleven = row.width();
  }
  // "1" is narrower than "11": the columns count from the left, the rows
  // from the top, as the log names a cell.
  EXPECT_LT(columnOne, columnEleven);
  EXPECT_LT(rowOne, rowEleven);
  // Nothing is drawn over the client area.
  const QRect inside(w.Client()->mapTo(frame, QPoint()), w.Client()->size());
  EXPECT_EQ(inside.topLeft(), QPoint(kMargin, kMargin));
  w.close();
}

struct Cell {
  Long x, y;
};
void PrintTo(const Cell& c, std::ostream* os) { *os << '(' << c.x << ',' << c.y << ')'; }

class CoordinatesClick : public ::testing::TestWithParam<Cell> {};

// Where the numbers of column x and row y point, the window's click picks
// cell (x, y).
TEST_P(CoordinatesClick, AClickWhereTheNumbersPointSelectsThatCell) {
  const Cell c = GetParam();
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  testing::ViewOptionOn on(w, "ShowCoordinates");
  QApplication::processEvents();
  w.State().Ban[c.x][c.y] = kCruiser;  // in placement any own piece may be taken up
  const CoordinateFrame* frame = w.Coordinates();
  const QPoint at = frame->mapTo(
      &w, QPoint(frame->ColumnLabel(c.x).center().x(), frame->RowLabel(c.y).center().y()));
  QWidget* under = w.childAt(at);
  ASSERT_EQ(under, w.Board());
  const QPointF local = under->mapFrom(&w, at);
  QMouseEvent press(QEvent::MouseButtonPress, local, under->mapToGlobal(local), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(under, &press);
  EXPECT_EQ(w.State().Selected, True);
  EXPECT_EQ(w.State().SrcX, c.x);
  EXPECT_EQ(w.State().SrcY, c.y);
  w.close();
}

INSTANTIATE_TEST_SUITE_P(Cells, CoordinatesClick,
                         ::testing::Values(Cell{1, 1}, Cell{8, 5}, Cell{11, 11}, Cell{4, 7},
                                           Cell{11, 1}, Cell{1, 11}));

}  // namespace
}  // namespace velmora
