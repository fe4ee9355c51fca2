#include <gtest/gtest.h>

#include "platform/Surface.h"

namespace velmora {
namespace {

TEST(Surface, BitBltOpsAreBitwise) {
  Surface dst(2, 1, 0xFF0F0F0Fu), src(2, 1, 0xFF00FF33u);
  Surface copy = dst, andDst = dst, orDst = dst;
  BitBlt(copy, 0, 0, 2, 1, src, 0, 0, SRCCOPY);
  BitBlt(andDst, 0, 0, 2, 1, src, 0, 0, SRCAND);
  BitBlt(orDst, 0, 0, 2, 1, src, 0, 0, SRCPAINT);
  EXPECT_EQ(copy.Pixel(1, 0), 0xFF00FF33u);
  EXPECT_EQ(andDst.Pixel(1, 0), 0xFF000F03u);
  EXPECT_EQ(orDst.Pixel(1, 0), 0xFF0FFF3Fu);
}

TEST(Surface, MaskThenPictureGivesDestinationOrMaskAndPicture) {
  Surface dst(1, 1, 0xFF123456u), mask(1, 1, 0xFF00FF00u), pic(1, 1, 0xFFF0F0F0u);
  BitBlt(dst, 0, 0, 1, 1, mask, 0, 0, SRCPAINT);
  BitBlt(dst, 0, 0, 1, 1, pic, 0, 0, SRCAND);
  EXPECT_EQ(dst.Pixel(0, 0), (0xFF123456u | 0xFF00FF00u) & 0xFFF0F0F0u);
}

TEST(Surface, BlitsAndBoxesOutsideAreClipped) {
  Surface dst(40, 40), src(40, 40, 0xFFFFFFFFu);
  BitBlt(dst, -40, -40, 40, 40, src, 0, 0, SRCCOPY);  // wholly outside
  dst.LineRel(-40, -40, 39, 39, 0xFFFF0000u, true);   // a cell at (0, 0)
  for (Rgb px : dst.Pixels()) EXPECT_EQ(px, 0xFF000000u);
  BitBlt(dst, 30, 30, 40, 40, src, 0, 0, SRCCOPY);  // partly outside
  EXPECT_EQ(dst.Pixel(39, 39), 0xFFFFFFFFu);
  EXPECT_EQ(dst.Pixel(29, 29), 0xFF000000u);
}

TEST(Surface, LineBoxesHaveInclusiveCorners) {
  Surface s(50, 50);
  s.LineRel(2, 3, 39, 39, 0xFF00FF00u, true);
  int filled = 0;
  for (Rgb px : s.Pixels()) filled += px == 0xFF00FF00u;
  EXPECT_EQ(filled, 40 * 40);

  Surface f(50, 50);
  f.LineRel(0, 0, 39, 39, 0xFF00FF00u, false);
  int outline = 0;
  for (Rgb px : f.Pixels()) outline += px == 0xFF00FF00u;
  EXPECT_EQ(outline, 4 * 39);
  EXPECT_EQ(f.Pixel(39, 39), 0xFF00FF00u);
  EXPECT_EQ(f.Pixel(20, 20), 0xFF000000u);
}

}  // namespace
}  // namespace velmora
