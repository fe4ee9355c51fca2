// Start-up: settings, pictures, the data file, and what happens when they fail.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/DataPaths.h"
#include "game/Startup.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::string kAssets = std::string(VELMORA_SOURCE_DIR) + "/assets";
const std::string kData = std::string(VELMORA_FIXTURE_DIR) + "/data";

// The fake with the game's folders beside the program and pictures that can
// be made to fail by path.
class StartupPlatform : public testing::FakePlatform {
 public:
  std::vector<std::string> folders = {kAssets};
  std::set<std::string> brokenPictures;
  int attempts = 0;

  std::vector<std::string> DataFolders() const override { return folders; }
  bool LoadPicture(Picture which, const std::string& path, std::string& why) override {
    if (which == Picture::Koma) ++attempts;
    if (brokenPictures.count(path)) {
      loadedPictures.emplace_back(which, path);
      why = "画像ファイルではありません: " + path;
      return false;
    }
    return FakePlatform::LoadPicture(which, path, why);
  }
  void Store(const std::string& key, const std::string& value) {
    SaveSetting("Tenholt", "Velmora", key, value);
  }
};

// Every test runs in an empty current directory of its own.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ =
        fs::temp_directory_path() / ("velmora-startup-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  fs::path dir_, home_;
  StartupPlatform p;
  GameState s;
};

int StockSize(const GameState& s) {
  int n = 0;
  for (Integer v : s.OkiKomaList) n += v != 0;
  return n;
}

TEST_F(StartupTest, WithoutSettingsTheDefaultsAreFoundBesideTheProgram) {
  ASSERT_TRUE(FormLoad(s, p));
  EXPECT_TRUE(p.boxes.empty());
  EXPECT_EQ(s.SettingKey,
            (std::array<std::string, 4>{"BanBitmap", "FieldBitmap", "ThinkBitmap", "KomaData"}));
  // The paths in use are what the settings say; the files come from assets/.
  EXPECT_EQ(s.KomaBmpPath, "dbgkoma.bmp");
  EXPECT_EQ(s.FieldBmpPath, "field.jpg");
  EXPECT_EQ(s.ThinkBmpPath, "sikou.bmp");
  EXPECT_EQ(s.DataPath, "easydata.dat");
  ASSERT_EQ(p.loadedPictures.size(), 3u);
  EXPECT_EQ(p.loadedPictures[0], std::make_tuple(Picture::Koma, kAssets + "/dbgkoma.bmp"));
  EXPECT_EQ(p.loadedPictures[1], std::make_tuple(Picture::Field, kAssets + "/field.jpg"));
  EXPECT_EQ(p.loadedPictures[2], std::make_tuple(Picture::Think, kAssets + "/sikou.bmp"));

  EXPECT_EQ(p.dialogFile, "SetKoma.pzt");
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_EQ(s.PlayerTurn, True);
  EXPECT_EQ(s.ComTurn, False);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(s.QuoteChar, "\"");
  EXPECT_EQ(s.OkiKomaLast, 30);
  EXPECT_EQ(StockSize(s), 30);
  EXPECT_EQ(s.OkiKomaList[30], 0);
}

TEST_F(StartupTest, StoredSettingsAreReadUnderTenholtVelmora) {
  p.Store("BanBitmap", "pics/sheet.bmp");
  p.Store("FieldBitmap", "pics/sea.jpg");
  p.Store("ThinkBitmap", "pics/think.bmp");
  p.Store("KomaData", kData + "/fleet-28.dat");
  p.SaveSetting("Other", "Velmora", "KomaData", "wrong.dat");  // another program's
  ASSERT_TRUE(FormLoad(s, p));
  EXPECT_TRUE(p.boxes.empty());
  ASSERT_EQ(p.loadedPictures.size(), 3u);
  EXPECT_EQ(std::get<1>(p.loadedPictures[0]), "pics/sheet.bmp");
  EXPECT_EQ(std::get<1>(p.loadedPictures[1]), "pics/sea.jpg");
  EXPECT_EQ(std::get<1>(p.loadedPictures[2]), "pics/think.bmp");
  EXPECT_EQ(s.DataPath, kData + "/fleet-28.dat");
  // Fourteen 2s: 28 pieces, entries 28 to 30 empty, and still 30 as the last index.
  EXPECT_EQ(StockSize(s), 28);
  EXPECT_EQ(s.OkiKomaList[27], 14);
  EXPECT_EQ(s.OkiKomaList[28], 0);
  EXPECT_EQ(s.OkiKomaLast, 30);
}

TEST_F(StartupTest, ABareNameInTheCurrentDirectoryComesFirst) {
  fs::copy_file(kData + "/fleet-28.dat", dir_ / "easydata.dat");
  ASSERT_TRUE(FormLoad(s, p));
  EXPECT_EQ(StockSize(s), 28);
}

struct BadStart {
  const char* name;
  const char* key;
  std::string value;
};

void PrintTo(const BadStart& c, std::ostream* os) { *os << c.name; }

class StartupFailure : public StartupTest, public ::testing::WithParamInterface<BadStart> {};

TEST_P(StartupFailure, ResetsTheSettingsAndStartsAgainWithTheDefaults) {
  p.brokenPictures = {"broken.bmp"};
  p.Store("BanBitmap", "mine.bmp");
  p.Store("FieldBitmap", "mine.jpg");
  p.Store("ThinkBitmap", "mine-think.bmp");
  p.Store("KomaData", kData + "/fleet-28.dat");
  p.Store(GetParam().key, GetParam().value);
  p.Store("Unrelated", "kept");

  ASSERT_TRUE(FormLoad(s, p));
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].text, "起動中にエラーが発生しました。\r\n設定を初期化します");
  EXPECT_EQ(p.boxes[0].buttons, Buttons::OK);
  EXPECT_EQ(p.boxes[0].title, "Velmora");
  EXPECT_EQ(p.settings,
            (std::map<std::string, std::string>{{"Tenholt/Velmora/Unrelated", "kept"}}));
  EXPECT_EQ(p.attempts, 2);
  // The second attempt ran on the defaults: the shipped fleet of 30.
  EXPECT_EQ(s.KomaBmpPath, "dbgkoma.bmp");
  EXPECT_EQ(s.DataPath, "easydata.dat");
  EXPECT_EQ(StockSize(s), 30);
  EXPECT_EQ(std::get<1>(p.loadedPictures.back()), kAssets + "/sikou.bmp");
  EXPECT_EQ(p.dialogFile, "SetKoma.pzt");
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, StartupFailure,
    ::testing::Values(BadStart{"MissingDataFile", "KomaData", "no-such-folder/easydata.dat"},
                      BadStart{"DataFileOf22Lines", "KomaData", kData + "/short-22-lines.dat"},
                      BadStart{"DataFileNotCp932", "KomaData", kData + "/not-cp932.dat"},
                      BadStart{"MorePiecesThanTheStockHolds", "KomaData",
                               kData + "/too-many-pieces.dat"},
                      BadStart{"EmptyDataPath", "KomaData", ""},
                      BadStart{"SpriteSheetNoPicture", "BanBitmap", "broken.bmp"},
                      BadStart{"FieldNoPicture", "FieldBitmap", "broken.bmp"},
                      BadStart{"BannerNoPicture", "ThinkBitmap", "broken.bmp"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(StartupTest, TheRestartFillsTheStockFromTheStart) {
  // 40 pieces go into the stock before the file runs out of lines.
  p.Store("KomaData", kData + "/stock-40-short.dat");
  ASSERT_TRUE(FormLoad(s, p));
  EXPECT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(s.FillPos, 30);
  for (int i = 30; i <= 40; ++i) {
    EXPECT_EQ(s.OkiKomaInit[i], 0) << i;
    EXPECT_EQ(s.OkiKomaList[i], 0) << i;
  }
}

TEST_F(StartupTest, WhenTheDefaultsFailTooThePlayerIsToldWhichFileAndStartUpEnds) {
  p.folders.clear();  // no easydata.dat anywhere
  p.Store("KomaData", kData + "/short-22-lines.dat");
  EXPECT_FALSE(FormLoad(s, p));
  EXPECT_EQ(p.attempts, 2);
  ASSERT_EQ(p.boxes.size(), 2u);
  EXPECT_EQ(p.boxes[0].text, "起動中にエラーが発生しました。\r\n設定を初期化します");
  const std::string& last = p.boxes[1].text;
  EXPECT_NE(last.find("データファイル"), std::string::npos) << last;
  EXPECT_NE(last.find("easydata.dat"), std::string::npos) << last;
  EXPECT_EQ(p.boxes[1].title, "Velmora");
  EXPECT_TRUE(p.settings.empty());
}

TEST_F(StartupTest, ASpriteSheetThatNeverLoadsNamesThePictureAndWhy) {
  p.pictureFailures[Picture::Koma] = "画像が小さすぎます (600×160 必要)";
  EXPECT_FALSE(FormLoad(s, p));
  EXPECT_EQ(p.attempts, 2);
  ASSERT_EQ(p.boxes.size(), 2u);
  const std::string& last = p.boxes[1].text;
  EXPECT_NE(last.find("こまの画像"), std::string::npos) << last;
  EXPECT_NE(last.find("dbgkoma.bmp"), std::string::npos) << last;
  EXPECT_NE(last.find("画像が小さすぎます"), std::string::npos) << last;
}

// --- finding the game's own files ---

TEST_F(StartupTest, ResolveDataPathPrefersTheCurrentDirectoryThenTheFoldersInOrder) {
  fs::create_directories(dir_ / "a");
  fs::create_directories(dir_ / "b");
  fs::create_directories(dir_ / "a" / "dir.dat");  // a folder is not the file
  std::ofstream(dir_ / "here.dat") << "x";
  std::ofstream(dir_ / "b" / "both.dat") << "x";
  std::ofstream(dir_ / "a" / "both.dat") << "x";
  std::ofstream(dir_ / "b" / "onlyb.dat") << "x";
  std::ofstream(dir_ / "b" / "dir.dat") << "x";
  const std::string a = (dir_ / "a").string(), b = (dir_ / "b").string();
  const std::vector<std::string> folders = {"", a, b};

  EXPECT_EQ(ResolveDataPath("here.dat", folders), "here.dat");
  EXPECT_EQ(ResolveDataPath("both.dat", folders), a + "/both.dat");
  EXPECT_EQ(ResolveDataPath("onlyb.dat", folders), b + "/onlyb.dat");
  EXPECT_EQ(ResolveDataPath("dir.dat", folders), b + "/dir.dat");
  EXPECT_EQ(ResolveDataPath("nowhere.dat", folders), "nowhere.dat");
  EXPECT_EQ(ResolveDataPath("x/onlyb.dat", folders), "x/onlyb.dat");  // a path is taken as it is
  EXPECT_EQ(ResolveDataPath("", folders), "");
  EXPECT_EQ(ResolveDataPath("onlyb.dat", {}), "onlyb.dat");
}

}  // namespace
}  // namespace velmora
