// Placement files: the 484-byte format, load and save through the placement
// menu, the count check and the handler's error handling.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>

#include "game/EndOfGame.h"
#include "game/EndRules.h"
#include "game/GameState.h"
#include "setup/Placement.h"
#include "setup/PlacementFile.h"
#include "setup/PlacementMenu.h"
#include "tests/setup/SetupFixture.h"
#include "tests/support/FifoGuard.h"

namespace velmora::testing {
namespace {

using PlacementFileTest = SetupTest;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A file holding the given values at cells (x, y), every other cell empty.
std::vector<std::uint8_t> FileWith(const std::vector<std::tuple<int, int, Long>>& cells) {
  BoardArray ban{};
  for (auto [x, y, v] : cells) ban[x][y] = v;
  return EncodePlacement(ban);
}

TEST(PlacementFormat, CellsAreStoredColumnByColumnLittleEndian) {
  BoardArray ban{};
  ban[1][1] = 17;
  ban[1][11] = 14;
  ban[2][3] = 9;
  ban[11][11] = 30;
  ban[5][5] = -2;
  ban[0][0] = 99;  // the border is not stored
  ban[12][12] = 99;
  const auto bytes = EncodePlacement(ban);
  ASSERT_EQ(bytes.size(), 484u);
  auto at = [&](int x, int y) { return static_cast<std::size_t>(((x - 1) * 11 + (y - 1)) * 4); };
  EXPECT_EQ(bytes[0], 17);
  EXPECT_EQ(at(1, 11), 40u);
  EXPECT_EQ(bytes[40], 14);
  EXPECT_EQ(bytes[at(2, 3)], 9);
  EXPECT_EQ(bytes[480], 30);
  EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + at(5, 5), bytes.begin() + at(5, 5) + 4)),
            (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  int nonzero = 0;
  for (auto b : bytes) nonzero += b != 0;
  EXPECT_EQ(nonzero, 8);  // four single-byte codes and the four bytes of -2

  PlacementValues values{};
  ASSERT_TRUE(DecodePlacement(bytes, values));
  EXPECT_EQ(values[0], 17);
  EXPECT_EQ(values[10], 14);
  EXPECT_EQ(values[(5 - 1) * 11 + 4], -2);
  EXPECT_EQ(values[120], 30);
  for (std::size_t size : {0u, 4u, 483u, 485u, 968u})
    EXPECT_FALSE(DecodePlacement(std::vector<std::uint8_t>(size), values)) << size;
}

TEST_F(PlacementFileTest, SaveAndLoadRoundTrip) {
  const auto path = (TempDir() / "SetKoma.pzt").string();
  s.Ban[1][7] = 1;
  s.Ban[11][10] = 14;
  s.Ban[6][9] = 8;
  s.Ban[3][3] = 27;  // a game position holds the computer's pieces too
  s.Ban[0][1] = 5;   // scratch cells are not part of the file
  const BoardArray saved = s.Ban;
  p.savePaths.push_back(path);
  MenuFile_Click(s, p, kMenuFileSave);
  EXPECT_TRUE(p.boxes.empty());
  EXPECT_EQ(ReadAll(path), EncodePlacement(saved));
  EXPECT_EQ(s.Ban, saved);  // saving changes nothing

  s.Ban = BoardArray{};
  p.openPaths.push_back(path);
  MenuFile_Click(s, p, kMenuFileLoad);
  EXPECT_TRUE(p.boxes.empty());
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) EXPECT_EQ(s.Ban[x][y], saved[x][y]) << x << ", " << y;
  EXPECT_EQ(s.Ban[0][1], 0);
}

TEST_F(PlacementFileTest, EmptyBoardSavesAsZerosAndLoadsBackIntoPlacement) {
  const auto path = (TempDir() / "empty.pzt").string();
  p.savePaths.push_back(path);
  MenuFile_Click(s, p, kMenuFileSave);
  EXPECT_EQ(ReadAll(path), std::vector<std::uint8_t>(484, 0));

  s.Ban[5][8] = 6;
  s.Selected = True;
  s.SrcX = 0;
  s.SrcY = 4;
  s.OkiKomaLast = 12;
  s.LastX = 3;
  s.LogText = "log";
  p.SetMenuEnabled(MenuId::Help, 5, true);
  const auto stock = s.OkiKomaList;
  p.openPaths.push_back(path);
  MenuFile_Click(s, p, kMenuFileLoad);
  EXPECT_EQ(CountCodes(s, 1, 30), 0);
  EXPECT_FALSE(p.stockVisible);
  EXPECT_EQ(p.logHeight, 439);
  EXPECT_FALSE(p.MenuEnabled(MenuId::Help, 5));
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 0));
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 1));
  EXPECT_EQ(s.Selected, False);  // the next board click selects, not places
  // The stock, the last move and the log are not part of a placement.
  EXPECT_EQ(s.OkiKomaList, stock);
  EXPECT_EQ(s.OkiKomaLast, 12);
  EXPECT_EQ(s.LastX, 3);
  EXPECT_EQ(s.LogText, "log");
  EXPECT_EQ(p.writeBanCount, 0);
}

TEST_F(PlacementFileTest, LoadRefusesAnyLengthButFourHundredEightyFour) {
  s.Ban[2][9] = 5;
  const BoardArray before = s.Ban;
  for (std::size_t size : {0u, 4u, 480u, 483u, 485u, 968u}) {
    const auto path = (TempDir() / ("len" + std::to_string(size))).string();
    WriteAll(path, std::vector<std::uint8_t>(size, 1));
    p.openPaths.push_back(path);
    MenuFile_Click(s, p, kMenuFileLoad);
    ASSERT_EQ(p.boxes.size(), 1u) << size;
    EXPECT_EQ(p.boxes[0].text, "ファイルを読み込めません");
    EXPECT_EQ(p.boxes[0].title, "Velmora");
    EXPECT_EQ(p.boxes[0].buttons, Buttons::OK);
    EXPECT_EQ(s.Ban, before);
    EXPECT_TRUE(p.stockVisible);  // placement goes on
    p.boxes.clear();
  }
}

TEST_F(PlacementFileTest, SaveOnlyOntoANewEmptyOrPlacementFile) {
  s.Ban[4][9] = 11;
  const auto expected = EncodePlacement(s.Ban);
  struct Case {
    const char* name;
    int existing;  // -1: no file yet
    bool written;
  };
  const Case cases[] = {{"new.pzt", -1, true},    {"empty.pzt", 0, true},
                        {"old.pzt", 484, true},   {"short.pzt", 483, false},
                        {"long.pzt", 485, false}, {"text.txt", 10, false}};
  for (const Case& c : cases) {
    const auto path = TempDir() / c.name;
    const std::vector<std::uint8_t> old(c.existing < 0 ? 0 : c.existing, 0x5A);
    if (c.existing >= 0) WriteAll(path, old);
    p.boxes.clear();
    p.savePaths.push_back(path.string());
    MenuFile_Click(s, p, kMenuFileSave);
    if (c.written) {
      EXPECT_TRUE(p.boxes.empty()) << c.name;
      EXPECT_EQ(ReadAll(path), expected) << c.name;
    } else {
      ASSERT_EQ(p.boxes.size(), 1u) << c.name;
      EXPECT_EQ(p.boxes[0].text, "ファイルに書き込めません");
      EXPECT_EQ(p.boxes[0].title, "Velmora");
      EXPECT_EQ(ReadAll(path), old) << c.name;
    }
  }
  EXPECT_TRUE(p.stockVisible);  // saving leaves placement alone
}

TEST_F(PlacementFileTest, CountCheckKeepsTheFirstPiecesInFileOrder) {
  // KomaCount: one fleet carrier (1), four destroyers (8) for each side.
  const auto path = (TempDir() / "many.pzt").string();
  // clang-format off
  WriteAll(path, FileWith({{3, 7, 1}, {1, 10, 1}, {2, 8, 1},  // column 1 comes first
                           {1, 2, 17}, {9, 9, 17},           // the computer's count is its own
                           {2, 9, 8}, {2, 10, 8}, {5, 3, 8}, {7, 7, 8}, {7, 8, 8}, {11, 11, 8},
                           {1, 3, 24}, {1, 4, 24}, {1, 5, 24}, {2, 2, 24}, {2, 3, 24}}));
  // clang-format on
  p.openPaths.push_back(path);
  MenuFile_Click(s, p, kMenuFileLoad);
  EXPECT_EQ(s.Ban[1][10], 1);
  EXPECT_EQ(s.Ban[2][8], 0);
  EXPECT_EQ(s.Ban[3][7], 0);
  EXPECT_EQ(s.Ban[1][2], 17);
  EXPECT_EQ(s.Ban[9][9], 0);
  EXPECT_EQ(s.Ban[2][9], 8);
  EXPECT_EQ(s.Ban[2][10], 8);
  EXPECT_EQ(s.Ban[5][3], 8);  // a player's piece in row 3 stays there
  EXPECT_EQ(s.Ban[7][7], 8);
  EXPECT_EQ(s.Ban[7][8], 0);
  EXPECT_EQ(s.Ban[11][11], 0);
  EXPECT_EQ(s.Ban[1][3], 24);
  EXPECT_EQ(s.Ban[2][2], 24);
  EXPECT_EQ(s.Ban[2][3], 0);
}

TEST_F(PlacementFileTest, ValuesOutsideTheBoardCodesBecomeEmptySea) {
  struct Case {
    Long value;
    Long kept;  // what stands on the cell afterwards
    bool endsPlacementMode;
  };
  const Case cases[] = {
      {0, 0, false},   {1, 1, false},   {14, 14, false},    {15, 0, false},      {-1, 0, false},
      {-15, 0, false}, {-16, 0, false}, {-20, 0, false},    {INT_MIN, 0, false}, {16, 0, true},
      {17, 17, true},  {30, 30, true},  {31, 0, true},      {32, 0, true},       {33, 0, true},
      {46, 0, true},   {1000, 0, true}, {INT_MAX, 0, true},
  };
  for (const Case& c : cases) {
    MakeFleet(s);
    ResetGame(s, p);
    const auto path = (TempDir() / "odd.pzt").string();
    // With a ship of the player's that can move: its game goes on.
    WriteAll(path, FileWith({{6, 4, c.value}, {6, 9, 8}}));
    p.openPaths.push_back(path);
    MenuFile_Click(s, p, kMenuFileLoad);
    EXPECT_TRUE(p.boxes.empty()) << c.value;
    EXPECT_EQ(s.Ban[6][4], c.kept) << c.value;
    EXPECT_EQ(s.PlaceMode, c.endsPlacementMode ? False : True) << c.value;
    EXPECT_EQ(p.MenuEnabled(MenuId::Conn, 0), !c.endsPlacementMode) << c.value;
    EXPECT_EQ(p.MenuEnabled(MenuId::Conn, 1), !c.endsPlacementMode) << c.value;
  }
}

TEST_F(PlacementFileTest, FileWithComputerPiecesContinuesTheGame) {
  const auto path = (TempDir() / "game.pzt").string();
  WriteAll(path, FileWith({{5, 9, 3}, {5, 3, 19}}));
  for (Integer playerTurn : {True, False}) {
    ResetGame(s, p);
    s.PlayerTurn = playerTurn;
    s.ComTurn = static_cast<Integer>(~playerTurn);
    s.EndedBy = EndRule::Draw;  // the game before, and its quiet moves
    s.QuietMoves = 150;
    p.openPaths.push_back(path);
    MenuFile_Click(s, p, kMenuFileLoad);
    EXPECT_EQ(s.PlaceMode, False);
    EXPECT_EQ(s.EndedBy, EndRule::None) << "the file's game has not ended";
    EXPECT_EQ(s.QuietMoves, 0);
    EXPECT_EQ(s.PlayerTurn, playerTurn);  // the turn goes on as it was
    EXPECT_EQ(s.ComTurn, static_cast<Integer>(~playerTurn));
    EXPECT_FALSE(p.MenuEnabled(MenuId::Conn, 0));
    EXPECT_FALSE(p.MenuEnabled(MenuId::Conn, 1));
    EXPECT_FALSE(p.stockVisible);
    EXPECT_EQ(s.Ban[5][3], 19);
  }
}

// A file's position whose side to move cannot move ends its game at once,
// as a start from the menu does: the same box, the record's end and the
// reset; otherwise the turn would never end.
TEST_F(PlacementFileTest, FileWhoseSideToMoveCannotMoveEndsItsGame) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, Long>> cells;
    bool playerToMove;
    const char* text;  // nullptr: the game goes on
    const char* title;
    EndRule rule;
  };
  // The computer's battleship on row 1 between its own mines: row 1 and the
  // edge close it in.
  const std::vector<std::tuple<int, int, Long>> walledCom = {
      {1, 1, 20}, {2, 1, 27}, {1, 2, 27}, {6, 9, 8}};
  const Case cases[] = {
      {"the computer, to move, has only a mine",
       {{6, 3, 27}, {6, 9, 8}},
       false,
       "相手の動かす駒が無くなりました。",
       "あなたの勝ちです",
       EndRule::ComStuck},
      {"the computer, to move, is walled in", walledCom, false, kMsgComNoMove, "あなたの勝ちです",
       EndRule::ComNoMove},
      {"the player, to move, has only a mine",
       {{6, 9, 11}, {6, 3, 20}},
       true,
       "動かす駒がありません。投了します",
       "あなたの負けです",
       EndRule::PlayerStuck},
      {"the player, to move, is walled in",
       {{11, 10, 8}, {10, 10, 11}, {11, 9, 11}, {6, 3, 20}},
       true,
       kMsgPlayerNoMove,
       "あなたの負けです",
       EndRule::PlayerNoMove},
      {"the player moves first and can: the walled-in computer is looked at after its move",
       walledCom, true, nullptr, nullptr, EndRule::None},
  };
  const auto path = (TempDir() / "stuck.pzt").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGame(s, p);
    s.PlayerTurn = Flag(c.playerToMove);
    s.ComTurn = static_cast<Integer>(~s.PlayerTurn);
    p.boxes.clear();
    WriteAll(path, FileWith(c.cells));
    p.openPaths.push_back(path);
    bool overAtBox = false;
    p.onMsgBox = [&] { overAtBox = s.GameOver && CountCodes(s, 1, 30) > 0; };
    MenuFile_Click(s, p, kMenuFileLoad);
    EXPECT_EQ(s.EndedBy, c.rule);
    if (!c.text) {
      EXPECT_TRUE(p.boxes.empty());
      EXPECT_EQ(s.PlaceMode, False);
      continue;
    }
    ASSERT_EQ(p.boxes.size(), 1u);
    EXPECT_EQ(p.boxes[0].text, c.text);
    EXPECT_EQ(p.boxes[0].title, c.title);
    EXPECT_TRUE(overAtBox) << "the box stands over the loaded position";
    EXPECT_EQ(s.Record.end, c.rule);
    EXPECT_EQ(s.Record.endText, c.text);
    EXPECT_EQ(s.PlaceMode, True) << "back to placement";
    EXPECT_EQ(s.ComTurn, False) << "no turn is left to think about";
    EXPECT_EQ(CountCodes(s, 1, 30), 0);
  }
}

TEST_F(PlacementFileTest, CancelledDialogsAreSilent) {
  s.Ban[3][8] = 2;
  const BoardArray before = s.Ban;
  p.openPaths = {""};
  MenuFile_Click(s, p, kMenuFileLoad);
  p.savePaths = {""};
  MenuFile_Click(s, p, kMenuFileSave);
  EXPECT_TRUE(p.boxes.empty());
  EXPECT_EQ(s.Ban, before);
  EXPECT_TRUE(p.stockVisible);
}

// A save that cannot reach its file must not look like a success.
TEST_F(PlacementFileTest, PathsThatCannotBeReachedAreReported) {
  s.Ban[3][8] = 2;
  const BoardArray before = s.Ban;
  p.openPaths = {(TempDir() / "missing.pzt").string()};
  MenuFile_Click(s, p, kMenuFileLoad);
  p.savePaths = {(TempDir() / "no-such-folder" / "x.pzt").string()};
  MenuFile_Click(s, p, kMenuFileSave);
  ASSERT_EQ(p.boxes.size(), 2u);
  EXPECT_EQ(p.boxes[0].title, "53");
  EXPECT_EQ(p.boxes[1].title, "76");
  // A load speaks of reading, a save of writing.
  EXPECT_NE(p.boxes[0].text.find("読み込みできません"), std::string::npos) << p.boxes[0].text;
  EXPECT_NE(p.boxes[1].text.find("書き込みできません"), std::string::npos) << p.boxes[1].text;
  EXPECT_EQ(s.Ban, before);
  EXPECT_TRUE(p.stockVisible);
  EXPECT_FALSE(std::filesystem::exists(TempDir() / "no-such-folder"));
}

// A folder or a FIFO chosen as the file: the load and the save say so, in
// words of reading and of writing, and never wait on a FIFO or replace it.
TEST_F(PlacementFileTest, AFolderOrAFifoChosenAsTheFileIsReported) {
  s.Ban[3][8] = 2;
  const BoardArray before = s.Ban;
  const auto folder = TempDir() / "配置フォルダー";
  std::filesystem::create_directories(folder);
  const auto fifoPath = TempDir() / "pipe.pzt";
  FifoGuard fifo(fifoPath.string());
  ASSERT_TRUE(fifo.Made());
  struct Case {
    std::filesystem::path path;
    int command;
    const char* says;
  };
  const Case cases[] = {
      {folder, kMenuFileLoad, "読み込みできません（ファイルではありません（フォルダーです））"},
      {folder, kMenuFileSave, "書き込みできません（ファイルではありません（フォルダーです））"},
      {fifoPath, kMenuFileLoad, "読み込みできません（通常のファイルではありません"},
      {fifoPath, kMenuFileSave, "書き込みできません（通常のファイルではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string() + " " + std::to_string(c.command));
    p.boxes.clear();
    (c.command == kMenuFileLoad ? p.openPaths : p.savePaths).push_back(c.path.string());
    MenuFile_Click(s, p, c.command);
    ASSERT_EQ(p.boxes.size(), 1u);
    EXPECT_NE(p.boxes[0].text.find(c.says), std::string::npos) << p.boxes[0].text;
    EXPECT_NE(p.boxes[0].title, "Velmora");  // titled with its number
    EXPECT_EQ(s.Ban, before);
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_fifo(fifoPath));
  EXPECT_FALSE(fifo.Released()) << "a command waited on the FIFO";
}

// A platform whose file operations fail with a given error.
class FailingFiles : public FakePlatform {
 public:
  FileError failure{57, "デバイス I/O エラーです"};
  bool ReadBinaryFile(const std::string&, std::vector<std::uint8_t>&, FileError& e) override {
    e = failure;
    return false;
  }
  bool WriteBinaryFile(const std::string&, const std::vector<std::uint8_t>&,
                       FileError& e) override {
    e = failure;
    return false;
  }
};

TEST_F(PlacementFileTest, OtherErrorsShowTheirTextTitledWithTheirNumber) {
  FailingFiles f;
  const auto path = TempDir() / "SetKoma.pzt";
  const std::vector<std::uint8_t> old = FileWith({{1, 8, 2}});
  WriteAll(path, old);
  s.Ban[9][9] = 4;
  const BoardArray before = s.Ban;

  f.savePaths.push_back(path.string());
  MenuFile_Click(s, f, kMenuFileSave);
  f.openPaths.push_back(path.string());
  MenuFile_Click(s, f, kMenuFileLoad);
  ASSERT_EQ(f.boxes.size(), 2u);
  for (const ShownBox& b : f.boxes) {
    EXPECT_EQ(b.text, "デバイス I/O エラーです");
    EXPECT_EQ(b.title, "57");
    EXPECT_EQ(b.buttons, Buttons::OK);
  }
  EXPECT_EQ(ReadAll(path), old);  // the failed save left the old file
  EXPECT_EQ(s.Ban, before);
  EXPECT_TRUE(f.stockVisible);  // the command ended there

  // Error 75 stays silent whichever step raises it.
  f.boxes.clear();
  f.failure = {kPathFileAccessError, "パス名またはファイル名が無効です"};
  f.savePaths.push_back(path.string());
  MenuFile_Click(s, f, kMenuFileSave);
  f.openPaths.push_back(path.string());
  MenuFile_Click(s, f, kMenuFileLoad);
  EXPECT_TRUE(f.boxes.empty());
}

}  // namespace
}  // namespace velmora::testing
