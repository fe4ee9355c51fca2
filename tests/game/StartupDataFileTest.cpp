// The piece data file: the reader's edge cases and the game's own file.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "game/Startup.h"
#include "platform/files/Files.h"

namespace velmora {
namespace {

// A well-formed file as decoded lines: counts 1..14 of "12121212121212",
// every type advancing onto empty sea, range 2, names "T0".."T15".
std::vector<std::string> WellFormed() {
  // The digit at index t - 1 is the count of type t, so odd types get 1 piece and even types 2: 7
  // * 1 + 7 * 2 = 21 in all.
  std::vector<std::string> lines = {"12121212121212"};
  // Type t sits at lines[1 + t], which is why the cases below edit l[1 + 4] and the like. Its
  // first 16 characters are the results against codes 0 to 15, the next is the range and the rest
  // is the name.
  for (int t = 0; t < 16; ++t)
    lines.push_back("3102010201020102" + std::string("2") + "T" + std::to_string(t));
  lines.push_back("攻＼防");
  // These five bring the file to 1 + 16 + 1 + 5 = 23 lines, the number the reader needs.
  for (const char* mark : {"×", "○", "△", "→", "－"}) lines.push_back(mark);
  return lines;
}

// One change to the well-formed file and what must come of it. The check may be null when only
// success or failure matters, and it also runs after a refused read, to look at what the state
// holds then.
struct ReaderCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> edit;
  bool ok;
  std::function<void(const GameState&)> check;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReadDataFileCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReadDataFileCases, ReadsAsTheFileSays) {
  const ReaderCase& c = GetParam();
  std::vector<std::string> lines = WellFormed();
  c.edit(lines);
  GameState s;
  std::string why;
  EXPECT_EQ(ReadDataFile(s, lines, why), c.ok);
  // The message and the return value must agree: a refusal has to say why, and a successful read
  // must leave no message.
  EXPECT_EQ(why.empty(), c.ok) << why;
  if (c.check) c.check(s);
}

// Counts the slots in use; a 0 in the stock list is an empty slot.
int StockSize(const GameState& s) {
  int n = 0;
  for (Integer v : s.OkiKomaList) n += v != 0;
  return n;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ReadDataFileCases,
    ::testing::Values(
        ReaderCase{"WellFormed", [](auto&) {}, true,
                   [](const GameState& s) {
                     // Type 1 takes the first digit of the count line and type 14 the last.
                     EXPECT_EQ(s.KomaCount[1], 1);
                     EXPECT_EQ(s.KomaCount[14], 2);
                     EXPECT_EQ(s.Kekka[5][0], 3);
                     EXPECT_EQ(s.Kekka[5][15], 2);
                     EXPECT_EQ(s.KomaMove[15], 2);
                     EXPECT_EQ(s.KomaName[7], "T7");
                     EXPECT_EQ(s.WLTitle, "攻＼防");
                     EXPECT_EQ(s.KekkaMark[0], "×");
                     EXPECT_EQ(s.KekkaMark[4], "－");
                     // Stock in type order: 1, 2, 2, 3, 4, 4, ...
                     EXPECT_EQ(s.OkiKomaInit[0], 1);
                     EXPECT_EQ(s.OkiKomaInit[1], 2);
                     EXPECT_EQ(s.OkiKomaInit[2], 2);
                     EXPECT_EQ(s.OkiKomaInit[3], 3);
                     EXPECT_EQ(s.OkiKomaList, s.OkiKomaInit);
                     // FillPos equals the number of pieces put into the stock, here the 21 of the
                     // count line.
                     EXPECT_EQ(s.FillPos, 21);
                   }},
        ReaderCase{"LetterAndBlankCountsGiveNoPieces", [](auto& l) { l[0] = "a 121212121212"; },
                   true,
                   [](const GameState& s) {
                     // The letter and the blank still take up the positions of types 1 and 2, so
                     // the following 1 belongs to type 3, and the stock starts with a 3.
                     EXPECT_EQ(s.KomaCount[1], 0);
                     EXPECT_EQ(s.KomaCount[2], 0);
                     EXPECT_EQ(s.KomaCount[3], 1);
                     EXPECT_EQ(s.OkiKomaInit[0], 3);
                   }},
        ReaderCase{"DoubleByteCharacterIsOnePositionAndNoDigit", [](auto& l) { l[0] = "２2"; },
                   true,
                   [](const GameState& s) {
                     // The full-width ２ is several bytes long but fills just one position, type
                     // 1's, and gives no pieces. The plain 2 after it therefore counts for type 2.
                     EXPECT_EQ(s.KomaCount[1], 0);
                     EXPECT_EQ(s.KomaCount[2], 2);
                     EXPECT_EQ(s.KomaCount[3], 0);  // beyond the end of the line
                     EXPECT_EQ(StockSize(s), 2);
                   }},
        ReaderCase{"LineShorterThan16GivesCode0ForMissingDefenders",
                   [](auto& l) { l[1 + 4] = "31"; }, true,
                   [](const GameState& s) {
                     EXPECT_EQ(s.Kekka[4][0], 3);
                     EXPECT_EQ(s.Kekka[4][1], 1);
                     for (int d = 2; d < 16; ++d) EXPECT_EQ(s.Kekka[4][d], 0) << d;
                     EXPECT_EQ(s.KomaMove[4], 0);
                     EXPECT_EQ(s.KomaName[4], "");
                   }},
        ReaderCase{"LineOf17CharactersHasARangeAndNoName",
                   [](auto& l) { l[1 + 6] = "31111111111111114"; }, true,
                   [](const GameState& s) {
                     // The 17th character is the range, so a line that ends there is complete
                     // except for an empty name.
                     EXPECT_EQ(s.KomaMove[6], 4);
                     EXPECT_EQ(s.KomaName[6], "");
                   }},
        ReaderCase{"NameKeepsEverythingAfterPosition17",
                   [](auto& l) {
                     // 16 results, then the range 1, then the name, whose outer blanks must
                     // survive: nothing is trimmed.
                     l[1 + 3] =
                         "3111111111111111"
                         "1"
                         " ド級 戦艦 ";
                   },
                   true, [](const GameState& s) { EXPECT_EQ(s.KomaName[3], " ド級 戦艦 "); }},
        ReaderCase{"NonDigitResultAndRangeGiveZero",
                   [](auto& l) {
                     // Each bad character gives 0 for its own position alone. The ○ is several
                     // bytes but one position, so index 5 still reads the 1 that follows it;
                     // counting in bytes would shift all later results, the range and the name.
                     l[1 + 2] =
                         "3x1-○11111111111"
                         "Zname";
                   },
                   true,
                   [](const GameState& s) {
                     EXPECT_EQ(s.Kekka[2][1], 0);
                     EXPECT_EQ(s.Kekka[2][3], 0);
                     EXPECT_EQ(s.Kekka[2][4], 0);
                     EXPECT_EQ(s.Kekka[2][5], 1);
                     EXPECT_EQ(s.KomaMove[2], 0);
                     EXPECT_EQ(s.KomaName[2], "name");
                   }},
        ReaderCase{"FourteenTwosFill28Entries", [](auto& l) { l[0] = std::string(14, '2'); }, true,
                   [](const GameState& s) {
                     EXPECT_EQ(StockSize(s), 28);
                     // 14 types of 2 pieces fill slots 0 to 27, and the last slot used holds the
                     // last type.
                     EXPECT_EQ(s.OkiKomaList[27], 14);
                     for (int i = 28; i <= 30; ++i) EXPECT_EQ(s.OkiKomaList[i], 0) << i;
                   }},
        ReaderCase{"ThirtyPiecesFillTheStockUpToSlot29", [](auto& l) { l[0] = "99903"; }, true,
                   [](const GameState& s) {
                     // 9 + 9 + 9 + 0 + 3 = 30, the largest fleet accepted. The last three pieces
                     // are of type 5, so slot 29 holds a 5 and slot 30 stays empty.
                     EXPECT_EQ(StockSize(s), 30);
                     EXPECT_EQ(s.OkiKomaInit[29], 5);
                     EXPECT_EQ(s.OkiKomaInit[30], 0);
                   }},
        // A fleet above 30 is refused before any piece goes into the stock.
        ReaderCase{"ThirtyOnePiecesAreMoreThanAFleet", [](auto& l) { l[0] = "99904"; }, false,
                   [](const GameState& s) { EXPECT_EQ(StockSize(s), 0); }},
        ReaderCase{"FortyTwoPiecesAreMoreThanAFleet", [](auto& l) { l[0] = "99996"; }, false,
                   [](const GameState& s) { EXPECT_EQ(StockSize(s), 0); }},
        ReaderCase{"TwentyTwoLinesFailAtTheFifthSymbol", [](auto& l) { l.pop_back(); }, false,
                   [](const GameState& s) { EXPECT_EQ(s.KekkaMark[3], "→"); }},
        ReaderCase{"OnlyTheCountLine", [](auto& l) { l.resize(1); }, false, nullptr},
        ReaderCase{"NoLinesAtAll", [](auto& l) { l.clear(); }, false, nullptr},
        ReaderCase{"LinesAfterThe23rdAreNotRead", [](auto& l) { l.push_back("extra"); }, true,
                   [](const GameState& s) { EXPECT_EQ(s.KekkaMark[4], "－"); }}),
    [](const auto& c) { return std::string(c.param.name); });

// Reads a full fleet and then a small one into the same state. Slots 2 to 29 must be emptied by
// the second read, or pieces of the first fleet would stay behind the two new ones.
TEST(ReadDataFile, ASecondReadStartsTheStockAgain) {
  GameState s;
  std::string why;
  std::vector<std::string> lines = WellFormed();
  lines[0] = "9993";  // 30 pieces
  ASSERT_TRUE(ReadDataFile(s, lines, why));
  lines[0] = "2";
  ASSERT_TRUE(ReadDataFile(s, lines, why));
  EXPECT_EQ(StockSize(s), 2);
  EXPECT_EQ(s.OkiKomaInit[2], 0);
  EXPECT_EQ(s.OkiKomaInit[29], 0);
  EXPECT_EQ(s.FillPos, 2);
}

TEST(ReadDataFile, AFleetAboveThirtyIsRefusedWithItsSize) {
  GameState s;
  std::string why;
  std::vector<std::string> lines = WellFormed();
  // 9 + 9 + 9 + 4 + 4 = 35, the size the message has to name next to the limit of 30.
  lines[0] = "99944";
  EXPECT_FALSE(ReadDataFile(s, lines, why));
  EXPECT_NE(why.find("35個"), std::string::npos) << why;
  EXPECT_NE(why.find("30個まで"), std::string::npos) << why;
}

// --- the game's own data file ---

class ShippedDataFile : public ::testing::Test {
 protected:
  // Reads the file twice, as bytes for the line-end test and as decoded lines for the reader. A
  // fatal failure here keeps the test body from running, so the tests can rely on s being filled.
  void SetUp() override {
    FileError error;
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/assets/easydata.dat";
    ASSERT_TRUE(files::ReadBinaryFile(path, raw, error)) << error.description;
    ASSERT_TRUE(files::ReadTextLines(path, lines, error)) << error.description;
    std::string why;
    ASSERT_TRUE(ReadDataFile(s, lines, why)) << why;
  }
  // Columns a line takes in a fixed-pitch font: one per byte in code page 932.
  static std::size_t Columns(const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(files::EncodeCp932(utf8, bytes)) << utf8;
    return bytes.size();
  }
  std::vector<std::uint8_t> raw;
  std::vector<std::string> lines;
  GameState s;
};

TEST_F(ShippedDataFile, Has23CrLfLines) {
  EXPECT_EQ(lines.size(), 23u);
  std::size_t crlf = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\n') continue;
    // The test on i comes first so that a line feed at byte 0 is reported instead of reading
    // before the start of the data.
    EXPECT_TRUE(i > 0 && raw[i - 1] == '\r') << "bare LF at byte " << i;
    ++crlf;
  }
  // As many line ends as lines, with a line feed as the last byte, means the 23rd line is
  // terminated too.
  EXPECT_EQ(crlf, 23u);
  EXPECT_EQ(raw.back(), '\n');
}

TEST_F(ShippedDataFile, FleetOf30WithRangesUpTo4AndNames) {
  // The end iterator is exclusive, so this sums types 1 to 14 and leaves out codes 0 and 15, which
  // are no pieces.
  EXPECT_EQ(std::accumulate(s.KomaCount.begin() + 1, s.KomaCount.begin() + 15, 0L), 30);
  for (int t = 1; t <= 14; ++t) {
    EXPECT_GE(s.KomaCount[t], 1) << t;
    EXPECT_FALSE(s.KomaName[t].empty()) << t;
    EXPECT_LE(s.KomaMove[t], 4) << t;
    EXPECT_GE(s.KomaMove[t], t == 11 ? 0 : 1) << t;
  }
  EXPECT_EQ(s.KomaMove[11], 0);  // mines stay where they were laid
  EXPECT_EQ(s.KomaMove[0], 0);   // an empty cell selected by the computer goes nowhere
  EXPECT_EQ(s.KomaMove[15], 0);
  // Results index the five marks in KekkaMark when the table is written out, so 4 is the highest
  // usable value.
  for (int t = 0; t < 16; ++t)
    for (int d = 0; d < 16; ++d) EXPECT_LE(s.Kekka[t][d], 4) << t << "," << d;
}

TEST_F(ShippedDataFile, ResultTableMakesAGame) {
  // Only result 1 counts as a win; the other codes do not.
  const auto wins = [&](int a, int d) { return s.Kekka[a][d] == 1; };
  for (int t = 1; t <= 14; ++t) {
    // Types with range 0 are left out because they never step onto empty sea.
    if (s.KomaMove[t] > 0) {
      EXPECT_EQ(s.Kekka[t][0], 3) << "type " << t << " is lost on empty sea";
    }
    bool beatsAll = true;
    // A type's result against itself is skipped, so a type fails here only if it wins against all
    // 13 others.
    for (int d = 1; d <= 14; ++d) beatsAll = beatsAll && (d == t || wins(t, d));
    EXPECT_FALSE(beatsAll) << "type " << t;
  }
  // What the computer player's strikes, mine hunts and captures rely on.
  for (int d : {3, 4, 5}) EXPECT_TRUE(wins(13, d)) << "torpedo bomber against " << d;
  EXPECT_TRUE(wins(12, 13));
  EXPECT_TRUE(wins(8, 11));
  EXPECT_TRUE(wins(9, 11));
  int shipsLost = 0, ships = 0;
  // The mine, type 11, and the two aircraft, 12 and 13, are left out. With 11 ships, at least 6
  // must have result 0 against the mine: 6 * 2 = 12 is above 11, while 5 * 2 = 10 is not.
  for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14}) {
    ++ships;
    shipsLost += s.Kekka[t][11] == 0;
  }
  EXPECT_GT(shipsLost * 2, ships);
  for (int d = 1; d <= 14; ++d) EXPECT_FALSE(wins(14, d)) << "transport against " << d;
  bool subHasCounter = false;
  // The submarine's result against itself does not count as a counter; another type has to win
  // against it.
  for (int t = 1; t <= 14; ++t) subHasCounter = subHasCounter || (t != 10 && wins(t, 10));
  EXPECT_TRUE(subHasCounter);
}

TEST_F(ShippedDataFile, ResultTableLinesUpInAFixedPitchFont) {
  const std::size_t markColumns = Columns(s.KekkaMark[0]);
  for (const std::string& mark : s.KekkaMark) EXPECT_EQ(Columns(mark), markColumns) << mark;
  // A row is a name and 14 marks, so the width of type 1's row sets the measure for the header and
  // the other rows. A name of a different length, or a mark of a different width, would push the
  // columns out of line.
  const std::size_t width = Columns(s.KomaName[1]) + 14 * markColumns;
  EXPECT_EQ(Columns(s.WLTitle), width) << s.WLTitle;
  for (int t = 1; t <= 14; ++t) {
    std::string row = s.KomaName[t];
    for (int d = 1; d <= 14; ++d) row += s.KekkaMark[s.Kekka[t][d]];
    EXPECT_EQ(Columns(row), width) << row;
  }
}

// Each column of the table has a head of its own that names one type: no
// two heads alike, and no two side by side that read as the label of a
// piece, as 正空 over the first two columns would (the fleet carrier alone).
TEST_F(ShippedDataFile, ResultTableHeadsNameOneTypeEach) {
  const std::vector<std::string> labels = {"正空", "軽空", "ド戦", "戦艦", "巡戦", "巡洋", "軽巡",
                                           "駆逐", "工作", "潜水", "機雷", "戦闘", "雷撃", "輸送"};
  // The header is the corner over the names, then one character a column.
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < s.WLTitle.size();) {
    const auto lead = static_cast<unsigned char>(s.WLTitle[i]);
    // The lead byte of a UTF-8 character gives its length: below 0x80 one byte, below 0xE0 two,
    // below 0xF0 three, otherwise four. 攻 starts with 0xE6, so three bytes are taken.
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    chars.push_back(s.WLTitle.substr(i, n));
    i += n;
  }
  // The corner is as wide as a name and made of two-column characters, so half the columns gives
  // its length in characters. A name of 4 columns means a corner of 2 characters, and the heads
  // start at index 2.
  const std::size_t corner = Columns(s.KomaName[1]) / 2;
  // Fatal, because the heads are cut out from index corner onwards, which needs a header at least
  // that long.
  ASSERT_EQ(chars.size(), corner + 14) << s.WLTitle;
  const std::vector<std::string> heads(chars.begin() + static_cast<std::ptrdiff_t>(corner),
                                       chars.end());
  for (std::size_t a = 0; a < heads.size(); ++a) {
    EXPECT_EQ(Columns(heads[a]), 2u) << heads[a];
    for (std::size_t b = a + 1; b < heads.size(); ++b)
      EXPECT_NE(heads[a], heads[b]) << "columns " << a + 1 << " and " << b + 1;
    // The last head has no right neighbour, so the pair test stops one short of the end.
    if (a + 1 < heads.size()) {
      const std::string pair = heads[a] + heads[a + 1];
      for (const std::string& label : labels) EXPECT_NE(pair, label) << "columns " << a + 1;
    }
  }
}

}  // namespace
}  // namespace velmora
