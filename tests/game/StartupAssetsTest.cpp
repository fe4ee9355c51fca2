// The game's own pictures, as start-up loads them and the board draws them.
#include <gtest/gtest.h>

#include "platform/PictureLoader.h"

namespace velmora {
namespace {

constexpr Rgb kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

Surface Load(const std::string& name) {
  Surface s;
  std::string why;
  EXPECT_TRUE(LoadPictureFile(std::string(VELMORA_SOURCE_DIR) + "/assets/" + name, s, why)) << why;
  return s;
}

// Picture and mask of a piece code, pixel by pixel.
struct Tile {
  std::vector<Rgb> picture, mask;
  bool operator==(const Tile&) const = default;
};

// On a sheet drawn at n times the size, tiles of 40n pixels, masks 80n lower.
Tile TileOf(const Surface& sheet, int code, int n = 1) {
  Tile t;
  const int tile = 40 * n, x0 = (code % 16) * tile, y0 = (code / 16) * tile;
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x) {
      t.picture.push_back(sheet.Pixel(x0 + x, y0 + y));
      t.mask.push_back(sheet.Pixel(x0 + x, y0 + y + 2 * tile));
    }
  return t;
}

// dbgkoma.bmp at 2 is dbgkoma@2x.bmp.
std::string AtScale(const std::string& name, int n) {
  const std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + '@' + std::to_string(n) + 'x' + name.substr(dot);
}

// The Japanese pictures and the English ones drawn beside them.
const char* const kSheets[] = {"dbgkoma.bmp", "dbgkoma-open.bmp", "dbgkoma-en.bmp",
                               "dbgkoma-open-en.bmp"};

TEST(ShippedPictures, HaveTheSizesTheBoardDraws) {
  for (const char* name : kSheets) {
    const Surface sheet = Load(name);
    EXPECT_GE(sheet.Width(), 600) << name;
    EXPECT_GE(sheet.Height(), 160) << name;
  }
  for (const char* name : {"field.jpg", "field-en.jpg"}) {
    const Surface field = Load(name);
    EXPECT_EQ(field.Width(), 440) << name;
    EXPECT_EQ(field.Height(), 440) << name;
  }
  for (const char* name : {"sikou.bmp", "sikou-en.bmp"}) {
    const Surface banner = Load(name);
    EXPECT_EQ(banner.Width(), 440) << name;
    EXPECT_EQ(banner.Height(), 27) << name;
  }
}

// At each scale: the sheets for larger screens (NAME@2x.bmp, NAME@3x.bmp)
// are drawn by the same rule.
TEST(ShippedPictures, SpriteSheetsDrawPiecesAndLeaveEmptyCellsClear) {
  for (const char* name : kSheets)
    for (const auto& [n, file] : {std::pair{1, std::string(name)}, std::pair{2, AtScale(name, 2)},
                                  std::pair{3, AtScale(name, 3)}}) {
      SCOPED_TRACE(file);
      const Surface sheet = Load(file);
      // Where the mask is white the picture shows, elsewhere the picture must
      // be white so that (sea OR black) AND white leaves the sea.
      for (int code = 0; code < 32; ++code) {
        const Tile t = TileOf(sheet, code, n);
        int opaque = 0;
        for (std::size_t i = 0; i < t.mask.size(); ++i) {
          ASSERT_TRUE(t.mask[i] == kBlack || t.mask[i] == kWhite) << name << " code " << code;
          if (t.mask[i] == kBlack) {
            ASSERT_EQ(t.picture[i], kWhite) << name << " code " << code;
          } else {
            ++opaque;
          }
        }
        const bool piece = code % 16 != 0 && code % 16 != 15;
        if (piece) {
          EXPECT_GT(opaque, 400 * n * n) << name << " code " << code;
          // A margin stays clear, so that the fills under a piece show.
          EXPECT_EQ(t.mask[0], kBlack) << name << " code " << code;
        } else {
          EXPECT_EQ(opaque, 0) << name << " code " << code;
        }
      }
    }
}

TEST(ShippedPictures, OnlyTheOpenSheetTellsTheComputersTypesApart) {
  for (const char* suffix : {"", "-en"}) {
    SCOPED_TRACE(suffix);
    const Surface hidden = Load(std::string("dbgkoma") + suffix + ".bmp");
    const Surface open = Load(std::string("dbgkoma-open") + suffix + ".bmp");
    for (int type = 2; type <= 14; ++type) {
      EXPECT_EQ(TileOf(hidden, 16 + type), TileOf(hidden, 17)) << type;
      EXPECT_NE(TileOf(open, 16 + type), TileOf(open, 17)) << type;
      EXPECT_NE(TileOf(hidden, type), TileOf(hidden, 1)) << type;
    }
    for (int type = 1; type <= 14; ++type)
      EXPECT_EQ(TileOf(hidden, type), TileOf(open, type)) << type;
  }
}

// The English pictures are the Japanese ones with other words: each piece's
// label differs, its shape (the mask) and the tiles of no piece do not; the
// sea differs in its home rows only.
TEST(ShippedPictures, TheEnglishOnesDifferOnlyInTheirWords) {
  for (const char* name : {"dbgkoma", "dbgkoma-open"}) {
    SCOPED_TRACE(name);
    const Surface ja = Load(std::string(name) + ".bmp"), en = Load(std::string(name) + "-en.bmp");
    for (int code = 0; code < 32; ++code) {
      const Tile a = TileOf(ja, code), b = TileOf(en, code);
      EXPECT_EQ(a.mask, b.mask) << code;
      const bool piece = code % 16 != 0 && code % 16 != 15;
      EXPECT_EQ(a.picture != b.picture, piece) << code;
    }
  }
  const Surface ja = Load("field.jpg"), en = Load("field-en.jpg");
  const auto rowsDiffer = [&](int from, int to) {
    int differ = 0;
    for (int y = from; y < to; ++y)
      for (int x = 0; x < 440; ++x) differ += ja.Pixel(x, y) != en.Pixel(x, y);
    return differ;
  };
  EXPECT_GT(rowsDiffer(0, 40), 100);
  EXPECT_GT(rowsDiffer(400, 440), 100);
  // Away from the home rows by more than the picture's blocks of 16 pixels.
  EXPECT_EQ(rowsDiffer(64, 376), 0);
}

}  // namespace
}  // namespace velmora
