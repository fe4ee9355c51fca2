// Why a click on an unmarked cell is refused: each case is a real selection
// whose map leaves the cell unmarked, and the reason the game gives for it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>

#include "game/ExecuteMove.h"
#include "game/GameState.h"
#include "game/MoveGen.h"
#include "game/Refusal.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

// Sets up one selection per table row and checks which reason the game gives for refusing a click
// on a cell that the selection left unmarked. The fixture builds the state through the game's own
// marking code, with a range of 2 for all types, then moves the cursor to the clicked cell. One
// test asks WhyRefused directly; the other sends the same click through ExecuteMove and checks the
// box, the reason passed along and the unchanged board. A last test keeps the texts of the named
// reasons distinct.
constexpr Long kStock = 0;  // a source column of 0: the stock's first piece

// The trailing members have defaults, so a row names an opened island or a second piece only when
// it needs one. An otherCode of 0 means no second piece.
struct Case {
  const char* what;
  bool placing;
  Long srcX, srcY, code;  // the selected piece; code is put on the board unless from the stock
  Long x, y;              // the cell clicked
  Refusal why;
  bool islandOpen = false;
  Long otherX = 0, otherY = 0, otherCode = 0;  // one more piece on the board
};

// Several rows pin which reason wins when two apply. A transport going from row 8 to row 11 is
// three rows away with a range of 2, so distance is named before the home row. The closed island
// works the other way: (1,6) from (5,7) is far off, yet the reason is Island, and it turns into
// OutOfReach once the island is opened.
const Case kCases[] = {
    {"a destroyer into the home row", false, 5, 10, kDestroyer, 5, 11, Refusal::HomeRow},
    {"a transport beyond its range in the home row", false, 5, 8, kTransport, 5, 11,
     Refusal::OutOfReach},
    {"a fighter beyond its range in the enemy's home row", false, 5, 3, kFighter, 1, 1,
     Refusal::OutOfReach},
    {"a destroyer onto the island", false, 5, 7, kDestroyer, 5, 6, Refusal::Island},
    {"a destroyer onto the island far away", false, 5, 7, kDestroyer, 1, 6, Refusal::Island},
    {"the island opened, too far", false, 5, 7, kDestroyer, 1, 6, Refusal::OutOfReach, true},
    {"a channel too far", false, 5, 9, kDestroyer, 4, 6, Refusal::OutOfReach},
    {"beyond the island, the way blocked", false, 5, 7, kDestroyer, 5, 5, Refusal::OutOfReach},
    {"onto an own piece", false, 5, 9, kDestroyer, 5, 8, Refusal::Occupied, false, 5, 8, kCruiser},
    {"onto itself", false, 5, 9, kDestroyer, 5, 9, Refusal::Occupied},
    {"an enemy piece too far", false, 5, 9, kDestroyer, 5, 4, Refusal::OutOfReach, false, 5, 4,
     ComCode(kCruiser)},
    {"off the sea", false, 5, 9, kDestroyer, 0, 9, Refusal::Unknown},
    {"from the stock on the own home row", true, kStock, 0, 0, 3, 11, Refusal::SetUpHomeRow},
    {"from the stock on the enemy's home row", true, kStock, 0, 0, 3, 1, Refusal::SetUpHomeRow},
    {"from the stock on the island row", true, kStock, 0, 0, 3, 6, Refusal::OutsideSetUpRows},
    {"from the stock on the enemy's rows", true, kStock, 0, 0, 3, 4, Refusal::OutsideSetUpRows},
    {"from the stock before the left channel", true, kStock, 0, 0, 4, 7, Refusal::ChannelFront},
    {"from the stock before the right channel", true, kStock, 0, 0, 8, 7, Refusal::ChannelFront},
    {"from the stock onto a piece", true, kStock, 0, 0, 3, 8, Refusal::Occupied, false, 3, 8,
     kCruiser},
    {"a placed piece onto itself", true, 5, 9, kDestroyer, 5, 9, Refusal::Occupied},
    {"a placed piece before a channel", true, 5, 9, kDestroyer, 8, 7, Refusal::ChannelFront},
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's description
// instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class RefusalTest : public ::testing::TestWithParam<Case> {
 protected:
  // The case's selection, made as the game makes it; the cell clicked is
  // then unmarked.
  GameState Selected(const Case& c) {
    GameState s;
    s.KomaMove.fill(2);
    s.PlaceMode = c.placing ? True : False;
    s.PlayerTurn = True;
    s.IslandIgnored = c.islandOpen;
    // The second piece must be on the board before the selection is made, because the map is
    // marked from the board as it stands then.
    if (c.otherCode != 0) s.Ban[c.otherX][c.otherY] = c.otherCode;
    if (c.srcX == kStock) {
      s.OkiKomaList[0] = static_cast<Integer>(kCruiser);
      s.SrcX = 0;
      s.SrcY = 0;
      s.Selected = True;
      MarkSetUpCells(s);
    } else {
      // A row with placing set and a source on the board also comes through here, so SelectKoma
      // runs with PlaceMode on for it.
      s.Ban[c.srcX][c.srcY] = c.code;
      s.CurX = c.srcX;
      s.CurY = c.srcY;
      SelectKoma(s, p, False);
    }
    // The cursor was the source cell during SelectKoma; only now may it become the clicked cell,
    // which ExecuteMove reads from the state.
    s.CurX = c.x;
    s.CurY = c.y;
    return s;
  }
  testing::FakePlatform p;
};

TEST_P(RefusalTest, NamesWhyTheCellIsRefused) {
  const Case& c = GetParam();
  const GameState s = Selected(c);
  ASSERT_EQ(s.Selected, True);
  ASSERT_EQ(s.MoveMap[c.x][c.y], 0) << "the cell must be one the selection may not go to";
  EXPECT_EQ(WhyRefused(s, c.x, c.y), c.why);
}

// The box says what it always said; the reason comes beside it for a window
// that tells it otherwise.
TEST_P(RefusalTest, TheRefusedClickTellsTheBoxAndTheReason) {
  const Case& c = GetParam();
  GameState s = Selected(c);
  const GameState before = s;
  EXPECT_EQ(ExecuteMove(s, p).what, MoveResult::Refused);
  // Fatal, since the next line indexes the first box.
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].text, c.placing ? "配置できません" : "移動できません");
  ASSERT_EQ(p.refusals.size(), 1u);
  EXPECT_EQ(p.refusals[0], RefusalText(c.why));
  EXPECT_EQ(s.Ban, before.Ban);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so two descriptions must not differ in punctuation alone.
                           // "the enemy's home row" becomes "the_enemy_s_home_row".
                           for (const char* q = row.param.what; *q != '\0'; ++q)
                             name += std::isalnum(static_cast<unsigned char>(*q)) ? *q : '_';
                           return name;
                         });

TEST(RefusalTexts, EveryNamedReasonHasATextOfItsOwn) {
  EXPECT_STREQ(RefusalText(Refusal::Unknown), "");
  std::set<std::string> seen;
  for (Refusal why : {Refusal::Occupied, Refusal::HomeRow, Refusal::Island, Refusal::OutOfReach,
                      Refusal::SetUpHomeRow, Refusal::OutsideSetUpRows, Refusal::ChannelFront}) {
    const std::string text = RefusalText(why);
    EXPECT_FALSE(text.empty());
    // insert reports false in second when the text is already in the set, which is how two reasons
    // sharing a text are caught.
    EXPECT_TRUE(seen.insert(text).second) << text;
  }
}

}  // namespace
}  // namespace velmora
