#include "platform/Surface.h"

#include <algorithm>

namespace velmora {

Rgb QBColor(int index) {
  static const Rgb palette[16] = {
      0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080,
      0xFF808000, 0xFFC0C0C0, 0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF,
      0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
  };
  return palette[index & 15];
}

Surface::Surface(int width, int height, Rgb fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Surface::SetSize(int width, int height) {
  Surface resized(width, height);
  BitBlt(resized, 0, 0, std::min(width, width_), std::min(height, height_), *this, 0, 0, SRCCOPY);
  *this = std::move(resized);
}

void Surface::Clear(Rgb fill) { std::fill(pixels_.begin(), pixels_.end(), fill); }

Rgb Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFF000000u;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Surface::SetPixel(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Surface::Line(int x1, int y1, int x2, int y2, Rgb colour, bool filled) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int cl = std::max(left, 0), cr = std::min(right, width_ - 1);
  const int ct = std::max(top, 0), cb = std::min(bottom, height_ - 1);
  if (cl > cr || ct > cb) return;
  for (int y = ct; y <= cb; ++y) {
    Rgb* row = &pixels_[static_cast<size_t>(y) * width_];
    if (filled || y == top || y == bottom) {
      std::fill(row + cl, row + cr + 1, colour);
    } else {
      if (left >= 0) row[left] = colour;
      if (right < width_) row[right] = colour;
    }
  }
}

void BitBlt(Surface& dst, int x, int y, int width, int height, const Surface& src, int sx, int sy,
            RasterOp op) {
  // Clip against both surfaces.
  if (x < 0) {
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
    x -= sx;
    sx = 0;
  }
  if (sy < 0) {
    height += sy;
    y -= sy;
    sy = 0;
  }
  width = std::min({width, dst.Width() - x, src.Width() - sx});
  height = std::min({height, dst.Height() - y, src.Height() - sy});
  if (width <= 0 || height <= 0) return;
  for (int row = 0; row < height; ++row) {
    Rgb* d = &dst.Pixels()[static_cast<size_t>(y + row) * dst.Width() + x];
    const Rgb* s = &src.Pixels()[static_cast<size_t>(sy + row) * src.Width() + sx];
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

}  // namespace velmora
