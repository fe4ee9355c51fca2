// The board's soundness: the codes of the sea, the border with the trial
// battle's scratch cells, the size of each side and the fleet per type; and
// the debug builds' check that a move keeps a sound board sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CheckBoard.h"
#include "game/ExecuteMove.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

// Pieces per type 1..14, 30 in all.
constexpr Long kFleet[15] = {0, 1, 2, 1, 2, 2, 3, 3, 4, 1, 3, 3, 2, 2, 1};

struct Piece {
  Long x, y, code;
};

// Both whole fleets: the player's on rows 7..10, the computer's on rows 2..5.
GameState FullBoard() {
  GameState s;
  for (Long t = 1; t <= 14; ++t) s.KomaCount[t] = kFleet[t];
  Long n = 0;
  for (Long t = 1; t <= 14; ++t)
    for (Long k = 0; k < kFleet[t]; ++k, ++n) {
      s.Ban[n % 11 + 1][7 + n / 11] = t;
      s.Ban[n % 11 + 1][2 + n / 11] = t + 16;
    }
  return s;
}

// 30 destroyers on rows 1..3 in a fleet of 30 destroyers.
GameState ThirtyDestroyers() {
  GameState s;
  s.KomaCount[8] = 30;
  for (Long n = 0; n < 30; ++n) s.Ban[n % 11 + 1][1 + n / 11] = 8;
  return s;
}

TEST(CheckBoard, TellsWhatIsWrong) {
  struct Case {
    const char* what;
    GameState (*start)();
    std::vector<Piece> put;
    std::vector<Long> fleet;  // KomaCount of types 1..14 when not the start's
    std::string expected;
  };
  const std::vector<Long> nines(14, 9);
  const auto empty = [] { return GameState{}; };
  // clang-format off
  const Case cases[] = {
      {"both whole fleets", FullBoard, {}, {}, ""},
      {"a piece taken off", FullBoard, {{1, 7, 0}}, {}, ""},
      {"an empty board", empty, {}, {}, ""},
      {"30 of one type in a fleet that allows it", ThirtyDestroyers, {}, {}, ""},
      {"15 is no piece", FullBoard, {{6, 6, 15}}, {}, "sea cell (6,6) holds 15"},
      {"16 is no piece", FullBoard, {{6, 6, 16}}, {}, "sea cell (6,6) holds 16"},
      {"31 is no piece", FullBoard, {{11, 11, 31}}, {}, "sea cell (11,11) holds 31"},
      {"a negative code", FullBoard, {{1, 1, -6}}, {}, "sea cell (1,1) holds -6"},
      {"a code past the computer's", FullBoard, {{6, 6, 42}}, {}, "sea cell (6,6) holds 42"},
      {"the scratch defender left behind", FullBoard, {{0, 0, 22}}, {},
       "border cell (0,0) holds 22"},
      {"the scratch attacker left behind", FullBoard, {{0, 1, 5}}, {},
       "border cell (0,1) holds 5"},
      {"a piece on the far border", empty, {{12, 12, 17}}, {}, "border cell (12,12) holds 17"},
      {"a piece on the top border", empty, {{4, 0, 3}}, {}, "border cell (4,0) holds 3"},
      {"a second player battleship", FullBoard, {{6, 6, 1}}, {},
       "the player has 2 pieces of type 1, the fleet 1"},
      {"a fourth computer submarine", FullBoard, {{6, 6, 26}}, {},
       "the computer has 4 pieces of type 10, the fleet 3"},
      {"a piece of a type the fleet lacks", empty, {{6, 6, 20}}, {},
       "the computer has 1 pieces of type 4, the fleet 0"},
      {"a 31st player piece in a fleet of nines", FullBoard, {{6, 6, 8}}, nines,
       "the player has 31 pieces"},
      {"a 31st computer piece in a fleet of nines", FullBoard, {{6, 6, 30}}, nines,
       "the computer has 31 pieces"},
      {"a 31st destroyer", ThirtyDestroyers, {{6, 6, 8}}, {},
       "the player has 31 pieces of type 8, the fleet 30"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = c.start();
    for (std::size_t t = 0; t < c.fleet.size(); ++t) s.KomaCount[t + 1] = c.fleet[t];
    for (const Piece& q : c.put) s.Ban[q.x][q.y] = q.code;
    EXPECT_EQ(CheckBoard(s), c.expected);
  }
}

// A placement from a stock that holds more of a type than the fleet has
// breaks the board: debug builds stop there, release builds carry on.
TEST(CheckBoard, DebugBuildsStopAMoveThatBreaksTheBoard) {
  GameState s = FullBoard();
  s.Ban[1][7] = 0;  // the player's battleship goes back to the stock
  s.PlaceMode = True;
  s.PlayerTurn = True;
  s.OkiKomaList[0] = 1;
  s.OkiKomaList[1] = 1;  // one too many
  s.OkiKomaLast = 2;
  ASSERT_EQ(CheckBoard(s), "");
  auto place = [&](Long x, Long y) {
    testing::FakePlatform p;
    s.SrcX = 0;
    s.SrcY = 0;
    s.CurX = x;
    s.CurY = y;
    s.MoveMap[x][y] = 1;
    ExecuteMove(s, p);
  };
  place(1, 7);
  ASSERT_EQ(CheckBoard(s), "") << "the battleship back on the board";
#ifdef NDEBUG
  place(6, 6);
  EXPECT_EQ(CheckBoard(s), "the player has 2 pieces of type 1, the fleet 1");
#else
  EXPECT_DEATH(place(6, 6), "a move broke the board: the player has 2 pieces of type 1");
#endif
}

TEST(CheckBoard, AMoveFromABoardThatWasNotSoundIsNotStopped) {
  // Hand-made boards in tests have no fleet at all.
  GameState s;
  testing::FakePlatform p;
  s.Ban[5][8] = 6;
  s.Ban[2][2] = 24;  // the game goes on
  s.PlayerTurn = True;
  s.KomaMove.fill(1);
  s.SrcX = 5;
  s.SrcY = 8;
  s.Selected = True;
  s.CurX = 5;
  s.CurY = 7;
  s.MoveMap[5][7] = 1;
  for (auto& row : s.Kekka) row[0] = 3;
  ASSERT_NE(CheckBoard(s), "");
  ExecuteMove(s, p);
  EXPECT_EQ(s.Ban[5][7], 6);
}

}  // namespace
}  // namespace velmora
