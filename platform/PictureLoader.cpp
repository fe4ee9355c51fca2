#include "platform/PictureLoader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/files/Files.h"

namespace velmora {
namespace {

// The game's pictures are a few hundred pixels wide; a damaged header that
// claims a huge picture must not make the game allocate gigabytes.
constexpr int kMaxSide = 4096;
// An uncompressed 32-bit bitmap of the largest side, and some room.
constexpr std::size_t kMaxPictureBytes = 72 * 1024 * 1024;

std::uint32_t Le(const QByteArray& b, qsizetype at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

// Qt's bitmap reader fills the rows a short file lacks with black and
// reports nothing, so the file must hold every row its header asks for.
// Only uncompressed bitmaps have a size to check; run-length ones are left
// to the reader.
bool BitmapIsWhole(const QByteArray& b) {
  if (b.size() < 26) return false;
  const std::uint32_t offset = Le(b, 10, 4), header = Le(b, 14, 4);
  std::int64_t width = 0, height = 0;
  std::uint32_t bits = 0, compression = 0;
  if (header == 12) {  // the old OS/2 header
    width = Le(b, 18, 2);
    height = Le(b, 20, 2);
    bits = Le(b, 24, 2);
  } else {
    if (b.size() < 34) return false;
    width = static_cast<std::int32_t>(Le(b, 18, 4));
    height = static_cast<std::int32_t>(Le(b, 22, 4));
    bits = Le(b, 28, 2);
    compression = Le(b, 30, 4);
  }
  const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
  if (!uncompressed) return true;
  if (height < 0) height = -height;  // rows from the top
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  const std::int64_t pixels = std::max<std::int64_t>(offset, 14 + header);
  return b.size() >= pixels + stride * height;
}

// Qt's JPEG reader paints what a cut-short file lacks in grey and only
// warns. A whole JPEG's scans end in the end-of-image marker; inside a scan
// a 0xFF byte is always followed by 0x00 or a restart marker.
bool JpegIsWhole(const QByteArray& d) {
  const auto at = [&](qsizetype i) { return static_cast<unsigned char>(d[i]); };
  qsizetype i = 2;  // after the start-of-image marker
  while (i + 1 < d.size()) {
    if (at(i) != 0xFF) return false;
    const unsigned char marker = at(i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD9) return true;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    if (i + 3 >= d.size()) return false;
    i += 2 + ((at(i + 2) << 8) | at(i + 3));
    if (marker != 0xDA) continue;
    while (i + 1 < d.size() &&
           !(at(i) == 0xFF && at(i + 1) != 0x00 && !(at(i + 1) >= 0xD0 && at(i + 1) <= 0xD7)))
      ++i;
  }
  return false;
}

// A file that Qt's reader reads only partly is no picture.
bool IsWhole(const QByteArray& format, const QByteArray& bytes) {
  if (format == "bmp") return BitmapIsWhole(bytes);
  if (format == "jpeg" || format == "jpg") return JpegIsWhole(bytes);
  return true;
}

}  // namespace

bool LoadPictureFile(const std::string& path, Surface& out, std::string& why) {
  std::vector<std::uint8_t> raw;
  FileError error;
  if (!files::ReadRegularFile(path, kMaxPictureBytes, raw, error)) {
    why = error.description;
    return false;
  }
  QByteArray bytes(reinterpret_cast<const char*>(raw.data()), static_cast<qsizetype>(raw.size()));
  raw = {};
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAllocationLimit(128);  // MiB
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide)) {
    why = Fill(kPictureTooLargeText, {path});
    return false;
  }
  const QByteArray format = reader.format();
  QImage image = reader.read();
  if (image.isNull()) {
    why = Fill(kNotAPictureText, {path});
    return false;
  }
  if (image.width() > kMaxSide || image.height() > kMaxSide) {
    why = Fill(kPictureTooLargeText, {path});
    return false;
  }
  if (!IsWhole(format, bytes)) {
    why = Fill(kPictureCutShortText, {path});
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

std::string ScaledPicturePath(const std::string& path, int scale) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::size_t at = hasExtension ? dot : path.size();
  return path.substr(0, at) + '@' + std::to_string(scale) + 'x' + path.substr(at);
}

Surface PictureAtScale(const std::string& path, const Surface& picture, int scale) {
  if (scale <= 1) return picture;
  Surface drawn;
  std::string why;
  if (LoadPictureFile(ScaledPicturePath(path, scale), drawn, why) &&
      drawn.Width() == picture.Width() * scale && drawn.Height() == picture.Height() * scale) {
    Surface out(picture.Width(), picture.Height(), 0xFF000000u, scale);
    out.Pixels() = std::move(drawn.Pixels());
    return out;
  }
  return Enlarged(picture, scale);
}

}  // namespace velmora
