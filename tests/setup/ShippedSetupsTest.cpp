// The setups shipped with the game: each loads, with no box, as a legal
// placement of the whole default fleet.
#include <gtest/gtest.h>

#include "game/Startup.h"
#include "setup/PlacementMenu.h"
#include "tests/support/FakePlatform.h"

namespace velmora::testing {
namespace {

const std::string kAssets = std::string(VELMORA_SOURCE_DIR) + "/assets";

class ShippedDataPlatform : public FakePlatform {
 public:
  std::vector<std::string> DataFolders() const override { return {kAssets}; }
};

class ShippedSetup : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedSetup, LoadsAsALegalPlacementOfTheDefaultFleet) {
  GameState s;
  ShippedDataPlatform p;
  ASSERT_TRUE(FormLoad(s, p));  // the shipped data file gives the fleet
  ASSERT_TRUE(p.boxes.empty());

  ASSERT_TRUE(LoadPlacementFile(s, p, kAssets + "/setups/" + GetParam()));

  EXPECT_TRUE(p.boxes.empty()) << p.boxes.front().text;
  std::array<int, 16> placed{};
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const Long code = s.Ban[x][y];
      if (code == 0) continue;
      EXPECT_TRUE(code >= 1 && code <= kLastType) << "(" << x << ", " << y << ") holds " << code;
      EXPECT_TRUE(IsPlayerSetUpCell(x, y)) << "(" << x << ", " << y << ") is no set-up cell";
      if (code >= 1 && code <= kLastType) ++placed[code];
    }
  for (Long t = 1; t <= kLastType; ++t) EXPECT_EQ(placed[t], s.KomaCount[t]) << "type " << t;
  // Ready to start a game from it.
  EXPECT_EQ(s.PlaceMode, True);
  EXPECT_TRUE(s.StartOffered);
}

INSTANTIATE_TEST_SUITE_P(Setups, ShippedSetup,
                         ::testing::Values("defensive.pzt", "transport-run.pzt", "balanced.pzt"));

}  // namespace
}  // namespace velmora::testing
