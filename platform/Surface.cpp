/*
 * Holds a picture as rows of 32-bit pixels and draws on it. A surface has a logical size and a
 * scale: Line, BitBlt and SetSize take logical coordinates and multiply them by the scale, while
 * Pixel, SetPixel and Fill address stored pixels directly. Line draws through Fill, and SetSize
 * copies through BitBlt.
 */
#include "platform/Surface.h"

#include <algorithm>

namespace velmora {

Rgb QBColor(int index) {
  static const Rgb palette[16] = {
      0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080,
      0xFF808000, 0xFFC0C0C0, 0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF,
      0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
  };
  // The mask wraps any index into the table: 16 gives entry 0 and -1 gives entry 15.
  return palette[index & 15];
}

Surface::Surface(int width, int height, Rgb fill, int scale)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      scale_(std::max(1, scale)),
      pixels_(static_cast<size_t>(PixelWidth()) * PixelHeight(), fill) {}

// Keeps the top left part that fits both sizes; any area gained is black.
void Surface::SetSize(int width, int height) {
  Surface resized(width, height, 0xFF000000u, scale_);
  BitBlt(resized, 0, 0, std::min(width, width_), std::min(height, height_), *this, 0, 0, SRCCOPY);
  *this = std::move(resized);
}

void Surface::Clear(Rgb fill) { std::fill(pixels_.begin(), pixels_.end(), fill); }

Rgb Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= PixelWidth() || y >= PixelHeight()) return 0xFF000000u;
  return pixels_[static_cast<size_t>(y) * PixelWidth() + x];
}

void Surface::SetPixel(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= PixelWidth() || y >= PixelHeight()) return;
  pixels_[static_cast<size_t>(y) * PixelWidth() + x] = c;
}

// Both end edges are included, hence the + 1 for std::fill, and the rectangle is clipped to the
// surface first.
void Surface::Fill(int left, int top, int right, int bottom, Rgb colour) {
  const int cl = std::max(left, 0), cr = std::min(right, PixelWidth() - 1);
  const int ct = std::max(top, 0), cb = std::min(bottom, PixelHeight() - 1);
  if (cl > cr || ct > cb) return;
  for (int y = ct; y <= cb; ++y) {
    Rgb* row = &pixels_[static_cast<size_t>(y) * PixelWidth()];
    std::fill(row + cl, row + cr + 1, colour);
  }
}

void Surface::Line(int x1, int y1, int x2, int y2, Rgb colour, bool filled) {
  // Each logical pixel is a square of stored ones, so an outline is as thick.
  const int n = scale_;
  // The far edge takes in the whole last square: at scale 2, x from 3 to 5 covers stored columns 6
  // to 11.
  const int left = std::min(x1, x2) * n, right = std::max(x1, x2) * n + n - 1;
  const int top = std::min(y1, y2) * n, bottom = std::max(y1, y2) * n + n - 1;
  if (filled) {
    Fill(left, top, right, bottom, colour);
    return;
  }
  Fill(left, top, right, top + n - 1, colour);
  Fill(left, bottom - n + 1, right, bottom, colour);
  // The sides leave out the rows of the top and bottom edges. For a box one logical pixel high the
  // range is empty and Fill draws nothing.
  Fill(left, top + n, left + n - 1, bottom - n, colour);
  Fill(right - n + 1, top + n, right, bottom - n, colour);
}

void BitBlt(Surface& dst, int x, int y, int width, int height, const Surface& src, int sx, int sy,
            RasterOp op) {
  if (dst.Scale() != src.Scale()) return;
  const int n = dst.Scale();
  x *= n;
  y *= n;
  width *= n;
  height *= n;
  sx *= n;
  sy *= n;
  // Clip against both surfaces.
  if (x < 0) {
    // Cutting the left edge moves the source start by the same amount: x = -3 with width 10 and sx
    // = 0 becomes x = 0, width 7, sx = 3.
    width += x;
    sx -= x;
    x = 0;
  }
  if (y < 0) {
    height += y;
    sy -= y;
    y = 0;
  }
  if (sx < 0) {
    width += sx;
    // Here the destination moves instead. It only grows, so the clipping of x above still holds.
    x -= sx;
    sx = 0;
  }
  if (sy < 0) {
    height += sy;
    y -= sy;
    sy = 0;
  }
  // Both starts are now at least 0, so only the far edges remain; a rectangle wholly outside ends
  // with no width or height.
  width = std::min({width, dst.PixelWidth() - x, src.PixelWidth() - sx});
  height = std::min({height, dst.PixelHeight() - y, src.PixelHeight() - sy});
  if (width <= 0 || height <= 0) return;
  for (int row = 0; row < height; ++row) {
    Rgb* d = &dst.Pixels()[static_cast<size_t>(y + row) * dst.PixelWidth() + x];
    const Rgb* s = &src.Pixels()[static_cast<size_t>(sy + row) * src.PixelWidth() + sx];
    switch (op) {
      case SRCCOPY: std::copy(s, s + width, d); break;
      case SRCAND:
        for (int i = 0; i < width; ++i) d[i] &= s[i];
        break;
      case SRCPAINT:
        for (int i = 0; i < width; ++i) d[i] |= s[i];
        break;
    }
  }
}

Surface Enlarged(const Surface& surface, int scale) {
  // The factor is a whole number relative to the surface's own scale: from scale 2 to 4 it is 2,
  // while a request for 5 also gives 2 and a result at scale 4.
  const int n = std::max(1, scale / surface.Scale());
  Surface out(surface.Width(), surface.Height(), 0xFF000000u, surface.Scale() * n);
  for (int y = 0; y < out.PixelHeight(); ++y)
    for (int x = 0; x < out.PixelWidth(); ++x) out.SetPixel(x, y, surface.Pixel(x / n, y / n));
  return out;
}

}  // namespace velmora
