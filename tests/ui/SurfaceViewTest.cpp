#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <tuple>

#include "ui/SurfaceView.h"

namespace velmora {
namespace {

using Call = std::tuple<int, int, int, int>;  // button, shift, x, y

void Send(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QMouseEvent event(type, at, w.mapToGlobal(at), button, held, mods);
  QApplication::sendEvent(&w, &event);
}

TEST(SurfaceView, ReportsInnerPixelsWithTheGamesButtonAndShiftCodes) {
  SurfaceView view(440, 440);
  EXPECT_EQ(view.size(), QSize(442, 442));
  std::vector<Call> downs, moves;
  view.SetMouseDown([&](int b, int s, int x, int y) { downs.emplace_back(b, s, x, y); });
  view.SetMouseMove([&](int b, int s, int x, int y) { moves.emplace_back(b, s, x, y); });

  Send(view, QEvent::MouseButtonPress, {1.0, 1.0}, Qt::LeftButton, Qt::LeftButton);
  Send(view, QEvent::MouseButtonPress, {440.7, 81.2}, Qt::RightButton, Qt::RightButton,
       Qt::ShiftModifier | Qt::ControlModifier);
  Send(view, QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton,
       Qt::AltModifier);
  // The border and beyond report nothing, also while a drag leaves the box.
  Send(view, QEvent::MouseButtonPress, {0.5, 10}, Qt::LeftButton, Qt::LeftButton);
  Send(view, QEvent::MouseButtonPress, {441, 10}, Qt::LeftButton, Qt::LeftButton);
  Send(view, QEvent::MouseMove, {-20, 10}, Qt::NoButton, Qt::LeftButton);
  Send(view, QEvent::MouseMove, {600, 600}, Qt::NoButton, Qt::LeftButton);
  // A move reports the buttons held, none for a plain move.
  Send(view, QEvent::MouseMove, {41, 41}, Qt::NoButton, Qt::NoButton);
  Send(view, QEvent::MouseMove, {81, 1}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);

  EXPECT_EQ(downs, (std::vector<Call>{{1, 0, 0, 0}, {2, 3, 439, 80}, {4, 4, 99, 99}}));
  EXPECT_EQ(moves, (std::vector<Call>{{0, 0, 40, 40}, {3, 0, 80, 0}}));
  EXPECT_TRUE(view.hasMouseTracking());
}

TEST(SurfaceView, KeepsTheLastSurfaceAndPaintsItInsideTheBorder) {
  SurfaceView view(188, 280);
  Surface s(188, 280, QBColor(8));
  s.LineRel(0, 0, 39, 39, QBColor(1), true);
  view.Show(s);
  s.Clear(QBColor(4));  // later changes to the surface do not reach the widget
  // Painting again (as after being covered) shows the kept copy.
  const QImage shot = view.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(190, 282));
  EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(189, 281), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(1, 1), QBColor(1));
  EXPECT_EQ(shot.pixel(40, 40), QBColor(1));
  EXPECT_EQ(shot.pixel(41, 41), QBColor(8));
  EXPECT_EQ(shot.pixel(188, 280), QBColor(8));
}

// On a screen of twice the density every pixel becomes a sharp 2 x 2 block.
TEST(SurfaceView, HighDensityEnlargesByWholePixelsWithoutBlur) {
  SurfaceView view(8, 8);
  Surface s(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) s.SetPixel(x, y, (x + y) % 2 ? QBColor(15) : QBColor(0));
  view.Show(s);
  QImage target(20, 20, QImage::Format_RGB32);
  target.setDevicePixelRatio(2.0);
  target.fill(Qt::red);
  view.render(&target);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      for (int d = 0; d < 4; ++d) {
        const int px = 2 * (x + 1) + d % 2, py = 2 * (y + 1) + d / 2;
        ASSERT_EQ(target.pixel(px, py), s.Pixel(x, y)) << x << "," << y;
      }
}

// A larger view reports the logical pixel under the mouse: its border is
// as much thicker, and each logical pixel covers scale x scale of its own.
struct ScaledPress {
  double scale;
  QPointF at;  // in the widget's pixels
  int x, y;    // reported; -1 for nothing
};

class ScaledView : public ::testing::TestWithParam<ScaledPress> {};

TEST_P(ScaledView, ReportsTheLogicalPixelUnderThePress) {
  const ScaledPress& c = GetParam();
  SurfaceView view(440, 440);
  view.SetScale(c.scale);
  std::vector<std::pair<int, int>> downs;
  view.SetMouseDown([&](int, int, int x, int y) { downs.emplace_back(x, y); });
  Send(view, QEvent::MouseButtonPress, c.at, Qt::LeftButton, Qt::LeftButton);
  if (c.x < 0) EXPECT_TRUE(downs.empty());
  else EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{c.x, c.y}}));
  const int border = c.scale < 1.5 ? 1 : static_cast<int>(c.scale + 0.5);
  EXPECT_EQ(view.width(), static_cast<int>(440 * c.scale + 0.5) + 2 * border);
  EXPECT_EQ(view.mapFromGlobal(view.GlobalOf(100, 20)),
            QPoint(border + static_cast<int>(100 * c.scale + 0.5),
                   border + static_cast<int>(20 * c.scale + 0.5)));
}

INSTANTIATE_TEST_SUITE_P(
    Points, ScaledView,
    ::testing::Values(ScaledPress{2.0, {2.0, 2.0}, 0, 0}, ScaledPress{2.0, {3.9, 5.0}, 0, 1},
                      ScaledPress{2.0, {2 + 2 * 219.5, 2 + 2 * 439.9}, 219, 439},
                      ScaledPress{2.0, {1.9, 10}, -1, -1}, ScaledPress{2.0, {882.0, 10}, -1, -1},
                      ScaledPress{3.0, {3 + 3 * 40, 3 + 3 * 80 - 0.1}, 40, 79},
                      ScaledPress{1.5, {2 + 1.5 * 40, 2 + 1.5 * 40 - 0.1}, 40, 39},
                      ScaledPress{1.5, {661.9, 661.9}, 439, 439}));

Surface Checks(int side, int scale, Rgb a, Rgb b) {
  Surface s(side, side, 0xFF000000u, scale);
  for (int y = 0; y < s.PixelHeight(); ++y)
    for (int x = 0; x < s.PixelWidth(); ++x) s.SetPixel(x, y, (x + y) % 2 ? a : b);
  return s;
}

// The picture drawn at the view's scale is shown pixel for pixel; at 150 %
// the one at 200 % is made smaller, never the logical one enlarged.
TEST(SurfaceView, ALargerViewShowsThePictureDrawnAtItsScale) {
  SurfaceView view(8, 8);
  view.Show(Surface(8, 8, QBColor(12)));
  const Surface sharp = Checks(8, 2, QBColor(10), QBColor(2));
  view.ShowSharp(sharp);
  view.SetScale(2.0);
  EXPECT_EQ(view.PictureScale(), 2);
  QImage shot = view.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(20, 20));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(shot.pixel(2 + x, 2 + y), sharp.Pixel(x, y)) << x;
  EXPECT_EQ(shot.pixel(1, 1), qRgb(0, 0, 0)) << "the border, two pixels thick";

  view.SetScale(1.5);
  EXPECT_EQ(view.PictureScale(), 2);
  shot = view.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(16, 16));
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) ASSERT_EQ(qRed(shot.pixel(x, y)), 0) << x << "," << y;
}

}  // namespace
}  // namespace velmora
