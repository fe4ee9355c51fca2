#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/PictureLoader.h"

namespace velmora {
namespace {

// A 24-bit bitmap header claiming width x height, followed by a few pixels.
std::vector<std::uint8_t> BitmapHeader(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> b(54 + 12, 0);
  auto put32 = [&](size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<std::int32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  b[26] = 1;   // planes
  b[28] = 24;  // bits per pixel
  return b;
}

std::string WriteTemp(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

TEST(PictureLoader, AHeaderClaimingAHugePictureIsRefused) {
  for (auto [w, h] : {std::pair{30000, 30000}, std::pair{4, 100000}, std::pair{5000, 2}, std::pair{2, 5000}}) {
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
  b.resize(54);
  b.insert(b.end(), std::begin(rows), std::end(rows));
  const std::string path = WriteTemp("velmora-small.bmp", b);
  Surface s;
  std::string why;
  ASSERT_TRUE(LoadPictureFile(path, s, why)) << why;
  EXPECT_EQ(s.Width(), 2);
  EXPECT_EQ(s.Height(), 2);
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

}  // namespace
}  // namespace velmora
