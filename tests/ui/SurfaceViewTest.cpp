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

}  // namespace
}  // namespace velmora
