#include "platform/PictureLoader.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace velmora {

bool LoadPictureFile(const std::string& path, Surface& out, std::string& why) {
  const QString file = QString::fromStdString(path);
  if (path.empty() || !QFileInfo(file).isFile()) {
    why = "ファイルが見つかりません: " + path;
    return false;
  }
  QImageReader reader(file);
  reader.setDecideFormatFromContent(true);
  // The game's pictures are a few hundred pixels wide; a damaged header that
  // claims a huge picture must not make the game allocate gigabytes.
  constexpr int kMaxSide = 4096;
  reader.setAllocationLimit(128);  // MiB
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide)) {
    why = "画像が大きすぎます: " + path;
    return false;
  }
  QImage image = reader.read();
  if (image.isNull()) {
    why = "画像ファイルではありません: " + path;
    return false;
  }
  if (image.width() > kMaxSide || image.height() > kMaxSide) {
    why = "画像が大きすぎます: " + path;
    return false;
  }
  image = image.convertToFormat(QImage::Format_RGB32);
  Surface s(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) s.SetPixel(x, y, 0xFF000000u | (line[x] & 0xFFFFFFu));
  }
  out = std::move(s);
  return true;
}

}  // namespace velmora
