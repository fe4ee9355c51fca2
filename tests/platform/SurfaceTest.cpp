/*
 * Checks the pixel surface the pictures are drawn on: how the three raster operations combine
 * pixels, how blits and boxes are clipped at the edges, and which cells a box covers. The later
 * tests draw one scene at several scales and compare whole pixel buffers, so a rounding or
 * clipping slip at any scale shows as a mismatch.
 */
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

// The order matters, since OR must come before AND: 123456 OR 00FF00 is 12FF56, and AND F0F0F0
// leaves 10F050.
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

// The offset 39 counts from the first corner, so 2 to 41 is 40 columns. Four sides of 40 share
// their corners, hence 4 * 39 = 156 outline pixels.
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

// At a scale of N the same drawing gives the drawing at 1 enlarged: every
// logical pixel a square of N x N, outlines N thick, blits clipped alike.
class DrawnAtScale : public ::testing::TestWithParam<int> {};

TEST_P(DrawnAtScale, IsTheDrawingAtOneEnlarged) {
  const int n = GetParam();
  Surface sheet(30, 20, 0xFF102030u);
  sheet.LineRel(3, 2, 9, 7, 0xFF00FF00u, false);
  sheet.SetPixel(29, 19, 0xFFFF00FFu);
  const Surface sheetN = Enlarged(sheet, n);
  // One routine draws both surfaces in logical coordinates, so only the scale can make them
  // differ.
  auto draw = [](Surface& s, const Surface& src) {
    s.Line(-5, 4, 12, 9, 0xFFFF0000u, true);  // clipped at the left
    s.LineRel(10, 10, 20, 15, 0xFF0000FFu, false);
    s.LineRel(30, 30, 0, 0, 0xFFFFFFFFu, false);  // a box of one pixel
    BitBlt(s, 25, 3, 30, 20, src, 0, 0, SRCCOPY);
    // Four columns fall off the left, so column 0 pairs with source column 6, not 2.
    BitBlt(s, -4, 20, 12, 12, src, 2, 1, SRCPAINT);
    BitBlt(s, 14, 28, 40, 40, src, 5, 5, SRCAND);  // past both edges
  };
  // The fill is spelled out only to reach the scale argument; it equals the default opaque black.
  Surface one(40, 36), scaled(40, 36, 0xFF000000u, n);
  draw(one, sheet);
  draw(scaled, sheetN);
  EXPECT_EQ(scaled.PixelWidth(), 40 * n);
  EXPECT_EQ(scaled.Width(), 40);
  EXPECT_EQ(scaled.Pixels(), Enlarged(one, n).Pixels());
}

INSTANTIATE_TEST_SUITE_P(Scales, DrawnAtScale, ::testing::Values(1, 2, 3));

TEST(Surface, ABlitBetweenScalesCopiesNothing) {
  Surface dst(4, 4), src(4, 4, 0xFFFFFFFFu, 2);
  BitBlt(dst, 0, 0, 4, 4, src, 0, 0, SRCCOPY);
  for (Rgb px : dst.Pixels()) EXPECT_EQ(px, 0xFF000000u);
}

}  // namespace
}  // namespace velmora
