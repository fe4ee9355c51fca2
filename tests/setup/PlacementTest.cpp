// The stock, picking a piece from it, the end of placing and the reset.
#include <gtest/gtest.h>

#include "setup/GameFlow.h"
#include "setup/Placement.h"
#include "setup/PlacementFile.h"
#include "setup/PlacementMenu.h"
#include "tests/setup/SetupFixture.h"

namespace velmora::testing {
namespace {

using PlacementTest = SetupTest;

// Pixel position inside stock slot i.
int SlotX(int i) { return StockColumnOf(i) * kCell + kCell / 2; }
int SlotY(int i) { return StockRowOf(i) * kCell + kCell / 2; }

void ExpectPlacementTargets(const GameState& s) {
  for (int x = 0; x <= 12; ++x)
    for (int y = 0; y <= 12; ++y) {
      const bool target = x >= 1 && x <= 11 && y >= 7 && y <= 10 && s.Ban[x][y] == 0 &&
                          !(y == 7 && (x == 4 || x == 8));
      EXPECT_EQ(s.MoveMap[x][y], target ? 1 : 0) << "cell (" << x << ", " << y << ")";
    }
}

TEST_F(PlacementTest, StockCursorMarksOnlySlotsHoldingAPiece) {
  struct Case {
    int x, y;
    Long okiX, okiY;
  };
  // The fleet of 30 fills slots 0..29; slot 30 and slots 31..34 are empty.
  const Case cases[] = {
      {0, 0, 0, 0},      {39, 39, 0, 0},     {45, 90, 1, 2},     {170, 60, 4, 1},  // slot 29
      {170, 90, -1, -1}, {170, 130, -1, -1}, {199, 279, -1, -1},  // slots 30, 31, 34
      {210, 10, -1, -1}, {10, 285, -1, -1},  {800, 900, -1, -1},  // off the grid
  };
  for (const Case& c : cases) {
    OkiKoma_MouseMove(s, p, 0, 0, c.x, c.y);
    EXPECT_EQ(s.OkiX, c.okiX) << c.x << ", " << c.y;
    EXPECT_EQ(s.OkiY, c.okiY) << c.x << ", " << c.y;
  }
  s.OkiKomaList[8] = 0;  // an emptied slot in the middle
  OkiKoma_MouseMove(s, p, 0, 0, SlotX(8), SlotY(8));
  EXPECT_EQ(s.OkiX, -1);
  EXPECT_EQ(p.writeBanCount, 0);
}

TEST_F(PlacementTest, StockCursorStaysWhileAPieceIsSelected) {
  OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(3), SlotY(3));
  ASSERT_TRUE(s.Selected);
  OkiKoma_MouseMove(s, p, 0, 0, SlotX(20), SlotY(20));
  OkiKoma_MouseMove(s, p, 0, 0, SlotX(31), SlotY(31));
  EXPECT_EQ(s.OkiX, 0);
  EXPECT_EQ(s.OkiY, 3);
}

TEST_F(PlacementTest, PickingAStockPieceSelectsItAndMarksFreeSetupCells) {
  s.Ban[5][8] = 3;      // a placed piece is no target
  s.Ban[2][3] = 20;     // nor is anything outside rows 7..10
  s.MoveMap[2][3] = 1;  // left over from an earlier selection
  s.MoveMap[6][11] = 1;
  OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(12), SlotY(12));
  EXPECT_TRUE(s.Selected);
  EXPECT_EQ(s.SrcX, 0);
  EXPECT_EQ(s.SrcY, 12);
  ExpectPlacementTargets(s);
  EXPECT_EQ(p.writeWLCalls, std::vector<std::int32_t>{s.OkiKomaList[12]});

  // Another stock piece takes over the selection and the map is built anew.
  s.Ban[1][10] = 4;
  OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(25), SlotY(25));
  EXPECT_EQ(s.SrcY, 25);
  ExpectPlacementTargets(s);
  EXPECT_EQ(p.writeBanCount, 0);
}

TEST_F(PlacementTest, ClickOnAnEmptySlotKeepsTheSelection) {
  // Nothing selected: nothing becomes selected, the table shows type 0.
  OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(30), SlotY(30));
  EXPECT_FALSE(s.Selected);
  EXPECT_EQ(p.writeWLCalls.back(), 0);

  // A piece taken up from the board stays selected; the cursor still moves.
  s.Selected = True;
  s.SrcX = 3;
  s.SrcY = 9;
  for (int slot : {30, 31, 34}) {
    OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(slot), SlotY(slot));
    EXPECT_TRUE(s.Selected);
    EXPECT_EQ(s.SrcX, 3);
    EXPECT_EQ(s.SrcY, 9);
    EXPECT_EQ(s.OkiX, StockColumnOf(slot));
    EXPECT_EQ(s.OkiY, StockRowOf(slot));
    EXPECT_EQ(p.writeWLCalls.back(), 0);
  }
}

// Should stock slots 31..34 hold pieces (a data file with a fleet above 30),
// they are never shown under the cursor, picked or placed.
TEST_F(PlacementTest, StockSlotsBeyondThirtyAreNeverPickedOrPlaced) {
  for (int i = 0; i < kStockColumns * kStockRows; ++i) s.OkiKomaInit[i] = s.OkiKomaList[i] = 11;
  for (int slot = 31; slot <= 34; ++slot) {
    OkiKoma_MouseMove(s, p, 0, 0, SlotX(slot), SlotY(slot));
    EXPECT_EQ(s.OkiX, -1) << slot;
    OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(slot), SlotY(slot));
    EXPECT_FALSE(s.Selected) << slot;
    EXPECT_EQ(p.writeWLCalls.back(), 0) << slot;
    BanFR_MouseDown(s, p, kLeftButton, 0, 5 * 40 + 5, 8 * 40 + 5);
  }
  EXPECT_EQ(CountCodes(s, 1, 30), 0);
  EXPECT_TRUE(p.boxes.empty());

  MenuFile_Click(s, p, kMenuFileRandom);
  EXPECT_EQ(CountCodes(s, 1, 30), 31);  // slots 0..30
}

TEST_F(PlacementTest, RightClickCancelsWithoutTouchingBoardOrStock) {
  OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(0), SlotY(0));
  s.Ban[6][9] = 7;
  const auto ban = s.Ban;
  const auto stock = s.OkiKomaList;
  OkiKoma_MouseDown(s, p, kRightButton, 0, SlotX(5), SlotY(5));
  EXPECT_FALSE(s.Selected);
  EXPECT_EQ(s.Ban, ban);
  EXPECT_EQ(s.OkiKomaList, stock);
  EXPECT_EQ(p.writeWLCalls.back(), 0);

  // Other buttons do nothing but move the cursor.
  p.writeWLCalls.clear();
  OkiKoma_MouseDown(s, p, 4, 0, SlotX(2), SlotY(2));
  EXPECT_FALSE(s.Selected);
  EXPECT_TRUE(p.writeWLCalls.empty());
}

TEST_F(PlacementTest, StockIgnoresClicksOutsidePlacementMode) {
  s.PlaceMode = False;
  s.OkiX = 7;  // the computer player's own use of the variables
  s.OkiY = 8;
  OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(0), SlotY(0));
  OkiKoma_MouseDown(s, p, kRightButton, 0, SlotX(0), SlotY(0));
  EXPECT_FALSE(s.Selected);
  EXPECT_EQ(s.OkiX, 7);
  EXPECT_EQ(s.OkiY, 8);
  EXPECT_TRUE(p.writeWLCalls.empty());
}

TEST_F(PlacementTest, EndPlacementHidesTheStockAndOpensTheStart) {
  p.SetMenuEnabled(MenuId::Help, 5, true);
  EndPlacement(s, p);
  EXPECT_EQ(p.stockClears, 1);
  EXPECT_FALSE(p.stockVisible);
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 0));
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 1));
  EXPECT_FALSE(p.MenuEnabled(MenuId::Help, 5));
  EXPECT_EQ(p.logHeight, 439);
  EXPECT_TRUE(s.PlaceMode);
}

TEST_F(PlacementTest, ResetGameReturnsToAFreshPlacement) {
  // A game in progress, the computer to move.
  for (int x = 0; x <= 12; ++x)
    for (int y = 0; y <= 12; ++y) s.Ban[x][y] = (x + y) % 31;
  s.Ban[0][0] = 5;  // scratch cells of the computer player
  s.Ban[0][1] = 21;
  s.PlaceMode = False;
  s.PlayerTurn = False;
  s.ComTurn = True;
  s.Selected = True;
  s.OkiKomaList.fill(0);
  s.OkiKomaLast = 4;
  s.MoveMap[3][3] = 1;
  s.LastX = 6;
  s.LastY = 4;
  s.MarkOn[2] = True;
  s.MarkX[2] = 6;
  s.MarkY[2] = 4;
  s.SrcX = 2;
  s.SrcY = 2;
  p.SetMenuEnabled(MenuId::Conn, 0, false);
  p.SetMenuEnabled(MenuId::Conn, 1, false);
  p.SetMenuEnabled(MenuId::Help, 5, false);
  p.stockVisible = false;
  p.logHeight = 439;
  s.LogText = "海域(3,4)で敵軍と戦闘\r\n";
  s.Notes[6][4] = 7;
  const auto border = s.Ban;

  ResetGame(s, p);

  EXPECT_EQ(s.Notes, (std::array<std::array<Integer, 13>, 13>{}));

  for (int x = 0; x <= 12; ++x)
    for (int y = 0; y <= 12; ++y) {
      const bool sea = x >= 1 && x <= 11 && y >= 1 && y <= 11;
      EXPECT_EQ(s.Ban[x][y], sea ? 0 : border[x][y]) << x << ", " << y;
    }
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_EQ(s.PlayerTurn, True);
  EXPECT_EQ(s.ComTurn, False);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(s.OkiKomaList, s.OkiKomaInit);
  EXPECT_EQ(s.OkiKomaLast, 30);
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 0));
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 1));
  EXPECT_TRUE(p.MenuEnabled(MenuId::Help, 5));
  EXPECT_TRUE(p.stockVisible);
  EXPECT_EQ(p.logHeight, 159);
  EXPECT_EQ(s.LogText, "");
  EXPECT_EQ(p.writeBanCount, 0);
  // The squares of the last move go with the old board; a marker keeps its
  // check mark but, like one switched on before any move, marks (0, 0).
  EXPECT_EQ(s.SrcX, 0);
  EXPECT_EQ(s.SrcY, 0);
  EXPECT_EQ(s.LastX, 0);
  EXPECT_EQ(s.LastY, 0);
  EXPECT_EQ(s.MarkX[2], 0);
  EXPECT_EQ(s.MarkY[2], 0);
  EXPECT_EQ(s.MarkOn[2], True);
  EXPECT_EQ(s.MoveMap[3][3], 1);  // drawn only under a selection

  // The next clock tick stops the computer's timer.
  s.ThinkTimerOn = true;
  tmrMain_Timer(s, p);
  EXPECT_FALSE(s.ThinkTimerOn);
}

TEST_F(PlacementTest, GameCountCountsResets) {
  EXPECT_EQ(s.GameCount, 0);
  for (int n = 1; n <= 5; ++n) {
    ResetGame(s, p);
    EXPECT_EQ(s.GameCount, n);
  }
}

// Needs the stock branch of ExecuteMove.
TEST_F(PlacementTest, ThirtiethPlacementEndsThePlacingStage) {
  p.SetMenuEnabled(MenuId::Help, 5, true);
  int placed = 0;
  for (int y = 7; y <= 10 && placed < 30; ++y)
    for (int x = 1; x <= 11 && placed < 30; ++x) {
      if (y == 7 && (x == 4 || x == 8)) continue;
      const Integer type = s.OkiKomaList[0];
      OkiKoma_MouseDown(s, p, kLeftButton, 0, SlotX(0), SlotY(0));
      ASSERT_TRUE(s.Selected);
      BanFR_MouseDown(s, p, kLeftButton, 0, (x - 1) * 40 + 5, (y - 1) * 40 + 5);
      ASSERT_EQ(s.Ban[x][y], type);
      ASSERT_FALSE(s.Selected);
      ++placed;
      if (placed < 30) {
        ASSERT_TRUE(p.stockVisible) << placed;
        ASSERT_EQ(s.OkiKomaLast, 30 - placed);
      }
    }
  EXPECT_EQ(CountCodes(s, 1, 14), 30);
  EXPECT_EQ(s.OkiKomaLast, 0);
  EXPECT_EQ(p.stockClears, 1);
  EXPECT_FALSE(p.stockVisible);
  EXPECT_EQ(p.logHeight, 439);
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 0));
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 1));
  EXPECT_FALSE(p.MenuEnabled(MenuId::Help, 5));
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_TRUE(p.boxes.empty());
}

// The stage of play that the window shows is the state's: after each way
// of getting there, the start commands are offered and the stock shown
// exactly as the state says, and the menus, the stock box and the log's
// height that the game set on the platform agree with it.
struct StageCase {
  const char* name;
  void (*steps)(GameState&, FakePlatform&, const std::filesystem::path& dir);
  bool offered;
  bool shown;
};

void PlayerPiece(GameState& s) { s.Ban[3][8] = 5; }

void LoadBoard(GameState& s, FakePlatform& p, const std::filesystem::path& dir, bool com) {
  BoardArray ban{};
  ban[3][8] = 5;
  if (com) ban[3][3] = ComCode(5);
  const std::string path = (dir / "board.pzt").string();
  FileError error;
  ASSERT_TRUE(p.WriteBinaryFile(path, EncodePlacement(ban), error));
  p.openPaths.push_back(path);
  MenuFile_Click(s, p, kMenuFileLoad);
}

const StageCase kStages[] = {
    {"start-up", [](GameState&, FakePlatform&, const std::filesystem::path&) {}, false, true},
    {"placing ended from the menu",
     [](GameState& s, FakePlatform& p, const std::filesystem::path&) {
       MenuFile_Click(s, p, kMenuFileEnd);
     },
     true, false},
    {"random placement",
     [](GameState& s, FakePlatform& p, const std::filesystem::path&) {
       MenuFile_Click(s, p, kMenuFileRandom);
     },
     true, false},
    {"placing ended, then the reset",
     [](GameState& s, FakePlatform& p, const std::filesystem::path&) {
       MenuFile_Click(s, p, kMenuFileEnd);
       MenuFile_Click(s, p, kMenuFileReset);
     },
     true, true},
    {"a game started after placing ended",
     [](GameState& s, FakePlatform& p, const std::filesystem::path&) {
       PlayerPiece(s);
       MenuFile_Click(s, p, kMenuFileEnd);
       MenuConn_Click(s, p, kMenuConnFirst);
     },
     false, false},
    // The start commands come with the reset: a game started then keeps
    // the stock box and the short log, as the game has always shown it.
    {"a game started after the reset",
     [](GameState& s, FakePlatform& p, const std::filesystem::path&) {
       MenuFile_Click(s, p, kMenuFileReset);
       PlayerPiece(s);
       MenuConn_Click(s, p, kMenuConnSecond);
     },
     false, true},
    {"placing ended in a game",
     [](GameState& s, FakePlatform& p, const std::filesystem::path&) {
       PlayerPiece(s);
       MenuFile_Click(s, p, kMenuFileEnd);
       MenuConn_Click(s, p, kMenuConnFirst);
       MenuFile_Click(s, p, kMenuFileEnd);
     },
     true, false},
    {"a position with the enemy loaded",
     [](GameState& s, FakePlatform& p, const std::filesystem::path& dir) {
       LoadBoard(s, p, dir, true);
     },
     false, false},
    {"a placement without the enemy loaded",
     [](GameState& s, FakePlatform& p, const std::filesystem::path& dir) {
       LoadBoard(s, p, dir, false);
     },
     true, false},
};

TEST_F(PlacementTest, TheStageOfPlayIsTheStatesAndThePlatformShowsTheSame) {
  for (const StageCase& c : kStages) {
    SCOPED_TRACE(c.name);
    s = GameState{};
    MakeFleet(s);
    p = FakePlatform{};
    c.steps(s, p, TempDir());
    EXPECT_EQ(s.StartOffered, c.offered);
    EXPECT_EQ(s.StockShown, c.shown);
    EXPECT_EQ(p.MenuEnabled(MenuId::Conn, kMenuConnFirst), s.StartOffered);
    EXPECT_EQ(p.MenuEnabled(MenuId::Conn, kMenuConnSecond), s.StartOffered);
    EXPECT_EQ(p.MenuEnabled(MenuId::Help, kMenuHelpIsland), s.StockShown);
    EXPECT_EQ(p.stockVisible, s.StockShown);
    EXPECT_EQ(p.logHeight, s.StockShown ? kLogHeightShort : kLogHeightTall);
    // A copy of the state is a copy of the stage too.
    const GameState copy = s;
    EXPECT_EQ(copy.StartOffered, c.offered);
    EXPECT_EQ(copy.StockShown, c.shown);
  }
}

}  // namespace
}  // namespace velmora::testing
