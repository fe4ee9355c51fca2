/*
 * Copies pixels row by row between a surface and a 32-bit Qt image, so neither result shares
 * memory with its source.
 */
#include "ui/SurfaceImage.h"

#include <cstring>

namespace velmora {

QImage ImageOf(const Surface& surface) {
  QImage image(surface.PixelWidth(), surface.PixelHeight(), QImage::Format_RGB32);
  const std::size_t row = static_cast<std::size_t>(surface.PixelWidth());
  for (int y = 0; y < surface.PixelHeight(); ++y)
    std::memcpy(image.scanLine(y), surface.Pixels().data() + static_cast<std::size_t>(y) * row,
                row * sizeof(Rgb));
  image.setDevicePixelRatio(surface.Scale());
  return image;
}

Surface SurfaceOf(const QImage& image, int scale) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Whole-number division drops leftover pixels at the right and bottom: an image 85 wide at scale
  // 2 gives 42 logical pixels, and 84 are copied from each row.
  Surface surface(rgb.width() / scale, rgb.height() / scale, 0xFF000000u, scale);
  const std::size_t row = static_cast<std::size_t>(surface.PixelWidth());
  for (int y = 0; y < surface.PixelHeight(); ++y)
    std::memcpy(surface.Pixels().data() + static_cast<std::size_t>(y) * row, rgb.constScanLine(y),
                row * sizeof(Rgb));
  return surface;
}

}  // namespace velmora
