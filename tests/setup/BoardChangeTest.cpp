// Whatever sets the board anew (a file, a random placement, the end of
// placement, a reset, a game start) sends the computer back to the start of
// its turn, so that it never plays from a capture table of another board.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "computer/Think.h"
#include "setup/GameFlow.h"
#include "setup/Placement.h"
#include "setup/PlacementFile.h"
#include "setup/PlacementMenu.h"
#include "tests/setup/SetupFixture.h"

namespace velmora::testing {
namespace {

class BoardChangeTest : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    // Every piece arrives on empty sea and every battle is held by the
    // defender, except that a cruiser sinks a repair ship.
    const Long ranges[16] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 4, 4, 2, 0};
    for (int t = 0; t < 16; ++t) {
      s.KomaMove[t] = ranges[t];
      s.Kekka[t][0] = 3;
    }
    s.Kekka[kCruiser][kRepairShip] = 1;
  }

  void ComputerToMove() {
    s.PlaceMode = False;
    s.PlayerTurn = False;
    s.ComTurn = True;
    s.ThinkTimerOn = true;
  }

  // The computer's cruiser on (5, 7) beside the player's repair ship on
  // (5, 8): ticks through phases 9, 0 and 1 until the capture is listed.
  void ListTheCruisersCapture() {
    ComputerToMove();
    s.Ban[5][7] = ComCode(kCruiser);
    s.Ban[5][8] = kRepairShip;
    s.ThinkStep = 9;
    for (int tick = 0; tick < 3; ++tick) tmrThink_Timer(s, p);
    ASSERT_EQ(s.ThinkStep, 2);
    const CaptureRec& e = s.CaptureList[static_cast<std::size_t>(s.CaptureCount)];
    ASSERT_EQ(e.KomaX, 5);
    ASSERT_EQ(e.KomaY, 7);
    ASSERT_EQ(e.AtkX[1], 5);
    ASSERT_EQ(e.AtkY[1], 8);
  }

  // Ticks of the computer's timer until it has moved; false when it has not
  // within ten cycles of its phases.
  bool ComputerMoves() {
    for (int tick = 0; tick < 80; ++tick) {
      tmrThink_Timer(s, p);
      if (!s.ThinkTimerOn) return true;
    }
    return false;
  }

  std::string WriteFile(std::initializer_list<std::tuple<int, int, Long>> cells) {
    BoardArray ban{};
    for (auto [x, y, v] : cells) ban[x][y] = v;
    const auto bytes = EncodePlacement(ban);
    const auto path = (TempDir() / "position.pzt").string();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
  }
};

TEST_F(BoardChangeTest, FileLoadedDuringTheComputersTurnIsReadAfresh) {
  s.Ban[2][2] = ComCode(kDestroyer);
  ListTheCruisersCapture();
  // A position where (5, 7) holds the player's own cruiser.
  p.openPaths.push_back(WriteFile({{5, 7, kCruiser}, {2, 2, ComCode(kDestroyer)}}));
  MenuFile_Click(s, p, kMenuFileLoad);
  ASSERT_EQ(s.PlaceMode, False);
  ASSERT_EQ(s.ComTurn, True);  // the turn goes on

  ASSERT_TRUE(ComputerMoves());
  EXPECT_EQ(s.MovedKoma, ComCode(kDestroyer));  // its own piece, the only one it has
  EXPECT_EQ(s.Ban[5][7], kCruiser);
  EXPECT_EQ(s.Ban[5][8], 0);
}

TEST_F(BoardChangeTest, GameStartedOverAnOldBoardStartsTheComputersTurnAfresh) {
  ListTheCruisersCapture();
  // The start finds another board than the table was built from, with the
  // player's cruiser on (5, 7), and no reset has been between.
  s.Ban = BoardArray{};
  s.Ban[5][7] = kCruiser;
  s.PlaceMode = True;
  s.PlayerTurn = True;
  s.ComTurn = False;
  MenuConn_Click(s, p, kMenuConnSecond);
  ASSERT_EQ(s.ComTurn, True);

  s.ThinkTimerOn = true;
  tmrThink_Timer(s, p);
  EXPECT_EQ(s.ThinkStep, 0);  // the first tick cleared the table
  EXPECT_EQ(s.CaptureList[1].KomaX, 0);
  ASSERT_TRUE(ComputerMoves());
  EXPECT_GE(s.MovedKoma, ComCode(1));
  EXPECT_EQ(s.Ban[5][7], kCruiser);
}

TEST_F(BoardChangeTest, EveryCommandThatSetsTheBoardRestartsTheComputersTurn) {
  struct Case {
    const char* what;
    std::function<void()> command;
  };
  const Case cases[] = {
      {"load a position",
       [&] {
         p.openPaths.push_back(WriteFile({{6, 9, kDestroyer}, {6, 3, ComCode(kDestroyer)}}));
         MenuFile_Click(s, p, kMenuFileLoad);
       }},
      {"load a placement",
       [&] {
         p.openPaths.push_back(WriteFile({{6, 9, kDestroyer}}));
         MenuFile_Click(s, p, kMenuFileLoad);
       }},
      {"random placement", [&] { MenuFile_Click(s, p, kMenuFileRandom); }},
      {"end of placement", [&] { MenuFile_Click(s, p, kMenuFileEnd); }},
      {"back to placement", [&] { MenuFile_Click(s, p, kMenuFileReset); }},
      {"start first", [&] { MenuConn_Click(s, p, kMenuConnFirst); }},
      {"start second", [&] { MenuConn_Click(s, p, kMenuConnSecond); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeFleet(s);
    s.Ban = BoardArray{};
    s.Ban[6][9] = kDestroyer;
    s.ThinkStep = 3;
    s.CaptureList[1].KomaX = 6;  // an entry of the board before
    s.CaptureList[1].KomaY = 3;
    c.command();
    // The computer's next tick, whenever its turn comes, clears the table.
    s.ComTurn = True;
    tmrThink_Timer(s, p);
    EXPECT_EQ(s.ThinkStep, 0);
    EXPECT_EQ(s.CaptureList[1].KomaX, 0);
  }
}

}  // namespace
}  // namespace velmora::testing
