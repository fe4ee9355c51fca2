// A setup chosen from the list: loaded as a placement file, then the stock
// holds just what it leaves to place.
#include <gtest/gtest.h>

#include <fstream>

#include "setup/ChosenSetup.h"
#include "setup/Placement.h"
#include "setup/PlacementFile.h"
#include "setup/RandomPlacement.h"
#include "tests/setup/SetupFixture.h"

namespace velmora::testing {
namespace {

using ChosenSetupTest = SetupTest;

std::string WriteSetup(const std::filesystem::path& path, const BoardArray& ban) {
  const std::vector<std::uint8_t> bytes = EncodePlacement(ban);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

std::array<int, 15> PlayersTypes(const GameState& s) {
  std::array<int, 15> n{};
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y)
      if (s.Ban[x][y] >= 1 && s.Ban[x][y] <= 14) ++n[s.Ban[x][y]];
  return n;
}

TEST_F(ChosenSetupTest, TheStockKeepsWhatTheSetupLeavesAndRandomPlacementTopsItUp) {
  // The setup holds the first pieces of the fleet, in stock order.
  for (const int pieces : {30, 29, 3, 0}) {
    MakeFleet(s);
    ResetGame(s, p);
    // Pieces of the stock put by hand first are thrown away with the load.
    s.Ban[1][8] = kMine;
    BoardArray setup{};
    for (int i = 0; i < pieces; ++i)
      setup[1 + i % 11][10 - i / 11] = s.OkiKomaInit[static_cast<std::size_t>(i)];
    const std::string path = WriteSetup(TempDir() / "setup.pzt", setup);

    ASSERT_TRUE(LoadChosenSetup(s, p, path));

    EXPECT_TRUE(p.boxes.empty());
    EXPECT_EQ(s.Ban, setup);
    for (int i = 0; i <= 40; ++i) {
      const Integer left =
          i < 30 - pieces ? s.OkiKomaInit[static_cast<std::size_t>(pieces + i)] : Integer{0};
      EXPECT_EQ(s.OkiKomaList[i], left) << pieces << " placed, slot " << i;
    }
    EXPECT_EQ(s.OkiKomaLast, 30 - pieces);
    // Placing goes on while pieces are left; the game may start either way.
    EXPECT_EQ(s.StockShown, pieces < 30) << pieces;
    EXPECT_TRUE(s.StartOffered);
    EXPECT_EQ(s.PlaceMode, True);

    p.randoms.clear();
    for (int i = 0; i < 4000; ++i) p.randoms.push_back(static_cast<float>((i * 37) % 101) / 101.0f);
    ThoughtfulPlacement(s, p);
    const auto types = PlayersTypes(s);
    for (int t = 1; t <= 14; ++t) EXPECT_EQ(types[t], kFleet[t]) << pieces << " placed, type " << t;
  }
}

TEST_F(ChosenSetupTest, AGamesPositionOrARefusedFileLeavesTheStockAlone) {
  const auto stock = s.OkiKomaList;
  BoardArray game{};
  game[5][9] = kDestroyer;
  game[5][3] = ComCode(kDestroyer);
  ASSERT_TRUE(LoadChosenSetup(s, p, WriteSetup(TempDir() / "game.pzt", game)));
  EXPECT_EQ(s.PlaceMode, False);
  EXPECT_EQ(s.OkiKomaList, stock);

  MakeFleet(s);
  ResetGame(s, p);
  std::ofstream(TempDir() / "short.pzt") << "short";
  EXPECT_FALSE(LoadChosenSetup(s, p, (TempDir() / "short.pzt").string()));
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].text, "ファイルを読み込めません");
  EXPECT_EQ(s.OkiKomaList, stock);
  EXPECT_TRUE(s.StockShown);
}

}  // namespace
}  // namespace velmora::testing
