// The long runs of games are cut into parts: the parts together play every
// seed of the run once, none lost at a seam and none played twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "tests/match/SeedRange.h"

namespace velmora::match {
namespace {

class SeedParts : public testing::TestWithParam<std::tuple<std::uint32_t, std::uint32_t>> {};

TEST_P(SeedParts, CoverEverySeedOnceInOrder) {
  const auto [games, parts] = GetParam();
  const auto ranges = velmora::match::SeedParts(games, parts);
  ASSERT_EQ(ranges.size(), parts);
  std::uint32_t next = 1;
  for (const SeedRange& r : ranges) {
    EXPECT_EQ(r.first, next);
    EXPECT_GE(r.last, r.first) << "an empty part";
    EXPECT_LE(r.Count(), games / parts + 1) << "the parts differ in size";
    next = r.last + 1;
  }
  EXPECT_EQ(next, games + 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, SeedParts,
                         testing::Values(std::tuple{1000U, 8U}, std::tuple{1000U, 4U},
                                         std::tuple{300U, 3U}, std::tuple{10U, 3U},
                                         std::tuple{7U, 7U}));

}  // namespace
}  // namespace velmora::match
