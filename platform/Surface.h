#pragma once
// A picture surface: a persistent image of 0xAARRGGBB pixels that the board
// drawing works on. Box drawing and BitBlt are plain bitwise operations on
// the pixels, so drawing is exact and testable without a display.
// A surface may hold `scale` x `scale` pixels for each of its logical ones:
// boxes and blits take logical coordinates, so the same drawing code makes
// the board for a larger window (a one-pixel outline is `scale` pixels
// thick), exactly, from pictures drawn at that size.

#include <cstdint>
#include <vector>

namespace velmora {

using Rgb = std::uint32_t;  // 0xFFRRGGBB

// The 16-colour palette by index.
Rgb QBColor(int index);

enum RasterOp { SRCCOPY, SRCAND, SRCPAINT };

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Rgb fill = 0xFF000000u, int scale = 1);

  // The logical size, as the drawing addresses it.
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Scale() const { return scale_; }
  // The stored pixels' size: the logical size times the scale.
  int PixelWidth() const { return width_ * scale_; }
  int PixelHeight() const { return height_ * scale_; }
  // Resizes; the kept part stays, new pixels are black.
  void SetSize(int width, int height);
  void Clear(Rgb fill = 0xFF000000u);

  // A stored pixel, (x, y) in stored pixels; black outside.
  Rgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb c);

  // Box from (x1, y1) to (x2, y2), corners inclusive, clipped to the
  // surface: filled, or its one-pixel outline.
  void Line(int x1, int y1, int x2, int y2, Rgb colour, bool filled);
  // The same with the second point relative to the first.
  void LineRel(int x1, int y1, int dx, int dy, Rgb colour, bool filled) {
    Line(x1, y1, x1 + dx, y1 + dy, colour, filled);
  }

  const std::vector<Rgb>& Pixels() const { return pixels_; }
  std::vector<Rgb>& Pixels() { return pixels_; }

 private:
  // The stored pixels from (left, top) to (right, bottom), inclusive, clipped.
  void Fill(int left, int top, int right, int bottom, Rgb colour);

  int width_ = 0;
  int height_ = 0;
  int scale_ = 1;
  std::vector<Rgb> pixels_;
};

// Copies a width x height block from src (sx, sy) to dst (x, y) with the
// raster operation; parts outside either surface are skipped. Both are of
// one scale; from a surface of another scale nothing is copied.
void BitBlt(Surface& dst, int x, int y, int width, int height, const Surface& src, int sx, int sy,
            RasterOp op);

// The surface at `scale`, each pixel repeated into a square: what a picture
// drawn only at its own size looks like larger, without a blur.
Surface Enlarged(const Surface& surface, int scale);

}  // namespace velmora
