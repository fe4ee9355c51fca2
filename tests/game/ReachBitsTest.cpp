// The SSE2 column scan and map writer against their plain loops, on codes of
// every kind, including ones far outside the piece codes.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "game/ReachBits.h"

namespace velmora {
namespace {

TEST(ReachBits, ColumnScanAndWriteMatchThePlainLoops) {
  const Long special[] = {0,  1,  10,  14,  15,  16,    17,     26,      30,      31,          32,
                          42, -6, -10, -16, -22, 32778, -32758, INT_MAX, INT_MIN, INT_MIN + 10};
  std::mt19937 rng(5);
  for (int i = 0; i < 20000; ++i) {
    std::array<Long, 13> col{};
    for (Long y = 0; y <= 12; ++y)
      col[y] = rng() % 3 ? special[rng() % std::size(special)] : static_cast<Long>(rng());
    for (const Long ownLow : {1L, 17L})
      for (const bool com16 : {false, true}) {
        const reach::ColumnScan fast = reach::ScanColumn(col, ownLow, com16);
        const reach::ColumnScan plain = reach::ScanColumnPlain(col, ownLow, com16);
        ASSERT_EQ(fast.own, plain.own) << i;
        ASSERT_EQ(fast.pass, plain.pass) << i;
      }
    const unsigned bits = rng() & reach::kColumnBits;
    std::array<Long, 13> a = col, b = col;
    reach::WriteColumn(a, bits);
    reach::WriteColumnPlain(b, bits);
    ASSERT_EQ(a, b) << "rows 0 and 12 stay as they were";
  }
}

}  // namespace
}  // namespace velmora
