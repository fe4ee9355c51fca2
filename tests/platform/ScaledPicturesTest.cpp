// The pictures drawn at 2 and 3 times the size for screens of more pixels
// to the inch: NAME@2x.EXT and NAME@3x.EXT beside each shipped NAME.EXT.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace velmora {
namespace {

QImage Load(const QString& name) {
  QImage image(QStringLiteral(VELMORA_SOURCE_DIR "/assets/") + name);
  EXPECT_FALSE(image.isNull()) << name.toStdString();
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// dbgkoma-en.bmp at 2 is dbgkoma-en@2x.bmp.
QString AtScale(const QString& name, int n) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return name.left(dot) + QStringLiteral("@%1x").arg(n) + name.mid(dot);
}

// Each pixel the mean of the n x n pixels it stands for, channel by channel.
QImage BoxFilteredDown(const QImage& big, int n) {
  QImage small(big.width() / n, big.height() / n, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      std::array<int, 4> sum{};
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
          const QRgb p = big.pixel(x * n + i, y * n + j);
          sum[0] += qAlpha(p);
          sum[1] += qRed(p);
          sum[2] += qGreen(p);
          sum[3] += qBlue(p);
        }
      const int half = n * n / 2;
      small.setPixel(x, y,
                     qRgba((sum[1] + half) / (n * n), (sum[2] + half) / (n * n),
                           (sum[3] + half) / (n * n), (sum[0] + half) / (n * n)));
    }
  return small;
}

// How far apart two pictures are over one block of the first, the second
// shifted by (dx, dy): the mean difference of a channel, 0 to 255.
double Difference(const QImage& a, const QImage& b, const QRect& block, int dx, int dy) {
  long total = 0, count = 0;
  for (int y = block.top(); y <= block.bottom(); ++y)
    for (int x = block.left(); x <= block.right(); ++x) {
      if (!b.rect().contains(x + dx, y + dy)) continue;
      const QRgb p = a.pixel(x, y), q = b.pixel(x + dx, y + dy);
      total += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) +
               std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
      count += 4;
    }
  return count == 0 ? 0.0 : double(total) / double(count);
}

class ScaledPictures : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

// Drawn at n times the size, not moved: block by block (a cell, a tile or
// its mask), the larger picture seen at the smaller one's pixels is close to
// it, and closer where it lies than one pixel to any side. A tile drawn off
// its place, a sheet of another layout or a picture of another scale fails.
TEST_P(ScaledPictures, AreNTimesAsLargeWithTheLayoutOfTheOneAtOne) {
  const auto [name, n] = GetParam();
  const QImage one = Load(QString::fromLatin1(name));
  const QImage big = Load(AtScale(QString::fromLatin1(name), n));
  ASSERT_EQ(big.size(), one.size() * n);
  const QImage down = BoxFilteredDown(big, n);
  // Letters drawn larger are hinted otherwise: a tile's kanji differ from
  // the small ones by up to 13 in 255 on the mean, a tile one pixel off by
  // 20 or more. A block lies best where it is, give or take the sea's JPEG
  // noise, under 1; a tile one pixel off lies 14 closer one pixel beside.
  constexpr double kClose = 16, kNoise = 1;
  constexpr int kBlock = 40;
  for (int by = 0; by < one.height(); by += kBlock)
    for (int bx = 0; bx < one.width(); bx += kBlock) {
      const QRect block = QRect(bx, by, kBlock, kBlock) & one.rect();
      SCOPED_TRACE(::testing::Message() << "block at " << bx << ", " << by);
      const double here = Difference(one, down, block, 0, 0);
      EXPECT_LE(here, kClose);
      for (const auto& [dx, dy] :
           {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        EXPECT_GE(Difference(one, down, block, dx, dy), here - kNoise)
            << "shifted by " << dx << ", " << dy;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ScaledPictures,
    ::testing::Combine(::testing::Values("dbgkoma.bmp", "dbgkoma-open.bmp", "dbgkoma-en.bmp",
                                         "dbgkoma-open-en.bmp", "field.jpg", "field-en.jpg",
                                         "sikou.bmp", "sikou-en.bmp", "velmora.png"),
                       ::testing::Values(2, 3)),
    [](const auto& row) {
      QString name = QString::fromLatin1(std::get<0>(row.param));
      name.replace(QLatin1Char('-'), QLatin1Char('_')).replace(QLatin1Char('.'), QLatin1Char('_'));
      return name.toStdString() + "_at_" + std::to_string(std::get<1>(row.param));
    });

}  // namespace
}  // namespace velmora
