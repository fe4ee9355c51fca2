// The turn clock, the board's mouse and the game menu.
#include <gtest/gtest.h>

#include "game/EndOfGame.h"
#include "game/EndRules.h"
#include "game/GameState.h"
#include "setup/GameFlow.h"
#include "setup/Placement.h"
#include "setup/PlacementMenu.h"
#include "tests/setup/SetupFixture.h"

namespace velmora::testing {
namespace {

using GameFlowTest = SetupTest;

void ExpectComputerFleet(const GameState& s, const BoardArray& before) {
  std::array<int, 16> types{};
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) {
      if (before[x][y] != 0) {
        EXPECT_EQ(s.Ban[x][y], before[x][y]) << "overwrote (" << x << ", " << y << ")";
        continue;
      }
      const Long c = s.Ban[x][y];
      if (c == 0) continue;
      EXPECT_TRUE(c >= 17 && c <= 30) << c;
      EXPECT_TRUE(y >= 2 && y <= 5) << x << ", " << y;
      EXPECT_FALSE(y == 5 && (x == 4 || x == 8)) << x << ", " << y;
      ++types[c % 16];
    }
  for (int t = 1; t <= 14; ++t) EXPECT_EQ(types[t], kFleet[t]) << "type " << t;
}

TEST_F(GameFlowTest, StartAsFirstPlayer) {
  s.Ban[3][8] = 5;
  s.Ban[9][10] = 14;
  s.Selected = True;  // a piece picked during placement
  s.OkiKomaList[0] = 0;
  s.OkiKomaLast = 20;
  s.LastX = 2;
  s.LogText = "log";
  p.SetMenuEnabled(MenuId::Conn, 0, true);
  p.SetMenuEnabled(MenuId::Conn, 1, true);
  const BoardArray before = s.Ban;

  MenuConn_Click(s, p, kMenuConnFirst);

  EXPECT_FALSE(p.MenuEnabled(MenuId::Conn, 0));
  EXPECT_FALSE(p.MenuEnabled(MenuId::Conn, 1));
  EXPECT_EQ(s.PlayerTurn, True);
  EXPECT_EQ(s.ComTurn, False);
  EXPECT_EQ(s.PlaceMode, False);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(s.OkiKomaLast, 30);
  for (int i = 0; i <= 40; ++i) EXPECT_EQ(s.OkiKomaList[i], 0) << i;
  ExpectComputerFleet(s, before);
  EXPECT_TRUE(p.boxes.empty());
  // Left alone: the log, the last move, the stock box and the log's height.
  EXPECT_EQ(s.LogText, "log");
  EXPECT_EQ(s.LastX, 2);
  EXPECT_TRUE(p.stockVisible);
  EXPECT_EQ(p.logHeight, 159);
  EXPECT_EQ(p.writeBanCount, 0);

  tmrMain_Timer(s, p);
  EXPECT_FALSE(s.ThinkTimerOn);
  EXPECT_EQ(p.writeBanCount, 1);
}

// A side that cannot make its first move has lost at the start; the
// record of how the last game ended and the quiet moves start afresh.
TEST_F(GameFlowTest, AFirstMoverThatCannotMoveLosesAtTheStart) {
  struct Piece {
    Long x, y, code;
  };
  struct Case {
    const char* what;
    std::vector<Piece> board;
    int start;
    const char* text;  // nullptr: the game is on
    EndRule rule;
  };
  const std::vector<Piece> walled = {{11, 10, 8}, {10, 10, 11}, {11, 9, 11}};
  const Case cases[] = {
      {"the player's ship walled in by its own mines", walled, kMenuConnFirst, kMsgPlayerNoMove,
       EndRule::PlayerNoMove},
      {"only mines",
       {{3, 9, 11}},
       kMenuConnFirst,
       "動かす駒がありません。投了します",
       EndRule::PlayerStuck},
      {"the computer moves first: the player is looked at after its move", walled, kMenuConnSecond,
       nullptr, EndRule::None},
      {"a ship that can move", {{3, 9, 8}}, kMenuConnFirst, nullptr, EndRule::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s = GameState{};
    MakeFleet(s);
    p.boxes.clear();
    s.EndedBy = EndRule::Resigned;  // the game before
    s.QuietMoves = 150;
    s.StallOffers = 1;
    for (const Piece& q : c.board) s.Ban[q.x][q.y] = q.code;
    bool overAtBox = false;
    p.onMsgBox = [&] { overAtBox = s.GameOver; };
    MenuConn_Click(s, p, c.start);
    EXPECT_EQ(s.EndedBy, c.rule);
    EXPECT_EQ(s.StallOffers, 0);
    if (!c.text) {
      EXPECT_TRUE(p.boxes.empty());
      EXPECT_EQ(s.PlaceMode, False);
      EXPECT_EQ(s.QuietMoves, 0);
      continue;
    }
    ASSERT_EQ(p.boxes.size(), 1u);
    EXPECT_EQ(p.boxes[0].text, c.text);
    EXPECT_EQ(p.boxes[0].title, "あなたの負けです");
    EXPECT_TRUE(overAtBox) << "the box stands over the ended game";
    EXPECT_EQ(s.PlaceMode, True) << "back to placement";
    EXPECT_EQ(CountCodes(s, 1, 30), 0);
  }
}

TEST_F(GameFlowTest, StartAsSecondPlayerHandsTheTurnToTheComputer) {
  s.Ban[6][9] = 8;
  const BoardArray before = s.Ban;
  MenuConn_Click(s, p, kMenuConnSecond);
  EXPECT_EQ(s.PlayerTurn, False);
  EXPECT_EQ(s.ComTurn, True);
  EXPECT_EQ(s.PlaceMode, False);
  ExpectComputerFleet(s, before);
  tmrMain_Timer(s, p);
  EXPECT_TRUE(s.ThinkTimerOn);
  EXPECT_EQ(p.writeBanCount, 0);  // the clock does not redraw while the computer thinks
}

TEST_F(GameFlowTest, ComputerFleetDrawsColumnThenRowAndRedrawsBoth) {
  s.Ban[1][2] = 3;        // a player's piece loaded into row 2
  s.OkiKomaInit.fill(0);  // a fleet of one battleship
  s.OkiKomaInit[0] = 4;
  p.randoms = {Col(4), Off(4),   // (4, 5): in front of a channel
               Col(1), Off(1),   // (1, 2): taken
               Col(8), Off(4),   // (8, 5)
               Col(6), Off(3)};  // (6, 4)
  MenuConn_Click(s, p, kMenuConnFirst);
  EXPECT_EQ(p.randomsDrawn, 8);
  EXPECT_EQ(s.Ban[6][4], 20);
  EXPECT_EQ(CountCodes(s, 17, 30), 1);
  EXPECT_EQ(s.RandX, 6);  // the draws are kept in RandX, RandY
  EXPECT_EQ(s.RandY, 3);
  EXPECT_EQ(s.Ban[1][2], 3);
  EXPECT_EQ(s.Ban[4][5], 0);
  EXPECT_EQ(s.Ban[8][5], 0);
}

TEST_F(GameFlowTest, StartFillsExactlyTheFreeCellsThatRemain) {
  // 42 cells in rows 2..5; 12 taken leaves room for exactly the fleet of 30.
  int taken = 0;
  for (int x = 1; x <= 11 && taken < 12; ++x) s.Ban[x][2] = 6, ++taken;
  s.Ban[1][3] = 6;
  ++taken;
  ASSERT_EQ(taken, 12);
  const BoardArray before = s.Ban;
  MenuConn_Click(s, p, kMenuConnFirst);
  EXPECT_TRUE(p.boxes.empty());
  ExpectComputerFleet(s, before);
  for (int x = 1; x <= 11; ++x)
    for (int y = 2; y <= 5; ++y)
      if (!(y == 5 && (x == 4 || x == 8))) { EXPECT_NE(s.Ban[x][y], 0) << x << ", " << y; }
}

// A start that the game could not be played from changes nothing.
TEST_F(GameFlowTest, StartThatCannotBePlayedIsRefused) {
  struct Case {
    const char* what;
    int playerInRows2To5;  // from a loaded file
    int computerOnBoard;   // left from a game, in rows 7..10
    bool playerAtHome;     // a piece of the player's on (6, 11)
    const char* box;
  };
  const Case cases[] = {
      {"13 of 42 cells taken", 13, 0, true, kMsgCannotStart},
      {"rows 2..5 full", 42, 0, true, kMsgCannotStart},
      {"a second fleet", 0, 30, true, kMsgCannotStart},
      {"one piece too many", 0, 1, true, kMsgCannotStart},
      {"an empty board", 0, 0, false, kMsgPlaceFirst},
      {"only the computer's pieces", 0, 10, false, kMsgPlaceFirst},
  };
  for (const Case& c : cases) {
    MakeFleet(s);
    s.Ban = BoardArray{};
    int n = 0;
    for (int y = 2; y <= 5; ++y)
      for (int x = 1; x <= 11; ++x)
        if (!(y == 5 && (x == 4 || x == 8)) && n < c.playerInRows2To5) s.Ban[x][y] = 2, ++n;
    n = 0;
    for (int y = 7; y <= 10; ++y)
      for (int x = 1; x <= 11; ++x)
        if (n < c.computerOnBoard) s.Ban[x][y] = 25, ++n;
    if (c.playerAtHome) s.Ban[6][11] = 8;
    s.Selected = True;
    s.OkiKomaList[3] = 0;
    s.ThinkStep = 3;
    const GameState before = s;
    p.boxes.clear();
    p.randomsDrawn = 0;
    p.SetMenuEnabled(MenuId::Conn, 0, true);
    p.SetMenuEnabled(MenuId::Conn, 1, true);

    MenuConn_Click(s, p, kMenuConnSecond);

    ASSERT_EQ(p.boxes.size(), 1u) << c.what;
    EXPECT_EQ(p.boxes[0].text, c.box) << c.what;
    EXPECT_EQ(p.boxes[0].title, "Velmora");
    EXPECT_EQ(p.randomsDrawn, 0);
    EXPECT_EQ(s.Ban, before.Ban) << c.what;
    EXPECT_EQ(s.OkiKomaList, before.OkiKomaList);
    EXPECT_EQ(s.PlaceMode, True);
    EXPECT_EQ(s.PlayerTurn, True);
    EXPECT_EQ(s.ComTurn, False);
    EXPECT_EQ(s.Selected, True);
    EXPECT_EQ(s.ThinkStep, 3);
    EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 0));
    EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 1));
  }
}

TEST_F(GameFlowTest, StartCommandsFollowTheStateOfPlacement) {
  const auto path = (TempDir() / "p.pzt").string();
  const auto enabled = [&] {
    const bool a = p.MenuEnabled(MenuId::Conn, 0);
    EXPECT_EQ(a, p.MenuEnabled(MenuId::Conn, 1));
    return a;
  };
  EXPECT_FALSE(enabled());  // as the window starts
  s.Ban[6][9] = 8;
  MenuFile_Click(s, p, kMenuFileEnd);
  EXPECT_TRUE(enabled());
  MenuConn_Click(s, p, kMenuConnFirst);
  EXPECT_FALSE(enabled());
  p.savePaths.push_back(path);  // a position with the computer's pieces
  MenuFile_Click(s, p, kMenuFileSave);
  MenuFile_Click(s, p, kMenuFileEnd);  // the placement menu works during a game too
  EXPECT_TRUE(enabled());
  MenuFile_Click(s, p, kMenuFileReset);
  EXPECT_TRUE(enabled());
  p.openPaths.push_back(path);
  MenuFile_Click(s, p, kMenuFileLoad);
  EXPECT_FALSE(enabled());
  EXPECT_EQ(s.PlaceMode, False);
  ResetGame(s, p);
  s.Ban[6][9] = 8;
  p.savePaths.push_back(path);  // now only the player's piece
  MenuFile_Click(s, p, kMenuFileSave);
  MenuConn_Click(s, p, kMenuConnFirst);
  p.openPaths.push_back(path);
  MenuFile_Click(s, p, kMenuFileLoad);
  EXPECT_TRUE(enabled());
  EXPECT_EQ(s.PlaceMode, True);
}

TEST_F(GameFlowTest, BoardIgnoresThePlayerDuringTheComputersTurn) {
  s.PlaceMode = False;
  s.PlayerTurn = False;
  s.ComTurn = True;
  s.Ban[5][5] = 4;
  s.CurX = 9;  // the computer's cell
  s.CurY = 3;
  const GameState before = s;
  BanFR_MouseMove(s, p, 0, 0, 170, 170);
  for (int button : {kLeftButton, kRightButton}) {
    s.Selected = button == kLeftButton ? True : False;
    BanFR_MouseDown(s, p, button, 0, 170, 170);
    EXPECT_EQ(s.Selected, button == kLeftButton ? True : False);
  }
  EXPECT_EQ(s.CurX, 9);
  EXPECT_EQ(s.CurY, 3);
  EXPECT_EQ(s.Ban, before.Ban);
  EXPECT_TRUE(p.writeWLCalls.empty());
  EXPECT_TRUE(p.boxes.empty());
  EXPECT_EQ(p.writeBanCount, 2);  // each click only redraws
}

TEST_F(GameFlowTest, MouseSetsTheCursorCellOnThePlayersTurn) {
  struct Case {
    int x, y;
    Long cx, cy;
  };
  const Case cases[] = {
      {0, 0, 1, 1}, {39, 39, 1, 1}, {40, 79, 2, 2}, {85, 401, 3, 11}, {439, 439, 11, 11}};
  for (const Case& c : cases) {
    BanFR_MouseMove(s, p, 0, 0, c.x, c.y);
    EXPECT_EQ(s.CurX, c.cx);
    EXPECT_EQ(s.CurY, c.cy);
  }
  EXPECT_EQ(p.writeBanCount, 0);

  // A right click sets the cursor, cancels the selection and redraws.
  s.Selected = True;
  BanFR_MouseDown(s, p, kRightButton, 0, 205, 290);
  EXPECT_EQ(s.CurX, 6);
  EXPECT_EQ(s.CurY, 8);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(p.writeWLCalls, std::vector<std::int32_t>{0});
  EXPECT_EQ(p.writeBanCount, 1);

  // A left click with nothing selected shows the clicked code to the table.
  s.Ban[2][3] = 21;
  BanFR_MouseDown(s, p, kLeftButton, 0, 50, 90);
  EXPECT_EQ(p.writeWLCalls.back(), 21);
  EXPECT_EQ(p.writeBanCount, 2);
}

// Needs SelectKoma and ExecuteMove.
TEST_F(GameFlowTest, ClickSelectsAPieceAndClickMovesIt) {
  s.KomaMove[6] = 1;
  s.Kekka[6][0] = 3;  // a cruiser advances onto empty sea
  s.Ban[5][8] = 6;
  s.Ban[9][3] = 22;
  s.PlaceMode = False;
  BanFR_MouseDown(s, p, kLeftButton, 0, 4 * 40 + 10, 7 * 40 + 10);
  ASSERT_EQ(s.Selected, True);
  EXPECT_EQ(s.MoveMap[5][7], 1);
  EXPECT_EQ(p.writeWLCalls.back(), 6);
  BanFR_MouseDown(s, p, kLeftButton, 0, 4 * 40 + 10, 6 * 40 + 10);
  EXPECT_EQ(s.Ban[5][7], 6);
  EXPECT_EQ(s.Ban[5][8], 0);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(s.ComTurn, True);
  EXPECT_EQ(p.writeWLCalls.back(), 0);
  EXPECT_NE(s.LogText.find("海域(5,7)"), std::string::npos);
}

TEST_F(GameFlowTest, ClockTicksDuringAMovesBoxesDoNothing) {
  s.KomaMove[8] = 1;
  s.KomaMove[6] = 1;  // the computer can answer: the game goes on
  s.Kekka[8][0] = 3;
  s.Ban[5][8] = 8;
  s.Ban[9][3] = 22;
  s.PlaceMode = False;
  s.BattleBox = true;  // every battle in a box
  BanFR_MouseDown(s, p, kLeftButton, 0, 4 * 40 + 10, 7 * 40 + 10);
  ASSERT_EQ(s.Selected, True);
  int ticks = 0, redrawsInTicks = 0;
  p.onMsgBox = [&] {
    const int before = p.writeBanCount;
    tmrMain_Timer(s, p);
    ++ticks;
    redrawsInTicks += p.writeBanCount - before;
    EXPECT_FALSE(s.ThinkTimerOn);
  };
  BanFR_MouseDown(s, p, kLeftButton, 0, 4 * 40 + 10, 6 * 40 + 10);
  ASSERT_EQ(ticks, 1);
  EXPECT_EQ(redrawsInTicks, 0);
  EXPECT_EQ(s.ComTurn, True);
  p.onMsgBox = nullptr;
  tmrMain_Timer(s, p);  // the move is done: the computer starts
  EXPECT_TRUE(s.ThinkTimerOn);
}

TEST_F(GameFlowTest, MarkersArePinnedToTheLastMove) {
  // Before any move a marker stands off the board at (0, 0).
  MenuConn_Click(s, p, kMenuConnMark1);
  EXPECT_EQ(s.MarkOn[1], True);
  EXPECT_EQ(s.MarkX[1], 0);
  EXPECT_EQ(s.MarkY[1], 0);

  s.LastX = 5;
  s.LastY = 7;
  MenuConn_Click(s, p, kMenuConnMark3);
  EXPECT_EQ(s.MarkOn[3], True);
  EXPECT_EQ(s.MarkX[3], 5);
  EXPECT_EQ(s.MarkY[3], 7);
  EXPECT_EQ(s.MarkOn[1], True);
  EXPECT_EQ(s.MarkOn[2], False);

  s.LastX = 9;
  s.LastY = 2;
  MenuConn_Click(s, p, kMenuConnMark3);  // off: hidden
  EXPECT_EQ(s.MarkOn[3], False);
  s.LastX = 10;
  s.LastY = 4;
  MenuConn_Click(s, p, kMenuConnMark3);  // on again: the latest move
  EXPECT_EQ(s.MarkOn[3], True);
  EXPECT_EQ(s.MarkX[3], 10);
  EXPECT_EQ(s.MarkY[3], 4);
  EXPECT_EQ(s.MarkX[1], 0);  // the others stay where they were

  // A click switches its own marker only.
  MenuConn_Click(s, p, kMenuConnMark1);
  EXPECT_EQ(s.MarkOn[1], False);
  EXPECT_EQ(s.MarkOn[2], False);
  EXPECT_EQ(s.MarkOn[3], True);

  // They survive a reset.
  ResetGame(s, p);
  EXPECT_EQ(s.MarkOn[3], True);
  EXPECT_EQ(p.writeBanCount, 0);
}

TEST_F(GameFlowTest, ResignAsksFirst) {
  s.Ban[3][9] = 7;
  s.Ban[3][3] = 23;
  s.PlaceMode = False;
  p.answers = {Answer::No};
  MenuConn_Click(s, p, kMenuConnResign);
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].text, "本当に投了しますか？");
  EXPECT_EQ(p.boxes[0].buttons, Buttons::YesNo);
  EXPECT_EQ(p.boxes[0].title, "Velmora");
  EXPECT_EQ(s.Ban[3][9], 7);
  EXPECT_EQ(s.PlaceMode, False);
  EXPECT_EQ(s.GameCount, 0);

  // Yes ends the game on the position it was resigned in, which is kept
  // before the reset empties the board.
  const BoardArray resigned = s.Ban;
  std::vector<BoardArray> kept;
  p.onFinalPosition = [&](const GameState& f) {
    EXPECT_TRUE(f.GameOver);
    EXPECT_EQ(f.EndedBy, EndRule::Resigned);
    kept.push_back(f.Ban);
  };
  p.answers = {Answer::Yes};
  MenuConn_Click(s, p, kMenuConnResign);
  EXPECT_EQ(kept, std::vector<BoardArray>{resigned});
  EXPECT_FALSE(s.GameOver);
  EXPECT_EQ(s.EndedBy, EndRule::Resigned);
  EXPECT_EQ(CountCodes(s, 1, 30), 0);
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_EQ(s.OkiKomaList, s.OkiKomaInit);
  EXPECT_EQ(s.GameCount, 1);

  // Resigning while placing only starts placing afresh: no game has ended.
  p.answers = {Answer::Yes};
  MenuConn_Click(s, p, kMenuConnResign);
  EXPECT_EQ(kept.size(), 1u);
  EXPECT_EQ(s.GameCount, 2);
}

TEST_F(GameFlowTest, QuitClosesTheWindowWithoutAsking) {
  MenuConn_Click(s, p, kMenuConnQuit);
  EXPECT_TRUE(p.mainWindowClosed);
  EXPECT_TRUE(p.boxes.empty());
}

TEST_F(GameFlowTest, ClockRedrawsAndDrivesTheThinkTimer) {
  struct Case {
    Integer comTurn;
    int moveInProgress;
    bool timerBefore;
    int redraws;
    bool timerAfter;
  };
  const Case cases[] = {
      {False, 0, true, 1, false}, {False, 0, false, 1, false}, {True, 0, false, 0, true},
      {True, 1, false, 0, false}, {False, 1, true, 0, true},   {True, 2, true, 0, true},
  };
  for (const Case& c : cases) {
    s.ComTurn = c.comTurn;
    s.PlayerTurn = static_cast<Integer>(~c.comTurn);
    s.MoveInProgress = c.moveInProgress;
    s.ThinkTimerOn = c.timerBefore;
    p.writeBanCount = 0;
    tmrMain_Timer(s, p);
    EXPECT_EQ(p.writeBanCount, c.redraws);
    EXPECT_EQ(s.ThinkTimerOn, c.timerAfter);
  }
}

}  // namespace
}  // namespace velmora::testing
