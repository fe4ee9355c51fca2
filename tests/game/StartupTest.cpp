// Start-up: settings, pictures, the data file, and what happens when they fail.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/DataPaths.h"
#include "game/Startup.h"
#include "platform/files/Files.h"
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
  Language language = Language::Japanese;

  std::vector<std::string> DataFolders() const override { return folders; }
  Language GameLanguage() const override { return language; }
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

int StockCount(const GameState& s) {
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
  EXPECT_EQ(StockCount(s), 30);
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
  EXPECT_EQ(StockCount(s), 28);
  EXPECT_EQ(s.OkiKomaList[27], 14);
  EXPECT_EQ(s.OkiKomaList[28], 0);
  EXPECT_EQ(s.OkiKomaLast, 30);
}

// In English the shipped files open as their English pair, while the paths
// in use stay what the settings say (the settings dialog saves those); a
// player's own file is opened as it is.
TEST_F(StartupTest, InEnglishTheShippedFilesOpenInEnglishAndThePlayersOwnAsTheyAre) {
  p.language = Language::English;
  ASSERT_TRUE(FormLoad(s, p));
  EXPECT_TRUE(p.boxes.empty());
  ASSERT_EQ(p.loadedPictures.size(), 3u);
  EXPECT_EQ(p.loadedPictures[0], std::make_tuple(Picture::Koma, kAssets + "/dbgkoma-en.bmp"));
  EXPECT_EQ(p.loadedPictures[1], std::make_tuple(Picture::Field, kAssets + "/field-en.jpg"));
  EXPECT_EQ(p.loadedPictures[2], std::make_tuple(Picture::Think, kAssets + "/sikou-en.bmp"));
  EXPECT_EQ(s.KomaName[kBattleship].rfind("Battleship", 0), 0u) << s.KomaName[kBattleship];
  EXPECT_EQ(s.KomaBmpPath, "dbgkoma.bmp");
  EXPECT_EQ(s.DataPath, "easydata.dat");
  // The shipped open sheet, chosen in the settings, is shipped in English too.
  EXPECT_EQ(FileToOpen(p, "dbgkoma-open.bmp"), kAssets + "/dbgkoma-open-en.bmp");

  GameState own;
  p.loadedPictures.clear();
  p.Store("BanBitmap", "pics/sheet.bmp");
  p.Store("KomaData", kData + "/fleet-28.dat");
  ASSERT_TRUE(FormLoad(own, p));
  ASSERT_EQ(p.loadedPictures.size(), 3u);
  EXPECT_EQ(std::get<1>(p.loadedPictures[0]), "pics/sheet.bmp");
  EXPECT_EQ(std::get<1>(p.loadedPictures[1]), kAssets + "/field-en.jpg");
  EXPECT_EQ(StockCount(own), 28);
}

// The two shipped data files are one table with two languages' names: a
// game played with either goes on with the other.
TEST_F(StartupTest, TheShippedDataFilesDifferInTheirNamesAlone) {
  GameState english;
  ASSERT_TRUE(FormLoad(s, p));
  p.language = Language::English;
  ASSERT_TRUE(FormLoad(english, p));
  EXPECT_EQ(s.KomaCount, english.KomaCount);
  EXPECT_EQ(s.KomaMove, english.KomaMove);
  EXPECT_EQ(s.Kekka, english.Kekka);
  for (Long t = 1; t <= kLastType; ++t) EXPECT_NE(s.KomaName[t], english.KomaName[t]) << t;
}

TEST_F(StartupTest, ABareNameInTheCurrentDirectoryComesFirst) {
  fs::copy_file(kData + "/fleet-28.dat", dir_ / "easydata.dat");
  ASSERT_TRUE(FormLoad(s, p));
  EXPECT_EQ(StockCount(s), 28);
}

struct BadStart {
  const char* name;
  const char* key;
  std::string value;
  std::string reason;  // what the first box says went wrong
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
  // The box begins as always and then says which file failed and why.
  const std::string& text = p.boxes[0].text;
  EXPECT_EQ(text.rfind("起動中にエラーが発生しました。\r\n設定を初期化します\r\n", 0), 0u) << text;
  EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
  EXPECT_EQ(p.boxes[0].buttons, Buttons::OK);
  EXPECT_EQ(p.boxes[0].title, "Velmora");
  EXPECT_EQ(p.settings,
            (std::map<std::string, std::string>{{"Tenholt/Velmora/Unrelated", "kept"}}));
  EXPECT_EQ(p.attempts, 2);
  // The second attempt ran on the defaults: the shipped fleet of 30.
  EXPECT_EQ(s.KomaBmpPath, "dbgkoma.bmp");
  EXPECT_EQ(s.DataPath, "easydata.dat");
  EXPECT_EQ(StockCount(s), 30);
  EXPECT_EQ(std::get<1>(p.loadedPictures.back()), kAssets + "/sikou.bmp");
  EXPECT_EQ(p.dialogFile, "SetKoma.pzt");
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, StartupFailure,
    ::testing::Values(
        BadStart{
            "MissingDataFile", "KomaData", "no-such-folder/easydata.dat",
            "データファイル\r\n読み込みできません（フォルダーが見つかりません）: no-such-folder"},
        BadStart{"DataFileOf22Lines", "KomaData", kData + "/short-22-lines.dat",
                 "short-22-lines.dat\r\nデータファイルの行が足りません"},
        BadStart{"DataFileNotCp932", "KomaData", kData + "/not-cp932.dat",
                 "not-cp932.dat\r\n5行目がコードページ 932"},
        BadStart{"FleetOf31", "KomaData", kData + "/fleet-31.dat", "31個あります"},
        BadStart{"MorePiecesThanTheStockHolds", "KomaData", kData + "/too-many-pieces.dat",
                 "42個あります（1つの艦隊は30個までです）"},
        BadStart{"EmptyDataPath", "KomaData", "", "パス名またはファイル名が無効です"},
        BadStart{"SpriteSheetNoPicture", "BanBitmap", "broken.bmp",
                 "こまの画像\r\n画像ファイルではありません: broken.bmp"},
        BadStart{"FieldNoPicture", "FieldBitmap", "broken.bmp", "フィールドの画像\r\n"},
        BadStart{"BannerNoPicture", "ThinkBitmap", "broken.bmp", "コンピュータ思考中の画像\r\n"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(StartupTest, TheRestartFillsTheStockFromTheStart) {
  // 30 pieces go into the stock before the file runs out of lines.
  p.Store("KomaData", kData + "/fleet-30-short.dat");
  ASSERT_TRUE(FormLoad(s, p));
  EXPECT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(s.FillPos, 30);
  EXPECT_EQ(s.OkiKomaInit[0], 1);  // the shipped fleet, not the first file's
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
  EXPECT_EQ(p.boxes[0].text.rfind("起動中にエラーが発生しました。\r\n設定を初期化します\r\n", 0),
            0u);
  EXPECT_NE(p.boxes[0].text.find("short-22-lines.dat"), std::string::npos) << p.boxes[0].text;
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

// --- the data file on the disk ---

// The game's table as code page 932 lines, as a player's editor may save it.
std::vector<std::string> TableLines() {
  std::vector<std::string> lines = {"12121212121212"};
  for (int t = 0; t < 16; ++t)
    lines.push_back("31020102010201022艦種" + std::to_string(t));  // range 2
  lines.push_back("攻＼防");
  for (const char* mark : {"×", "○", "△", "→", "－"}) lines.push_back(mark);
  std::vector<std::string> encoded;
  for (const std::string& line : lines) {
    std::string bytes;
    EXPECT_TRUE(files::EncodeCp932(line, bytes)) << line;
    encoded.push_back(bytes);
  }
  return encoded;
}

struct DiskFile {
  const char* name;
  std::string (*bytes)();
};

void PrintTo(const DiskFile& c, std::ostream* os) { *os << c.name; }

std::string Joined(const std::string& end, const std::string& after = {}) {
  std::string text;
  for (const std::string& line : TableLines()) text += line + end;
  return text + after;
}

class DataFileOnDisk : public StartupTest, public ::testing::WithParamInterface<DiskFile> {};

// Whatever its line ends, and whatever follows its 23 lines, the file gives
// the same table, with no CR left in a name, the title or a symbol.
TEST_P(DataFileOnDisk, GivesTheSameTable) {
  std::ofstream(dir_ / "mine.dat", std::ios::binary) << GetParam().bytes();
  p.Store("KomaData", (dir_ / "mine.dat").string());
  ASSERT_TRUE(FormLoad(s, p));
  EXPECT_TRUE(p.boxes.empty()) << p.boxes[0].text;
  EXPECT_EQ(s.DataPath, (dir_ / "mine.dat").string());
  EXPECT_EQ(StockCount(s), 21);
  EXPECT_EQ(s.KomaName[3], "艦種3");
  EXPECT_EQ(s.KomaName[15], "艦種15");
  EXPECT_EQ(s.KomaMove[4], 2);
  EXPECT_EQ(s.Kekka[7][15], 2);
  EXPECT_EQ(s.WLTitle, "攻＼防");
  EXPECT_EQ(s.KekkaMark[0], "×");
  EXPECT_EQ(s.KekkaMark[4], "－");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DataFileOnDisk,
    ::testing::Values(DiskFile{"CrLf", [] { return Joined("\r\n"); }},
                      DiskFile{"LfOnly", [] { return Joined("\n"); }},
                      DiskFile{"CrOnly", [] { return Joined("\r"); }},
                      DiskFile{"StrayCrBeforeEveryCrLf", [] { return Joined("\r\r\n"); }},
                      DiskFile{"LoneCrBetweenTwoLines",
                               [] {
                                 const std::vector<std::string> lines = TableLines();
                                 std::string text;
                                 for (std::size_t i = 0; i < lines.size(); ++i)
                                   text += lines[i] + (i == 4 ? "\r" : "\r\n");
                                 return text;
                               }},
                      DiskFile{"NoEndAfterTheLastSymbol",
                               [] {
                                 std::string text = Joined("\r\n");
                                 return text.substr(0, text.size() - 2);
                               }},
                      DiskFile{"Utf8NoteAfterTheTable",
                               [] { return Joined("\r\n", "メモ：この行は読まれません\r\n"); }},
                      DiskFile{"BytesFFFEAfterTheTable",
                               [] { return Joined("\r\n", "\xFF\xFE\r\n"); }}),
    [](const auto& c) { return std::string(c.param.name); });

// A file as large as a disk image is refused unread, and the reason shows
// with the first box.
TEST_F(StartupTest, AHugeDataFileIsAStartUpErrorWithItsReason) {
  for (const std::uintmax_t size : {std::uintmax_t{64 * 1024 + 1}, std::uintmax_t{1} << 30}) {
    SCOPED_TRACE(size);
    const fs::path big = dir_ / "big.dat";
    std::ofstream(big, std::ios::binary) << Joined("\r\n");
    fs::resize_file(big, size);  // sparse: no room, no time
    p.boxes.clear();
    p.Store("KomaData", big.string());
    ASSERT_TRUE(FormLoad(s, p));
    ASSERT_EQ(p.boxes.size(), 1u);
    EXPECT_NE(p.boxes[0].text.find("大きすぎます"), std::string::npos) << p.boxes[0].text;
    EXPECT_EQ(s.DataPath, "easydata.dat");  // the restart ran on the defaults
    fs::remove(big);
  }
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
