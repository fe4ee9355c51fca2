// Battles: the result on the board, the five reports, the box and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Battle.h"
#include "game/SafeType.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

// A table in which swapping attacker and defender gives another code.
void FillKekka(GameState& s) {
  for (int a = 0; a < 16; ++a)
    for (int d = 0; d < 16; ++d) s.Kekka[a][d] = static_cast<Integer>((a * 3 + d * 7 + 1) % 5);
}

void SetCode(GameState& s, Long attacker, Long defender, Integer code) {
  const Long a = SafeType(attacker), d = SafeType(defender);
  s.Kekka[a][d] = code;
  if (a != d) s.Kekka[d][a] = static_cast<Integer>(code == 1 ? 0 : 1);
}

void Names(GameState& s) {
  s.KomaName[0] = "海";
  s.KomaName[6] = "巡洋艦";
  s.KomaName[8] = "駆逐艦";
  s.KomaName[12] = "戦闘機";
}

TEST(TestBattle, ResultPerCode) {
  struct Case {
    Integer code;
    Long expected;  // what would stand on the destination
  };
  // Attacker 8 (player destroyer), defender 22 (computer cruiser).
  const Case cases[] = {{0, 22}, {1, 8}, {2, 0}, {3, 8}, {4, 0}, {9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    GameState s;
    FillKekka(s);
    SetCode(s, 8, 22, c.code);
    s.Ban[0][0] = 22;
    s.Ban[0][1] = 8;
    EXPECT_EQ(TestBattle(s, 0, 0, 0, 1), c.expected);
    EXPECT_EQ(s.BattleCode, c.code);
    EXPECT_EQ(s.Ban[0][1], 0) << "the attacker's cell is emptied";
    EXPECT_EQ(s.Ban[0][0], 22) << "the caller writes the destination";
  }
}

TEST(TestBattle, NegativeAndLargeCodesLookUpInsideTheTable) {
  GameState s;
  FillKekka(s);
  s.Kekka[13][12] = 1;
  s.Ban[3][3] = -3;   // type 13
  s.Ban[3][4] = -20;  // type 12
  EXPECT_EQ(TestBattle(s, 3, 4, 3, 3), -3);
  EXPECT_EQ(s.BattleCode, 1);
  s.Kekka[8][15] = 0;
  s.Ban[5][5] = 40;  // type 8
  s.Ban[5][6] = 47;  // type 15
  EXPECT_EQ(TestBattle(s, 5, 6, 5, 5), 47);
}

struct ReportCase {
  const char* what;
  bool playersMove;
  Long attacker, defender;
  Integer code;
  Long result;
  const char* head;
  const char* tail;
  const char* line;
};

const ReportCase kReports[] = {
    {"player wins against a ship", true, 8, 22, 1, 8, "自軍勝利", "で敵軍と戦闘",
     "駆逐艦が敵艦船を撃沈\r\n"},
    {"player wins against an aircraft", true, 8, 28, 1, 8, "自軍勝利", "で敵軍と戦闘",
     "駆逐艦が敵航空機を撃墜\r\n"},
    {"player fighter loses to a ship", true, 12, 22, 0, 22, "敵軍勝利", "で敵軍と戦闘",
     "戦闘機が敵艦船により撃墜\r\n"},
    {"player destroyer loses to an aircraft", true, 8, 29, 0, 29, "敵軍勝利", "で敵軍と戦闘",
     "駆逐艦が敵航空機により撃沈\r\n"},
    {"both lost against an aircraft", true, 8, 29, 2, 0, "相討ち", "で敵軍と戦闘",
     "駆逐艦が敵航空機と相討ち\r\n"},
    {"player advances", true, 8, 0, 3, 8, "", "へ自軍が進軍", "駆逐艦が移動"},
    {"computer wins: the line names the player's defender", false, 22, 8, 1, 22, "敵軍勝利",
     "で敵軍と戦闘", "駆逐艦が敵艦船により撃沈\r\n"},
    {"computer's aircraft loses to the player's fighter", false, 28, 12, 0, 12, "自軍勝利",
     "で敵軍と戦闘", "戦闘機が敵航空機を撃墜\r\n"},
    {"computer's attack, both lost", false, 22, 6, 2, 0, "相討ち", "で敵軍と戦闘",
     "巡洋艦が敵艦船と相討ち\r\n"},
    {"enemy aircraft advances", false, 29, 0, 3, 29, "", "へ敵軍が進軍", "敵航空機が移動"},
    {"enemy ship advances", false, 27, 0, 3, 27, "", "へ敵軍が進軍", "敵艦船が移動"},
    {"code 4 empties both cells and reports both lost", true, 8, 22, 4, 0, "相討ち", "で敵軍と戦闘",
     "駆逐艦が敵艦船と相討ち\r\n"},
    {"code 7 on the computer's move too", false, 28, 6, 7, 0, "相討ち", "で敵軍と戦闘",
     "巡洋艦が敵航空機と相討ち\r\n"},
};

TEST(ResolveBattle, ReportsBoardAndLog) {
  for (const ReportCase& c : kReports) {
    SCOPED_TRACE(c.what);
    GameState s;
    testing::FakePlatform p;
    Names(s);
    FillKekka(s);
    SetCode(s, c.attacker, c.defender, c.code);
    s.PlayerTurn = Flag(c.playersMove);
    s.ComTurn = Flag(!c.playersMove);
    s.Ban[7][3] = c.defender;
    s.Ban[7][4] = c.attacker;
    s.MsgHead = s.MsgTail = s.MsgLine = "stale";
    s.LogText = "older entry\r\n";

    EXPECT_EQ(ResolveBattle(s, p, 7, 3, 7, 4), c.result);
    EXPECT_EQ(s.BattleCode, c.code);
    EXPECT_EQ(s.Ban[7][4], 0);
    EXPECT_EQ(s.MsgHead, c.head);
    EXPECT_EQ(s.MsgTail, c.tail);
    EXPECT_EQ(s.MsgLine, c.line);
    EXPECT_EQ(s.LogSea, "海域(7,3)");
    EXPECT_EQ(s.LogText, std::string("海域(7,3)") + c.tail + "\r\n" + c.line +
                             "+--------------------+\r\nolder entry\r\n");
    EXPECT_TRUE(p.boxes.empty()) << "no box while the option is off";
  }
}

TEST(ResolveBattle, BoxWhenChosenAndTheNewestEntryOnTop) {
  GameState s;
  testing::FakePlatform p;
  Names(s);
  FillKekka(s);
  s.BattleBox = true;
  s.PlayerTurn = True;
  s.Kekka[8][6] = 1;
  s.Kekka[8][0] = 3;
  s.Ban[10][3] = 22;
  s.Ban[10][4] = 8;
  EXPECT_EQ(ResolveBattle(s, p, 10, 3, 10, 4), 8);
  s.Ban[10][3] = 8;
  EXPECT_EQ(ResolveBattle(s, p, 11, 3, 10, 3), 8);

  ASSERT_EQ(p.boxes.size(), 2u);
  EXPECT_EQ(p.boxes[0].text, "海域(10,3)で敵軍と戦闘\r\n自軍勝利");
  EXPECT_EQ(p.boxes[0].title, "Velmora");
  EXPECT_EQ(p.boxes[0].buttons, Buttons::OK);
  EXPECT_EQ(p.boxes[1].text, "海域(11,3)へ自軍が進軍\r\n");
  EXPECT_EQ(s.LogText,
            "海域(11,3)へ自軍が進軍\r\n駆逐艦が移動+--------------------+\r\n"
            "海域(10,3)で敵軍と戦闘\r\n駆逐艦が敵艦船を撃沈\r\n+--------------------+\r\n");
}

TEST(ResolveBattle, NameOutsideTheTablesKeepsTheLineAndFinishesTheMove) {
  GameState s;
  testing::FakePlatform p;
  FillKekka(s);
  s.PlayerTurn = True;
  s.Kekka[SafeType(40)][SafeType(22)] = 1;
  s.Ban[2][2] = 22;
  s.Ban[2][3] = 40;  // no type of the tables as it stands
  s.MsgLine = "駆逐艦が移動";
  EXPECT_EQ(ResolveBattle(s, p, 2, 2, 2, 3), 40);
  EXPECT_EQ(s.Ban[2][3], 0);
  EXPECT_EQ(s.MsgLine, "駆逐艦が移動");
  EXPECT_EQ(s.MsgHead, "自軍勝利");
  EXPECT_EQ(s.LogText, "海域(2,2)で敵軍と戦闘\r\n駆逐艦が移動+--------------------+\r\n");
}

// Characters as the log counts them: Unicode code points of the UTF-8 text.
std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// The player's destroyer with a very long name sinks a ship on every move.
class LongNameBattles : public ::testing::Test {
 protected:
  void SetUp() override {
    FillKekka(s);
    s.Kekka[8][6] = 1;
    s.PlayerTurn = True;
  }
  std::string Battle(Long dx, Long dy) {
    s.Ban[dx][dy] = 22;
    s.Ban[1][1] = 8;
    ResolveBattle(s, p, dx, dy, 1, 1);
    return "海域(" + std::to_string(dx) + "," + std::to_string(dy) + ")で敵軍と戦闘\r\n" +
           s.KomaName[8] + "が敵艦船を撃沈\r\n+--------------------+\r\n";
  }
  GameState s;
  testing::FakePlatform p;
};

// Game after game the log holds the newest whole entries that fit, newest on
// top, and never more; names of three-byte characters count one each.
TEST_F(LongNameBattles, LogKeepsTheNewestWholeEntriesThatFit) {
  s.KomaName[8] = Repeat("駆", 5000);
  std::vector<std::string> entries;  // newest first
  for (int move = 0; move < 60; ++move) {
    entries.insert(entries.begin(), Battle(2 + move % 10, 2 + move / 10));
    std::string expected;
    for (const std::string& entry : entries) {
      if (CodePoints(expected + entry) > kBattleLogLimit) break;
      expected += entry;
    }
    ASSERT_EQ(s.LogText, expected) << "move " << move;
  }
  EXPECT_LE(CodePoints(s.LogText), kBattleLogLimit);
  // Twelve entries of some 5050 characters: counted in bytes, four would fit.
  std::size_t kept = 0;
  for (std::size_t at = s.LogText.find("+---"); at != std::string::npos;
       at = s.LogText.find("+---", at + 1))
    ++kept;
  EXPECT_EQ(kept, 12u);
}

// A newest entry that does not fit whole keeps its lines that do, and the
// older entries go.
TEST_F(LongNameBattles, AnEntryLongerThanTheLogKeepsItsFirstLines) {
  s.LogText = "海域(1,2)へ自軍が進軍\r\n駆逐艦が移動+--------------------+\r\n";
  s.KomaName[8] = Repeat("駆", kBattleLogLimit);
  Battle(7, 3);
  EXPECT_EQ(s.LogText, "海域(7,3)で敵軍と戦闘\r\n");
  EXPECT_EQ(s.Ban[1][1], 0) << "the move still goes on";
}

}  // namespace
}  // namespace velmora
