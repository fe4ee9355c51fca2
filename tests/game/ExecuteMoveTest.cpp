// Executing moves and placements: refusals, the stock, markers, the end of a
// game, the turn and the guard that keeps timer ticks out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/EndOfGame.h"
#include "game/EndRules.h"
#include "game/ExecuteMove.h"
#include "game/GameState.h"
#include "game/MoveGen.h"
#include "game/StallDraw.h"
#include "setup/GameFlow.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

// Plays moves and placements on small hand-made boards and checks what they leave behind: board,
// stock, markers, notes, log, boxes and turn. Some tests fill in SrcX, Selected and MoveMap by
// hand and call ExecuteMove; others go through the fixture's Move, which selects the piece first
// and then calls PlayMove. ExecuteMove carries out the move and reports the result, while PlayMove
// also deals with what follows, such as ending placement or resetting an ended game. Callbacks on
// a message box record the state while the box is open, because a reset clears the final board
// before the test gets control back.
struct StartPiece {
  // A code is the piece's type, plus 16 for the computer's side: 8 is the player's type 8 and 22
  // the computer's type 6.
  Long x, y, code;
};

// The framework builds this fixture anew for each test, but not for each case of a loop inside
// one, so such loops copy s or rebuild it themselves.
class ExecuteMoveTest : public ::testing::Test {
 protected:
  GameState s;
  testing::FakePlatform p;

  void SetUp() override {
    s.PlayerTurn = True;
    // Indexed by piece type. Entry 11 must stay 0, since the end-of-game boards count on type 11
    // being unable to move.
    s.KomaMove = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0};  // mines stay
    // Rows are the attacker's type, columns the defender's, with 0 for an empty cell. The fill has
    // to come first: the next line overwrites column 0, and in the other order a move onto empty
    // sea would carry the code of a won battle.
    for (auto& row : s.Kekka) row.fill(1);                          // the attacker wins
    for (auto& row : s.Kekka) row[0] = 3;                           // and advances onto empty sea
    s.KomaName[6] = "巡洋艦";
    s.KomaName[8] = "駆逐艦";
    s.KomaName[14] = "輸送船";
    s.QuoteChar = "\"";
    // A fleet big enough for every board and stock below: debug builds
    // check that a move keeps the board within it.
    s.KomaCount.fill(9);
  }

  void Put(std::initializer_list<StartPiece> pieces) {
    for (const StartPiece& q : pieces) s.Ban[q.x][q.y] = q.code;
  }

  // Selects the piece on (sx, sy) for the side to move and moves it to (dx, dy)
  // as the game plays it, with what follows the move.
  void Move(Long sx, Long sy, Long dx, Long dy) {
    s.CurX = sx;
    s.CurY = sy;
    // The complement turns one flag into the other only while True has all its bits set; from a
    // True of 1 it would make -2. The argument is True when the computer's piece is selected.
    SelectKoma(s, p, static_cast<Integer>(~s.PlayerTurn));
    // A fatal assertion in a helper returns from the helper alone, so after a failed selection the
    // calling test still runs on to its own checks.
    ASSERT_EQ(s.Selected, True);
    s.CurX = dx;
    s.CurY = dy;
    PlayMove(s, p);
  }
};

// Only (5,8) is marked and the move aims at (6,8), so it must be refused. The box's text depends
// on whether pieces are being placed, and on the computer's turn no box appears. The selection
// survives, so another cell can be tried with the same piece.
TEST_F(ExecuteMoveTest, RefusesAnUnmarkedCellAndKeepsTheSelection) {
  struct Case {
    Integer placeMode, playerTurn;
    std::optional<std::string> box;
  };
  const Case cases[] = {{False, True, "移動できません"},
                        {True, True, "配置できません"},
                        {False, False, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.value_or("silent"));
    GameState t = s;
    testing::FakePlatform q;
    t.PlaceMode = c.placeMode;
    t.PlayerTurn = c.playerTurn;
    t.ComTurn = static_cast<Integer>(~c.playerTurn);
    t.Ban[5][9] = 8;
    t.SrcX = 5;
    t.SrcY = 9;
    t.Selected = True;
    t.MoveMap[5][8] = 1;
    t.CurX = 6;
    t.CurY = 8;
    const GameState before = t;
    EXPECT_EQ(ExecuteMove(t, q).what, MoveResult::Refused);
    if (c.box) {
      ASSERT_EQ(q.boxes.size(), 1u);
      EXPECT_EQ(q.boxes[0].text, *c.box);
      EXPECT_EQ(q.boxes[0].title, "Velmora");
    } else {
      EXPECT_TRUE(q.boxes.empty());
    }
    EXPECT_EQ(t.Ban, before.Ban);
    EXPECT_EQ(t.Selected, True);
    EXPECT_EQ(t.PlayerTurn, before.PlayerTurn);
    EXPECT_EQ(t.ComTurn, before.ComTurn);
    EXPECT_EQ(q.writeBanCount, 0);
    EXPECT_EQ(t.LogText, "");
  }
}

// Slots 0 to 9 hold the codes 1 to 10. Taking slot 3 puts code 4 on the board, moves 5 to 10 down
// one slot each, clears the slot left over at the end and lowers OkiKomaLast from 9 to 8.
TEST_F(ExecuteMoveTest, StockPlacementShiftsTheLaterEntriesDown) {
  s.PlaceMode = True;
  for (int i = 0; i <= 9; ++i) s.OkiKomaList[i] = static_cast<Integer>(i + 1);
  s.OkiKomaLast = 9;
  // A source column of 0 means the stock, as the board's columns start at 1; SrcY is then the slot
  // and not a row.
  s.SrcX = 0;
  s.SrcY = 3;
  s.Selected = True;
  s.MoveMap[3][8] = 1;
  s.CurX = 3;
  s.CurY = 8;
  EXPECT_EQ(ExecuteMove(s, p).what, MoveResult::Placed);
  EXPECT_EQ(s.Ban[3][8], 4);
  const std::vector<Integer> left(s.OkiKomaList.begin(), s.OkiKomaList.begin() + 11);
  EXPECT_EQ(left, (std::vector<Integer>{1, 2, 3, 5, 6, 7, 8, 9, 10, 0, 0}));
  EXPECT_EQ(s.OkiKomaLast, 8);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(s.PlayerTurn, True);
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_EQ(p.writeBanCount, 0) << "the redraw timer shows a placement";
  EXPECT_EQ(s.LogText, "") << "a placement is no battle";
}

TEST_F(ExecuteMoveTest, TheLastPlacementFromTheStockEndsPlacement) {
  // Placement ends when OkiKomaLast comes down to 0. Starting from 2 it reaches 1 and placing goes
  // on; starting from 1 it reaches 0 and the result is PlacementFinished.
  for (const Integer last : {2, 1}) {
    SCOPED_TRACE(last);
    GameState t = s;
    testing::FakePlatform q;
    t.PlaceMode = True;
    t.OkiKomaList[0] = 5;
    t.OkiKomaLast = last;
    t.SrcX = 0;
    t.SrcY = 0;
    t.MoveMap[6][9] = 1;
    t.CurX = 6;
    t.CurY = 9;
    // The move reports the end of placement; PlayMove ends it.
    GameState alone = t;
    testing::FakePlatform r;
    EXPECT_EQ(ExecuteMove(alone, r).what,
              last == 1 ? MoveResult::PlacementFinished : MoveResult::Placed);
    // ExecuteMove leaves the stock on show even when it reports the end of placement; hiding it
    // belongs to PlayMove.
    EXPECT_TRUE(r.stockVisible);
    EXPECT_EQ(PlayMove(t, q).what, last == 1 ? MoveResult::PlacementFinished : MoveResult::Placed);
    EXPECT_EQ(t.OkiKomaLast, last - 1);
    EXPECT_EQ(q.stockVisible, last != 1) << "the stock goes when placement ends";
    EXPECT_EQ(q.MenuEnabled(MenuId::Help, 5), last != 1);
  }
}

// PlaceMode is off here, so a piece from the stock enters a running game. The board then holds no
// computer piece, and an end test would put up a box.
TEST_F(ExecuteMoveTest, StockPlacementInAGameKeepsTheTurn) {
  s.OkiKomaList[0] = 7;
  s.OkiKomaLast = kStockLastSlot;
  s.SrcX = 0;
  s.SrcY = 0;
  s.MoveMap[2][8] = 1;
  s.CurX = 2;
  s.CurY = 8;
  ExecuteMove(s, p);
  EXPECT_EQ(s.Ban[2][8], 7);
  EXPECT_EQ(s.OkiKomaLast, 29);
  EXPECT_EQ(s.PlayerTurn, True);
  EXPECT_EQ(s.ComTurn, False);
  EXPECT_TRUE(p.boxes.empty()) << "no end test after a placement";
}

TEST_F(ExecuteMoveTest, MovesAlternateTheTurn) {
  Put({{5, 9, 8}, {5, 3, 22}});
  Move(5, 9, 5, 8);
  EXPECT_EQ(s.Ban[5][8], 8);
  EXPECT_EQ(s.Ban[5][9], 0);
  EXPECT_EQ(s.LastX, 5);
  EXPECT_EQ(s.LastY, 8);
  EXPECT_EQ(s.MovedKoma, 8);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(s.PlayerTurn, False);
  EXPECT_EQ(s.ComTurn, True);
  EXPECT_EQ(p.writeBanCount, 1);

  Move(5, 3, 5, 4);
  EXPECT_EQ(s.Ban[5][4], 22);
  EXPECT_EQ(s.MovedKoma, 22);
  EXPECT_EQ(s.PlayerTurn, True);
  EXPECT_EQ(s.ComTurn, False);
  // The newest entry stands in front, so the computer's reply comes before the player's move. The
  // player's ship is named, while the computer's is only called an enemy ship, which keeps its
  // type hidden.
  EXPECT_EQ(s.LogText,
            "海域(5,4)へ敵軍が進軍\r\n敵艦船が移動+--------------------+\r\n"
            "海域(5,8)へ自軍が進軍\r\n駆逐艦が移動+--------------------+\r\n");
  EXPECT_TRUE(p.boxes.empty());
}

TEST_F(ExecuteMoveTest, MovingAPlacedPieceKeepsPlacementAndSkipsTheEndTest) {
  // No computer piece at all: in a game this would end it at once.
  s.PlaceMode = True;
  Put({{5, 9, 8}});
  Move(5, 9, 6, 8);
  EXPECT_EQ(s.Ban[6][8], 8);
  EXPECT_EQ(s.PlayerTurn, True);
  EXPECT_EQ(s.ComTurn, False);
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_EQ(s.Selected, False);
  EXPECT_TRUE(p.boxes.empty());
  // Shifting a piece already on the board is logged like a move in a game, whereas a placement
  // from the stock writes nothing.
  EXPECT_EQ(s.LogText, "海域(6,8)へ自軍が進軍\r\n駆逐艦が移動+--------------------+\r\n");
}

// A marker belongs to a piece and not to a cell: it moves with a mover that survives, stays with a
// defender that holds and goes off with a piece that is lost. Codes 1 and 3 both bring the mover
// to (5,8), and a code outside the known ones is treated as the loss of both.
TEST_F(ExecuteMoveTest, MarkersFollowTheirPieces) {
  // Marker 1 on the mover, 2 on the defender, 3 elsewhere.
  struct Case {
    const char* what;
    Integer code;
    bool moverKeeps, defenderKeeps;
  };
  const Case cases[] = {
      {"the mover wins", 1, true, false},
      {"the mover advances over its target", 3, true, false},
      {"the defender holds", 0, false, true},
      {"both are lost", 2, false, false},
      {"any other code", 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s = GameState{};  // an ended game has gone back to placement
    SetUp();
    testing::FakePlatform q;
    Put({{5, 9, 8}, {5, 8, 22}, {2, 2, 19}, {1, 9, 6}});
    // The defender's 22 is looked up as type 6, without the 16 of its side.
    s.Kekka[8][6] = c.code;
    // Row 0 is filler, so that k numbers the markers from 1 as MarkX, MarkY and MarkOn do.
    const Long at[4][2] = {{0, 0}, {5, 9}, {5, 8}, {2, 2}};
    for (int k = 1; k <= 3; ++k) {
      s.MarkX[k] = at[k][0];
      s.MarkY[k] = at[k][1];
      s.MarkOn[k] = True;
    }
    s.CurX = 5;
    s.CurY = 9;
    SelectKoma(s, q, False);
    s.CurX = 5;
    s.CurY = 8;
    ExecuteMove(s, q);

    EXPECT_EQ(s.MarkOn[1], Flag(c.moverKeeps));
    if (c.moverKeeps) {
      EXPECT_EQ(s.MarkX[1], 5);
      EXPECT_EQ(s.MarkY[1], 8);
    }
    EXPECT_EQ(s.MarkOn[2], Flag(c.defenderKeeps));
    EXPECT_EQ(s.MarkOn[3], True);
    EXPECT_EQ(s.MarkX[3], 2);
  }
}

TEST_F(ExecuteMoveTest, NotesFollowTheComputersPieces) {
  // The player noted the computer's piece on (5, 4) as type 3 and the one on
  // (2, 2) as type 5; the piece on (5, 4) meets the player's on (5, 5).
  struct Case {
    const char* what;
    bool computerMoves;
    Integer code;
    Integer noteAtSource, noteAtTarget;
  };
  const Case cases[] = {
      {"the noted piece wins its attack", true, 1, 0, 3},
      {"the noted piece is lost attacking", true, 0, 0, 0},
      {"both are lost", true, 2, 0, 0},
      {"the noted piece holds", false, 0, 3, 0},
      {"the noted piece is beaten", false, 1, 0, 0},
      {"the attacker advances over the noted piece", false, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s = GameState{};
    SetUp();
    // The pieces on (2,2) and (9,9) leave each side a ship that can move whatever is lost in the
    // battle. Without them PlayMove could end the game and reset it before the notes are checked.
    Put({{5, 4, 22}, {5, 5, 8}, {2, 2, 19}, {9, 9, 6}});
    s.Notes[5][4] = 3;
    s.Notes[2][2] = 5;
    s.PlayerTurn = Flag(!c.computerMoves);
    // Both directions get the same code, because either side may be the attacker, depending on the
    // case.
    s.Kekka[6][8] = c.code;
    s.Kekka[8][6] = c.code;
    if (c.computerMoves) Move(5, 4, 5, 5);
    else Move(5, 5, 5, 4);

    EXPECT_EQ(s.Notes[5][4], c.noteAtSource);
    EXPECT_EQ(s.Notes[5][5], c.noteAtTarget);
    EXPECT_EQ(s.Notes[2][2], 5);
  }
}

TEST_F(ExecuteMoveTest, AMoveOntoEmptySeaTakesTheNoteAlong) {
  Put({{5, 4, 22}, {9, 9, 6}});
  s.Notes[5][4] = 3;
  s.PlayerTurn = False;
  Move(5, 4, 6, 4);
  EXPECT_EQ(s.Notes[5][4], 0);
  EXPECT_EQ(s.Notes[6][4], 3);
}

// Marker 2 still holds the mover's starting cell, but it is off. Matching on coordinates alone
// would drag it along to (5,8).
TEST_F(ExecuteMoveTest, AMarkerThatIsOffIsLeftAlone) {
  Put({{5, 9, 8}, {2, 2, 19}});
  s.MarkX[2] = 5;
  s.MarkY[2] = 9;
  s.MarkOn[2] = False;
  Move(5, 9, 5, 8);
  EXPECT_EQ(s.MarkOn[2], False);
  EXPECT_EQ(s.MarkX[2], 5);
  EXPECT_EQ(s.MarkY[2], 9);
}

// The board is the position before the move, and the rule is judged on the one after it. In the
// player-stuck case the 22 takes the player's last ship that moves, and the extra 20 on row 3,
// still in its own half, keeps the draw rule from applying. The next case has no such piece, so
// the same capture is a draw, which shows that the draw is tested first.
struct EndCase {
  const char* what;
  std::vector<StartPiece> board;
  bool playersMove;
  Long sx, sy, dx, dy;
  const char* text;  // nullptr: the game goes on
  const char* title;
  EndRule rule;
};

const char* const kTransportWin = "勝利条件：\r\n\"敵軍本土への輸送船の進入\"\r\nを達成しました。";

// clang-format off
const EndCase kEnds[] = {
    {"every movable piece has left its own half", {{4, 7, 8}, {1, 10, 11}, {3, 7, 22}, {8, 6, 20}}, true, 4, 7,
     4, 6, "引き分けの条件を満たしました", "引き分けです", EndRule::Draw},
    {"the player has nothing left that moves; mines do not count",
     {{5, 9, 8}, {1, 10, 11}, {5, 8, 22}, {2, 3, 20}}, false, 5, 8, 5, 9,
     "動かす駒がありません。投了します", "あなたの負けです", EndRule::PlayerStuck},
    {"the draw rule comes before the player's loss", {{5, 9, 8}, {1, 10, 11}, {5, 8, 22}}, false,
     5, 8, 5, 9, "引き分けの条件を満たしました", "引き分けです", EndRule::Draw},
    {"the computer has nothing left that moves",
     {{5, 9, 8}, {5, 4, 6}, {5, 3, 22}, {1, 2, 27}}, true, 5, 4, 5, 3,
     "相手の動かす駒が無くなりました。", "あなたの勝ちです", EndRule::ComStuck},
    {"a player transport lands on row 1", {{6, 2, 14}, {5, 9, 8}, {2, 3, 20}}, true, 6, 2, 6, 1,
     kTransportWin, "あなたの勝ちです", EndRule::PlayerLanded},
    {"the draw rule comes before the transport", {{6, 2, 14}, {1, 10, 11}, {2, 8, 20}}, true, 6,
     2, 6, 1, "引き分けの条件を満たしました", "引き分けです", EndRule::Draw},
    {"a computer transport lands on row 11", {{6, 10, 30}, {5, 9, 8}, {2, 3, 20}}, false, 6, 10, 6,
     11, "自軍本土に上陸されてしまいました...", "あなたの負けです", EndRule::ComLanded},
    {"a transport in another column is not looked at", {{3, 1, 14}, {5, 9, 8}, {2, 3, 20}}, true,
     5, 9, 5, 8, nullptr, nullptr, EndRule::None},
    {"the game goes on", {{5, 9, 8}, {2, 3, 20}}, true, 5, 9, 4, 9, nullptr, nullptr, EndRule::None},
    // A ship in the corner, its own mines beside it and the home row closed to it.
    {"the computer's last ship that moves is walled in by its own mines",
     {{5, 9, 8}, {1, 2, 20}, {2, 2, 27}, {1, 3, 27}}, true, 5, 9, 5, 8,
     kMsgComNoMove, "あなたの勝ちです", EndRule::ComNoMove},
    {"the player's last ship that moves is walled in by its own mines",
     {{11, 10, 8}, {10, 10, 11}, {11, 9, 11}, {5, 4, 22}}, false, 5, 4, 5, 5,
     kMsgPlayerNoMove, "あなたの負けです", EndRule::PlayerNoMove},
    {"a ship walled in by the island and its own pieces", {{5, 9, 8}, {5, 5, 20}, {4, 5, 27}, {6, 5, 27},
     {5, 4, 27}}, true, 5, 9, 5, 8, kMsgComNoMove, "あなたの勝ちです", EndRule::ComNoMove},
    {"an own submarine beside a walled-in ship lets it through",
     {{5, 9, 8}, {1, 2, 20}, {2, 2, 26}, {1, 3, 27}}, true, 5, 9, 5, 8, nullptr, nullptr, EndRule::None},
    {"an enemy piece beside a walled-in ship is a move", {{1, 3, 8}, {1, 2, 20}, {2, 2, 27},
     {5, 9, 6}}, true, 5, 9, 5, 8, nullptr, nullptr, EndRule::None},
};
// clang-format on

TEST_F(ExecuteMoveTest, EndOfGame) {
  for (const EndCase& c : kEnds) {
    SCOPED_TRACE(c.what);
    s = GameState{};  // an ended game has gone back to placement
    SetUp();
    testing::FakePlatform q;
    p.boxes.clear();
    s.PlayerTurn = Flag(c.playersMove);
    s.ComTurn = Flag(!c.playersMove);
    for (const StartPiece& b : c.board) s.Ban[b.x][b.y] = b.code;
    // -1 cannot be a count of redraws, so a value left by a box that never opened stands out from
    // a box opened before any drawing.
    int redrawsBeforeBox = -1;
    BoardArray atBox{};
    bool overAtBox = false;
    // The callback has to copy the board and the flag while the box is open; once PlayMove
    // returns, the reset has emptied the board and cleared GameOver.
    q.onMsgBox = [&] {
      redrawsBeforeBox = q.writeBanCount;
      atBox = s.Ban;
      overAtBox = s.GameOver;
    };
    s.CurX = c.sx;
    s.CurY = c.sy;
    SelectKoma(s, q, Flag(!c.playersMove));
    s.CurX = c.dx;
    s.CurY = c.dy;
    // The move alone reports the end and leaves the final position; the
    // reset is the caller's.
    GameState alone = s;
    testing::FakePlatform r;
    // Both calls start from the same selected position, so the state in alone shows the end before
    // the reset and s shows it afterwards.
    const MoveReport report = ExecuteMove(alone, r);
    const MoveReport played = PlayMove(s, q);
    if (!c.text) {
      EXPECT_EQ(played.what, MoveResult::Moved);
      EXPECT_TRUE(q.boxes.empty());
      EXPECT_EQ(s.PlayerTurn, Flag(!c.playersMove)) << "the turn passes";
      EXPECT_FALSE(s.GameOver);
      continue;
    }
    EXPECT_EQ(report.what, MoveResult::GameOver);
    EXPECT_EQ(report.endText, c.text);
    EXPECT_EQ(report.endTitle, c.title);
    EXPECT_EQ(alone.EndedBy, c.rule);
    EXPECT_EQ(alone.PlaceMode, False);
    // ExecuteMove leaves the count at 0; it rises to 1 in s, where PlayMove has reset the game.
    EXPECT_EQ(alone.GameCount, 0);
    EXPECT_EQ(alone.Ban, atBox) << "the final position stays";
    EXPECT_TRUE(alone.GameOver) << "the final position is that of an ended game";
    EXPECT_TRUE(overAtBox) << "the board behind the box is that of an ended game";
    EXPECT_FALSE(s.GameOver) << "the reset starts a game that has not ended";
    EXPECT_EQ(played.what, MoveResult::GameOver);
    ASSERT_EQ(q.boxes.size(), 1u);
    EXPECT_EQ(q.boxes[0].text, c.text);
    EXPECT_EQ(q.boxes[0].title, c.title);
    EXPECT_EQ(q.boxes[0].buttons, Buttons::OK);
    EXPECT_EQ(redrawsBeforeBox, 1) << "the final position is drawn before the box";
    // ResetGame has run after the box instead of the turn change: placement,
    // the player first.
    EXPECT_EQ(s.PlaceMode, True);
    EXPECT_EQ(s.PlayerTurn, True);
    EXPECT_EQ(s.ComTurn, False);
    for (int x = 1; x <= 11; ++x)
      for (int y = 1; y <= 11; ++y) EXPECT_EQ(s.Ban[x][y], 0);
    EXPECT_EQ(s.GameCount, 1) << "the game was reset";
    EXPECT_EQ(s.EndedBy, c.rule) << "the reset keeps how the game ended";
  }
}

// Two ships a side shuffle to and fro without a battle; after 100 moves a
// side the player is offered a draw.
class StallTest : public ExecuteMoveTest {
 protected:
  void SetUp() override {
    ExecuteMoveTest::SetUp();
    // The ships in column 5 shuffle inside their own halves, so the draw rule cannot end the game
    // first. Those on (2,9) and (2,8) stand ready for a battle.
    Put({{5, 9, 8}, {2, 9, 6}, {5, 3, 22}, {2, 8, 20}});
  }
  // Plays moves by whichever side is to move, counting both sides, so 200 of them are 100 a side.
  // It finds each ship by looking at the board and can therefore resume from either cell. After
  // four moves, such as 9 to 8, 3 to 4, 8 to 9 and 4 to 3, the position repeats.
  void Quiet(int moves) {
    // PlaceMode turns on when the game has ended; the board is then empty and there is nothing
    // left to shuffle.
    for (int i = 0; i < moves && !s.PlaceMode; ++i) {
      const Long y = s.PlayerTurn ? (s.Ban[5][9] ? 9 : 8) : (s.Ban[5][3] ? 3 : 4);
      const Long to = s.PlayerTurn ? (y == 9 ? 8 : 9) : (y == 3 ? 4 : 3);
      Move(5, y, 5, to);
    }
  }
  int Offers() const {
    int n = 0;
    for (const auto& b : p.boxes) n += b.text == kMsgStallOffer;
    return n;
  }
};

// No answer is queued here, and the fake platform then accepts the offer. The offer comes with
// move 200, the computer's hundredth, and not one move sooner.
TEST_F(StallTest, OfferedAfterAHundredQuietMovesASideAndYesDraws) {
  Quiet(199);
  EXPECT_EQ(Offers(), 0);
  Quiet(1);
  ASSERT_EQ(p.boxes.size(), 2u) << "the offer, then the result";
  EXPECT_EQ(p.boxes[0].buttons, Buttons::YesNo);
  EXPECT_EQ(p.boxes[1].text, kMsgStallDraw);
  EXPECT_EQ(p.boxes[1].title, "引き分けです");
  EXPECT_EQ(s.PlaceMode, True) << "back to placement";
  EXPECT_EQ(s.EndedBy, EndRule::StallDraw);
}

TEST_F(StallTest, NoPlaysOnAndTheOfferComesAgainAfterAnotherHundred) {
  p.answers = {Answer::No, Answer::No};
  Quiet(200);
  EXPECT_EQ(Offers(), 1);
  EXPECT_EQ(s.PlaceMode, False);
  EXPECT_EQ(s.PlayerTurn, True) << "the turn passed as after any move";
  Quiet(199);
  EXPECT_EQ(Offers(), 1);
  Quiet(1);
  EXPECT_EQ(Offers(), 2);
  EXPECT_EQ(s.StallOffers, 2);
  EXPECT_EQ(s.PlaceMode, False);
}

// The battle is move 151. If the count ran on, the offer would come 49 quiet moves later; instead
// a full 200 are needed after the battle, which itself does not count.
TEST_F(StallTest, ABattleStartsTheCountAfresh) {
  p.answers = {Answer::No};
  Quiet(150);
  Move(2, 9, 2, 8);  // the player's cruiser sinks the battleship
  Quiet(199);
  EXPECT_EQ(Offers(), 0);
  Quiet(1);
  EXPECT_EQ(Offers(), 1);
}

TEST_F(ExecuteMoveTest, MoveInProgressWhileItsBoxesAreOpen) {
  s.BattleBox = true;
  // The player's transport lands: a battle box, then the end-of-game box.
  Put({{6, 2, 14}, {5, 9, 8}, {2, 3, 20}});
  std::vector<int> during;
  p.onMsgBox = [&] { during.push_back(s.MoveInProgress); };
  EXPECT_EQ(s.MoveInProgress, 0);
  Move(6, 2, 6, 1);
  ASSERT_EQ(p.boxes.size(), 2u);
  EXPECT_EQ(p.boxes[0].text, "海域(6,1)へ自軍が進軍\r\n");
  EXPECT_EQ(p.boxes[1].title, "あなたの勝ちです");
  // One entry for each box: the guard is still held when the end-of-game box opens, and it stands
  // at 1, not 2.
  EXPECT_EQ(during, (std::vector<int>{1, 1}));
  EXPECT_EQ(s.MoveInProgress, 0);

  // A refusal box too.
  s.PlayerTurn = True;
  // The game has just been reset, so the selection is set by hand; (11,11) is not marked and the
  // move is refused.
  s.Selected = True;
  s.CurX = 11;
  s.CurY = 11;
  ExecuteMove(s, p);
  EXPECT_EQ(during.back(), 1);
  EXPECT_EQ(s.MoveInProgress, 0);
}

TEST_F(ExecuteMoveTest, ATickDuringABattleBoxDoesNothing) {
  s.BattleBox = true;
  // The 20 on (2,3) outlives the battle, so the game goes on and the battle's box is the only one.
  Put({{5, 9, 8}, {5, 8, 22}, {2, 3, 20}});
  s.ThinkTimerOn = true;  // as the tick must leave it
  int redraws = -1;
  bool think = false;
  // Calls the main timer's handler from inside the box, as a tick arriving while the box waits
  // would. Only the difference in redraws counts, since the move may have drawn already.
  p.onMsgBox = [&] {
    const int before = p.writeBanCount;
    tmrMain_Timer(s, p);
    redraws = p.writeBanCount - before;
    think = s.ThinkTimerOn;
  };
  Move(5, 9, 5, 8);
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(redraws, 0);
  EXPECT_TRUE(think);
  EXPECT_EQ(s.ComTurn, True) << "the move itself went on";
}

}  // namespace
}  // namespace velmora
