// Random placement of the rest of the stock (placement menu, index 7).
#include <gtest/gtest.h>

#include <random>

#include "setup/PlacementMenu.h"
#include "setup/RandomPlacement.h"
#include "tests/setup/SetupFixture.h"

namespace velmora::testing {
namespace {

using RandomPlacementTest = SetupTest;

std::array<int, 16> TypesOnBoard(const GameState& s, Long lo, Long hi) {
  std::array<int, 16> n{};
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y)
      if (s.Ban[x][y] >= lo && s.Ban[x][y] <= hi) ++n[s.Ban[x][y] % 16];
  return n;
}

TEST_F(RandomPlacementTest, DrawsColumnThenRowAndRedrawsBothOnABarredCell) {
  s.Ban[1][7] = 5;
  p.randoms = {Col(4),  Off(1),   // (4, 7): in front of a channel
               Col(1),  Off(1),   // (1, 7): taken
               0.0f,    0.999f,   // (1, 10)
               Col(8),  Off(1),   // (8, 7): in front of the other channel
               0.9999f, Off(2)};  // (11, 8)
  s.OkiKomaList.fill(0);
  s.OkiKomaList[0] = 9;
  s.OkiKomaList[1] = 13;
  MenuFile_Click(s, p, kMenuFileRandom);
  EXPECT_EQ(p.randomsDrawn, 10);
  EXPECT_EQ(s.Ban[1][10], 9);
  EXPECT_EQ(s.Ban[11][8], 13);
  EXPECT_EQ(s.Ban[1][7], 5);
  EXPECT_EQ(s.Ban[4][7], 0);
  EXPECT_EQ(s.Ban[8][7], 0);
  EXPECT_EQ(s.OkiKomaList[0], 0);
  EXPECT_EQ(s.OkiKomaList[1], 0);
}

TEST_F(RandomPlacementTest, PlacesTheWholeRestOfTheStockOnFreeSetupCells) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> uni(0.0f, 1.0f);
  for (int round = 0; round < 25; ++round) {
    MakeFleet(s);
    s.Ban = BoardArray{};
    // Some pieces already placed by hand, taken from the front of the stock.
    const int byHand = round % 8;
    for (int i = 0; i < byHand; ++i) s.Ban[i + 1][9] = s.OkiKomaList[i];
    for (int i = 0; i <= 30; ++i)
      s.OkiKomaList[i] = i + byHand <= 30 ? s.OkiKomaList[i + byHand] : Integer{0};
    s.OkiKomaLast = static_cast<Integer>(30 - byHand);
    const BoardArray before = s.Ban;
    s.Selected = True;
    s.SrcX = 0;
    p.randoms.clear();
    for (int i = 0; i < 20000; ++i) p.randoms.push_back(std::min(uni(gen), 0.99999994f));

    MenuFile_Click(s, p, kMenuFileRandom);

    for (int x = 1; x <= 11; ++x)
      for (int y = 1; y <= 11; ++y) {
        if (before[x][y] != 0) {
          EXPECT_EQ(s.Ban[x][y], before[x][y]) << "overwrote (" << x << ", " << y << ")";
        } else if (s.Ban[x][y] != 0) {
          EXPECT_TRUE(y >= 7 && y <= 10) << x << ", " << y;
          EXPECT_FALSE(y == 7 && (x == 4 || x == 8)) << x << ", " << y;
        }
      }
    const auto types = TypesOnBoard(s, 1, 14);
    for (int t = 1; t <= 14; ++t) EXPECT_EQ(types[t], kFleet[t]) << "type " << t;
    for (int i = 0; i <= 40; ++i) EXPECT_EQ(s.OkiKomaList[i], 0);
    EXPECT_EQ(s.OkiKomaLast, 30 - byHand);  // the placed slots are simply empty
    EXPECT_EQ(s.Selected, False);
    EXPECT_FALSE(p.stockVisible);
    EXPECT_EQ(p.logHeight, 439);
    EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 0));
    EXPECT_EQ(s.PlaceMode, True);
  }
}

TEST_F(RandomPlacementTest, EndsWhenTheSetupCellsRunOut) {
  // A loaded file has filled rows 7..10 but for the given number of cells,
  // while the whole fleet is still in the stock.
  for (int freeCells : {0, 1, 3, 29}) {
    MakeFleet(s);
    s.Ban = BoardArray{};
    int left = freeCells;
    for (int y = 10; y >= 7; --y)
      for (int x = 11; x >= 1; --x) {
        if (y == 7 && (x == 4 || x == 8)) continue;
        if (left > 0) {
          --left;
          continue;
        }
        s.Ban[x][y] = 12;
      }
    ASSERT_EQ(FreePlayerSetupCells(s), freeCells);

    MenuFile_Click(s, p, kMenuFileRandom);

    EXPECT_EQ(FreePlayerSetupCells(s), 0);
    EXPECT_EQ(s.Ban[4][7], 0);
    EXPECT_EQ(s.Ban[8][7], 0);
    // The pieces that found no cell stay in the stock, from its front on.
    const int stillInStock = 30 - freeCells;
    for (int i = 0; i <= 40; ++i) {
      const Integer expected = i < stillInStock ? s.OkiKomaInit[i + freeCells] : Integer{0};
      EXPECT_EQ(s.OkiKomaList[i], expected) << freeCells << " free, slot " << i;
    }
    EXPECT_FALSE(p.stockVisible);
    EXPECT_EQ(s.Selected, False);
  }
}

TEST_F(RandomPlacementTest, EmptyStockOnlyEndsThePlacingStage) {
  s.OkiKomaList.fill(0);
  s.Ban[2][3] = 18;
  s.Selected = True;
  const BoardArray before = s.Ban;
  p.SetMenuEnabled(MenuId::Help, 5, true);
  MenuFile_Click(s, p, kMenuFileRandom);
  EXPECT_EQ(p.randomsDrawn, 0);
  EXPECT_EQ(s.Ban, before);
  EXPECT_EQ(p.stockClears, 1);
  EXPECT_FALSE(p.stockVisible);
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 0));
  EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 1));
  EXPECT_FALSE(p.MenuEnabled(MenuId::Help, 5));
  EXPECT_EQ(p.logHeight, 439);
  EXPECT_EQ(s.Selected, False);
}

// The thoughtful placement (よく考えた配置): as random as the plain one, but
// no mine or transport of the stock lands in the front row.
using ThoughtfulPlacementTest = SetupTest;

void ScriptRandoms(FakePlatform& p, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> uni(0.0f, 1.0f);
  p.randoms.clear();
  for (int i = 0; i < 20000; ++i) p.randoms.push_back(std::min(uni(gen), 0.99999994f));
}

// Fills the set-up cells of rows first..10 with a piece that is not the
// stock's, from the back, leaving `left` of them free.
void FillSetUpRows(GameState& s, Long first, int left) {
  for (Long y = 10; y >= first; --y)
    for (Long x = 11; x >= 1; --x) {
      if (!IsPlayerSetUpCell(x, y) || s.Ban[x][y] != 0) continue;
      if (left > 0) --left;
      else s.Ban[x][y] = kFighter;
    }
}

int FreeCellsBehindFrontRow(const GameState& s) {
  int n = 0;
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 8; y <= 10; ++y) n += s.Ban[x][y] == 0;
  return n;
}

void SetStock(GameState& s, std::initializer_list<Integer> types) {
  s.OkiKomaList.fill(0);
  int i = 0;
  for (const Integer t : types) s.OkiKomaList[i++] = t;
}

TEST_F(ThoughtfulPlacementTest, PlacesTheWholeStockWithNoMineOrTransportInTheFrontRow) {
  for (unsigned seed = 0; seed < 300; ++seed) {
    MakeFleet(s);
    s.Ban = BoardArray{};
    // Some pieces already placed by hand, the front row's among them.
    const int byHand = static_cast<int>(seed % 6);
    for (int i = 0; i < byHand; ++i) s.Ban[i + 1][7 + i % 4] = s.OkiKomaList[i];
    for (int i = 0; i <= 30; ++i)
      s.OkiKomaList[i] = i + byHand <= 30 ? s.OkiKomaList[i + byHand] : Integer{0};
    const BoardArray before = s.Ban;
    s.Selected = True;
    ScriptRandoms(p, seed);

    ThoughtfulPlacement(s, p);

    for (Long x = 1; x <= 11; ++x)
      for (Long y = 1; y <= 11; ++y) {
        if (before[x][y] != 0) {
          EXPECT_EQ(s.Ban[x][y], before[x][y])
              << "seed " << seed << " overwrote " << x << ", " << y;
        } else if (s.Ban[x][y] != 0) {
          EXPECT_TRUE(IsPlayerSetUpCell(x, y)) << "seed " << seed << " at " << x << ", " << y;
          EXPECT_FALSE(y == 7 && KeptBehindFrontRow(s.Ban[x][y]))
              << "seed " << seed << ": type " << s.Ban[x][y] << " in the front row at " << x;
        }
      }
    const auto types = TypesOnBoard(s, 1, 14);
    for (int t = 1; t <= 14; ++t)
      EXPECT_EQ(types[t], kFleet[t]) << "seed " << seed << " type " << t;
    for (int i = 0; i <= 40; ++i) EXPECT_EQ(s.OkiKomaList[i], 0) << "seed " << seed;
    EXPECT_EQ(s.Selected, False);
    EXPECT_FALSE(p.stockVisible);
    EXPECT_TRUE(p.MenuEnabled(MenuId::Conn, 0));
    EXPECT_EQ(s.PlaceMode, True);
  }
}

TEST_F(ThoughtfulPlacementTest, MinesAndTransportsTakeTheFewBackCellsBeforeTheOthers) {
  // Five cells left behind the front row for five such pieces; the two
  // destroyers before them in the stock must leave those cells to them.
  for (unsigned seed = 0; seed < 100; ++seed) {
    s.Ban = BoardArray{};
    FillSetUpRows(s, 8, 5);
    SetStock(s, {kDestroyer, kDestroyer, kMine, kMine, kMine, kTransport, kTransport});
    ScriptRandoms(p, seed);

    ThoughtfulPlacement(s, p);

    EXPECT_EQ(FreeCellsBehindFrontRow(s), 0) << "seed " << seed;
    int destroyersInFront = 0;
    for (Long x = 1; x <= 11; ++x) destroyersInFront += s.Ban[x][7] == kDestroyer;
    EXPECT_EQ(destroyersInFront, 2) << "seed " << seed;
  }
}

TEST_F(ThoughtfulPlacementTest, GoesIntoTheFrontRowOnlyWhenNothingBehindItIsFree) {
  // Rows 8..10 are full; the front row has some cells free.
  struct Case {
    int freeInFront;
    std::vector<Integer> stockAfter;
  };
  const Case cases[] = {
      {9, {}},                               // all go in front
      {2, {kDestroyer}},                     // the mine and the transport come first
      {0, {kDestroyer, kMine, kTransport}},  // nothing free at all
  };
  for (const Case& c : cases) {
    s.Ban = BoardArray{};
    FillSetUpRows(s, 7, c.freeInFront);
    SetStock(s, {kDestroyer, kMine, kTransport});
    ScriptRandoms(p, 1);

    ThoughtfulPlacement(s, p);

    for (std::size_t i = 0; i < c.stockAfter.size(); ++i)
      EXPECT_EQ(s.OkiKomaList[i], c.stockAfter[i]) << c.freeInFront << " free, slot " << i;
    EXPECT_EQ(s.OkiKomaList[c.stockAfter.size()], 0) << c.freeInFront << " free";
    const auto types = TypesOnBoard(s, 1, 14);
    EXPECT_EQ(types[kDestroyer] + types[kMine] + types[kTransport],
              3 - static_cast<int>(c.stockAfter.size()));
    EXPECT_FALSE(p.stockVisible);
  }
}

}  // namespace
}  // namespace velmora::testing
