/*
 * Exercises the decoding of picture files into a Surface and the choice of pixels for a larger
 * scale. Test bytes are built in memory, encoded by Qt or read from the assets folder, then
 * written to a temporary file, because the loader takes a path. The tests check the returned flag,
 * the reason text and the resulting size or pixels. The scale tests first load a base picture,
 * then pass both its path and its Surface on, since the path leads to the file beside it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/PictureLoader.h"

namespace velmora {
namespace {

// A 24-bit bitmap header claiming width x height, followed by a few pixels.
std::vector<std::uint8_t> BitmapHeader(std::int32_t width, std::int32_t height) {
  // 54 bytes of headers plus 12 of pixel data. Fields not set below stay zero, which for the
  // compression field means uncompressed.
  std::vector<std::uint8_t> b(54 + 12, 0);
  // Bitmap fields are little-endian, so the low byte goes first: 30000 (0x7530) is stored as 30 75
  // 00 00.
  auto put32 = [&](size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<std::int32_t>(b.size()));
  // The pixel data starts right after the 14-byte file header and the 40-byte info header.
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  b[26] = 1;   // planes
  b[28] = 24;  // bits per pixel
  return b;
}

// Replaces a file of the same name and returns its path; the caller removes it. The stream is a
// temporary, so it is flushed and closed before the path is returned and a reader finds the bytes
// on the disk.
std::string WriteTemp(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

TEST(PictureLoader, AHeaderClaimingAHugePictureIsRefused) {
  // A long side must be enough for a refusal: 5000 x 2 is just 10000 pixels, so a limit on the
  // area alone could miss it.
  for (auto [w, h] :
       {std::pair{30000, 30000}, std::pair{4, 100000}, std::pair{5000, 2}, std::pair{2, 5000}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const std::string path = WriteTemp("velmora-huge.bmp", BitmapHeader(w, h));
    Surface s;
    std::string why;
    EXPECT_FALSE(LoadPictureFile(path, s, why));
    EXPECT_FALSE(why.empty());
    std::filesystem::remove(path);
  }
}

TEST(PictureLoader, ASmallBitmapLoadsWithItsPixels) {
  std::vector<std::uint8_t> b = BitmapHeader(2, 2);
  // Rows bottom-up, 3 bytes a pixel (BGR), padded to 4 bytes: 8 bytes a row.
  const std::uint8_t rows[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
  // Drops the 12 filler bytes so that the rows begin at offset 54, where the header says they do.
  b.resize(54);
  b.insert(b.end(), std::begin(rows), std::end(rows));
  const std::string path = WriteTemp("velmora-small.bmp", b);
  Surface s;
  std::string why;
  ASSERT_TRUE(LoadPictureFile(path, s, why)) << why;
  EXPECT_EQ(s.Width(), 2);
  EXPECT_EQ(s.Height(), 2);
  // The first file row is 0,0,255 (red), 0,255,0 (green) and two padding bytes. It lands at y = 1,
  // with alpha filled in as FF.
  EXPECT_EQ(s.Pixel(0, 1), 0xFFFF0000u);  // the bottom row comes first in the file
  EXPECT_EQ(s.Pixel(1, 1), 0xFF00FF00u);
  EXPECT_EQ(s.Pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(s.Pixel(1, 0), 0xFFFFFFFFu);
  std::filesystem::remove(path);
}

TEST(PictureLoader, MissingFilesAndTextAreNoPictures) {
  Surface s;
  std::string why;
  EXPECT_FALSE(LoadPictureFile("", s, why));
  EXPECT_FALSE(LoadPictureFile("no-such-picture.bmp", s, why));
  const std::string path = WriteTemp("velmora-text.bmp", {'h', 'e', 'l', 'l', 'o'});
  EXPECT_FALSE(LoadPictureFile(path, s, why));
  std::filesystem::remove(path);
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> Asset(const std::string& name) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/assets/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes a copy, so one asset can be cut several ways. A keep beyond the size would append zeros
// instead of cutting.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// A picture that Qt's reader reads only partly: it fills what is missing
// with black or grey and reports nothing, so the board would draw that.
TEST(PictureLoader, APictureCutShortIsNoPicture) {
  const std::vector<std::uint8_t> sheet = Asset("dbgkoma.bmp"), field = Asset("field.jpg");
  // Pins the layout the cuts rely on: 640 x 3 = 1920 bytes a row, already a multiple of 4, so rows
  // have no padding. Both checks also stop the test before the subtractions below could wrap on an
  // empty asset.
  ASSERT_EQ(sheet.size(), 54u + 640 * 160 * 3);
  ASSERT_GT(field.size(), 1000u);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The cuts range from nearly everything gone to a single missing byte. The 100 x 100 header
  // would need 30000 bytes of pixels but has 12.
  const Case cases[] = {
      {"SheetWithHeaderAndOneRow", Cut(sheet, 54 + 640 * 3)},
      {"HalfASheet", Cut(sheet, sheet.size() / 2)},
      {"SheetOneByteShort", Cut(sheet, sheet.size() - 1)},
      {"HeaderClaimingMoreThanTheFileHolds", BitmapHeader(100, 100)},
      {"HalfAField", Cut(field, field.size() / 2)},
      {"FieldWithoutItsEnd", Cut(field, field.size() - 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name has no extension, so the format has to be found from the content.
    const std::string path = WriteTemp("velmora-cut-picture", c.bytes);
    Surface s;
    std::string why;
    EXPECT_FALSE(LoadPictureFile(path, s, why));
    // A failure alone is not enough here: the reason must say that the picture is damaged.
    EXPECT_NE(why.find("壊れています"), std::string::npos) << why;
    std::filesystem::remove(path);
  }
}

// The check for a whole file must not refuse a whole one of another shape.
TEST(PictureLoader, WholePicturesOfOtherShapesStillLoad) {
  QImage image(48, 40, QImage::Format_RGB32);
  image.fill(QColor(10, 200, 30));
  const auto encode = [&](const char* format, bool progressive) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << format;
    return std::vector<std::uint8_t>(data.begin(), data.end());
  };
  std::vector<std::uint8_t> trailing = Asset("field.jpg");
  // A check that looked for the JPEG end marker in just the last two bytes would refuse this file.
  trailing.insert(trailing.end(), {0x00, 0x12, 0xFF, 0x00});  // bytes after the end marker
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int width;
  };
  const Case cases[] = {
      {"ProgressiveJpeg", encode("jpeg", true), 48}, {"PlainJpeg", encode("jpeg", false), 48},
      {"JpegWithBytesAfterItsEnd", trailing, 440},   {"Png", encode("png", false), 48},
      {"Bitmap", encode("bmp", false), 48},          {"Banner", Asset("sikou.bmp"), 440},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteTemp("velmora-whole-picture", c.bytes);
    Surface s;
    std::string why;
    EXPECT_TRUE(LoadPictureFile(path, s, why)) << why;
    EXPECT_EQ(s.Width(), c.width);
    std::filesystem::remove(path);
  }
}

TEST(PictureLoader, TheScaledFileLiesBesideThePictureWithItsScaleBeforeTheExtension) {
  // The scale goes before the last dot of the file name; a dot in a folder name, as in d.x/field,
  // does not count as an extension.
  EXPECT_EQ(ScaledPicturePath("a/b/dbgkoma.bmp", 2), "a/b/dbgkoma@2x.bmp");
  EXPECT_EQ(ScaledPicturePath("dbgkoma-en.bmp", 3), "dbgkoma-en@3x.bmp");
  EXPECT_EQ(ScaledPicturePath("d.x/field", 2), "d.x/field@2x");
}

// A picture at a scale: the file drawn at that scale when it is exactly
// that many times larger, else the picture enlarged pixel by pixel.
struct BesideCase {
  const char* name;
  int besideWidth, besideHeight;  // the file beside it; 0 for none
  bool used;
};

class PictureBeside : public ::testing::TestWithParam<BesideCase> {};

TEST_P(PictureBeside, IsUsedOnlyAtExactlyTheScale) {
  const BesideCase& c = GetParam();
  // Process id and case name keep parallel runs and the cases apart, so no case finds the @2x file
  // of another.
  const auto folder = std::filesystem::temp_directory_path() /
                      (std::string("velmora-beside-") + std::to_string(::getpid()) + c.name);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "sheet.png").string();
  QImage one(3, 3, QImage::Format_RGB32);
  one.fill(0xFF112233u);
  ASSERT_TRUE(one.save(QString::fromStdString(path)));
  if (c.besideWidth > 0) {
    QImage drawn(c.besideWidth, c.besideHeight, QImage::Format_RGB32);
    // Gives every pixel its own colour, as y stays below 16: (5, 1) becomes 5 * 16 + 1 = 81. PNG
    // is lossless, so the exact value can be compared later.
    for (int y = 0; y < c.besideHeight; ++y)
      for (int x = 0; x < c.besideWidth; ++x) drawn.setPixel(x, y, 0xFF000000u | (x * 16 + y));
    ASSERT_TRUE(drawn.save(QString::fromStdString(ScaledPicturePath(path, 2))));
  }
  Surface picture;
  std::string why;
  ASSERT_TRUE(LoadPictureFile(path, picture, why)) << why;

  const Surface at2 = PictureAtScale(path, picture, 2);
  EXPECT_EQ(at2.Scale(), 2);
  // Width stays in the units of the unscaled picture, while PixelWidth counts real pixels: 3 x 2 =
  // 6.
  EXPECT_EQ(at2.Width(), 3);
  ASSERT_EQ(at2.PixelWidth(), 6);
  // Pixel is addressed in real pixels here, so x = 5 is the last column. Its colour tells which
  // source was used.
  EXPECT_EQ(at2.Pixel(5, 1), c.used ? 0xFF000000u | (5 * 16 + 1) : 0xFF112233u);
  if (!c.used) { EXPECT_EQ(at2.Pixels(), Enlarged(picture, 2).Pixels()); }
  EXPECT_EQ(PictureAtScale(path, picture, 1).Pixels(), picture.Pixels()) << "1 is the picture";
  std::filesystem::remove_all(folder);
}

// The base is 3 x 3, so at scale 2 just 6 x 6 fits. The two misfits are wrong in one direction
// each, so both width and height have to be compared.
INSTANTIATE_TEST_SUITE_P(Files, PictureBeside,
                         ::testing::Values(BesideCase{"exact", 6, 6, true},
                                           BesideCase{"none", 0, 0, false},
                                           BesideCase{"tooWide", 9, 6, false},
                                           BesideCase{"tooHigh", 6, 9, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora
