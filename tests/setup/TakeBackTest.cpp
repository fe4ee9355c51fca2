// 待った: in the player's turn it takes back the player's last move and the
// computer's reply, and the record says that take-backs were used; in the
// computer's turn, after the end, or with no move of the player's yet,
// there is nothing to take back.
#include <gtest/gtest.h>

#include "game/BoardMirror.h"
#include "game/MoveGen.h"
#include "game/Record.h"
#include "game/TakeBack.h"
#include "setup/GameFlow.h"
#include "tests/setup/SetupFixture.h"

namespace velmora::testing {
namespace {

class TakeBackTest : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    for (auto& row : s.Kekka) row.fill(3);  // every move advances
    s.KomaMove.fill(1);
    s.Ban[2][9] = kDestroyer;
    s.Ban[6][9] = kDestroyer;
    s.Ban[2][3] = ComCode(kDestroyer);
    s.Ban[6][3] = ComCode(kDestroyer);
    s.PlaceMode = False;
    s.PlayerTurn = True;
    s.ComTurn = False;
    BeginRecord(s, p);
    KeepTurn(s);
  }

  // A move of the side to move, as its click or its phase plays it.
  void Play(Long sx, Long sy, Long dx, Long dy) {
    s.CurX = sx;
    s.CurY = sy;
    SelectKoma(s, p, s.ComTurn);
    s.CurX = dx;
    s.CurY = dy;
    PlayMove(s, p);
    KeepTurn(s);
  }
};

TEST_F(TakeBackTest, ThePlayersMoveAndTheReplyGoBackAndTheRecordSaysSo) {
  const BoardArray before = s.Ban;
  Play(2, 9, 2, 8);
  Play(2, 3, 2, 4);
  Play(6, 9, 6, 8);
  Play(6, 3, 6, 4);
  const BoardArray afterTwo = [&] {
    BoardArray b = before;
    b[2][9] = 0, b[2][8] = kDestroyer, b[2][3] = 0, b[2][4] = ComCode(kDestroyer);
    return b;
  }();
  ASSERT_TRUE(MayTakeBack(s));
  ASSERT_TRUE(TakeBack(s));
  EXPECT_EQ(s.Ban, afterTwo);
  EXPECT_EQ(s.Record.moves.size(), 2u);
  EXPECT_EQ(s.Record.takeBacks, 1);
  EXPECT_TRUE(s.PlayerTurn);
  EXPECT_FALSE(s.ComTurn);

  ASSERT_TRUE(TakeBack(s));
  EXPECT_EQ(s.Ban, before);
  EXPECT_EQ(s.Record.moves.size(), 0u);
  EXPECT_EQ(s.Record.takeBacks, 2);
  EXPECT_FALSE(MayTakeBack(s)) << "back at the first turn";

  // Played on, the game's record is the game as it now goes.
  Play(6, 9, 6, 8);
  EXPECT_EQ(s.Record.moves.size(), 1u);
  EXPECT_EQ(s.Record.moves[0].sx, 6);
  EXPECT_EQ(s.Record.takeBacks, 2);
}

TEST_F(TakeBackTest, NothingToTakeBackBeforeThePlayersFirstMove) {
  EXPECT_FALSE(MayTakeBack(s));
  EXPECT_FALSE(TakeBack(s));
  EXPECT_EQ(s.Record.takeBacks, 0);
}

TEST_F(TakeBackTest, NotInTheComputersTurn) {
  Play(2, 9, 2, 8);
  Play(2, 3, 2, 4);
  Play(6, 9, 6, 8);
  ASSERT_TRUE(s.ComTurn);
  const BoardArray now = s.Ban;
  EXPECT_FALSE(MayTakeBack(s));
  EXPECT_FALSE(TakeBack(s));
  EXPECT_EQ(s.Ban, now);
}

TEST_F(TakeBackTest, NotAfterTheEnd) {
  Play(2, 9, 2, 8);
  Play(2, 3, 2, 4);
  p.answers.push_back(Answer::Yes);
  MenuConn_Click(s, p, kMenuConnResign);
  KeepTurn(s);
  EXPECT_EQ(s.Record.end, EndRule::Resigned);
  EXPECT_FALSE(MayTakeBack(s));
  EXPECT_FALSE(TakeBack(s));
}

TEST_F(TakeBackTest, ANewGameForgetsTheTurnsOfTheLastOne) {
  Play(2, 9, 2, 8);
  Play(2, 3, 2, 4);
  // Another position, as a loaded file or a new start sets one.
  s.Ban[2][4] = 0;
  s.Ban[3][4] = ComCode(kDestroyer);
  BeginRecord(s, p);
  KeepTurn(s);
  Play(2, 8, 2, 7);
  Play(3, 4, 3, 5);
  EXPECT_EQ(s.Record.moves.size(), 2u) << "the record began anew";
  ASSERT_TRUE(TakeBack(s));
  EXPECT_EQ(s.Ban[3][4], ComCode(kDestroyer));
  EXPECT_FALSE(MayTakeBack(s)) << "no turn of the game before";
}

// The turns kept are the state's: a copy taken in the middle of a game
// takes back as the game itself does, and what either does afterwards
// leaves the other as it was.
TEST_F(TakeBackTest, ACopyOfTheGameTakesBackAsTheGameAndApartFromIt) {
  Play(2, 9, 2, 8);
  Play(2, 3, 2, 4);
  Play(6, 9, 6, 8);
  Play(6, 3, 6, 4);
  GameState copy = s;
  const BoardArray now = s.Ban;
  ASSERT_TRUE(TakeBack(copy));
  EXPECT_EQ(s.Ban, now) << "the game is not taken back with its copy";
  EXPECT_EQ(s.Record.takeBacks, 0);
  ASSERT_TRUE(MayTakeBack(s));
  ASSERT_TRUE(TakeBack(s));
  EXPECT_EQ(s.Ban, copy.Ban);
  EXPECT_EQ(s.Record.moves, copy.Record.moves);
  // The copy plays on elsewhere; the game still has its two turns back.
  copy.TakenTurns.clear();
  ASSERT_TRUE(TakeBack(s));
  EXPECT_EQ(s.Record.moves.size(), 0u);
  EXPECT_EQ(s.Record.takeBacks, 2);
}

// Only the latest turns are kept, and none of them keeps turns of its own,
// which would keep every turn of a long game alive.
TEST_F(TakeBackTest, TheLatestTurnsAreKeptAndNothingBeforeThem) {
  const std::size_t turns = kTakeBackDepth + 6;
  for (std::size_t i = 0; i < turns; ++i) {
    const Long from = i % 2 == 0 ? 9 : 8, to = i % 2 == 0 ? 8 : 9;
    Play(2, from, 2, to);
    Play(2, MirrorRow(from), 2, MirrorRow(to));
    ASSERT_TRUE(s.PlayerTurn) << "turn " << i;
  }
  ASSERT_EQ(s.TakenTurns.size(), kTakeBackDepth);
  for (const auto& turn : s.TakenTurns) EXPECT_TRUE(turn->TakenTurns.empty());
  std::size_t back = 0;
  while (TakeBack(s)) ++back;
  EXPECT_EQ(back, kTakeBackDepth - 1);
  EXPECT_EQ(s.Record.moves.size(), 2 * (turns - kTakeBackDepth + 1));
}

}  // namespace
}  // namespace velmora::testing
