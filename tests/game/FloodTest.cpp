// The flood's shortest paths, which the deductions ask of every enemy move,
// against the literal search: the fewest steps to a cell are the least range
// with which a search of every path arrives on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "game/Flood.h"
#include "tests/game/ReachOracle.h"

namespace velmora {
namespace {

constexpr int kLimit = 6;  // the literal search costs 4 to the power of the range

int LiterallyFewestSteps(GameState s, Long x, Long y, Long tx, Long ty, Integer flyer,
                         Integer transport) {
  for (int range = 1; range <= kLimit; ++range) {
    oracle::ClearMap(s);
    oracle::SpreadMove(s, s.IslandIgnored, x, y, range, flyer, transport, true);
    if (s.MoveMap[tx][ty]) return range;
  }
  return reach::kNoSteps;
}

TEST(Flood, TheFewestStepsAreTheLeastRangeTheLiteralSearchArrivesWith) {
  struct Mover {
    Long code;
    bool flyer, transport;
  };
  const Mover movers[] = {
      {3, false, false}, {10, false, false}, {14, false, true}, {12, true, false}};
  std::mt19937 rng(41);
  for (int i = 0; i < 1200; ++i) {
    const Mover& m = movers[i % 4];
    GameState s;
    s.IslandIgnored = (i / 4) % 2 != 0;
    const int density = static_cast<int>(rng() % 60);
    reach::Bits pass = 0;
    for (Long x = 1; x <= 11; ++x)
      for (Long y = 1; y <= 11; ++y) {
        if (static_cast<int>(rng() % 100) < density) {
          const Long code = static_cast<Long>(rng() % 14 + 1);
          s.Ban[x][y] = rng() % 2 ? code + 16 : code;
        }
        if (s.Ban[x][y] == 0 || s.Ban[x][y] % 16 == 10) pass |= reach::Cell(x, y);
      }
    const Long x = static_cast<Long>(rng() % 11 + 1), y = static_cast<Long>(rng() % 11 + 1);
    s.Ban[x][y] = m.code;
    // Targets mostly within the limit, some beyond it.
    Long tx, ty;
    do {
      tx = static_cast<Long>(rng() % 11 + 1);
      ty = static_cast<Long>(rng() % 11 + 1);
    } while (std::abs(tx - x) + std::abs(ty - y) > kLimit + 1 || (tx == x && ty == y));

    const reach::Way way = reach::WayOf(m.flyer, m.transport, s.IslandIgnored, pass);
    ASSERT_EQ(reach::StepsTo(reach::OriginAt(x, y), reach::Cell(tx, ty), kLimit, way),
              LiterallyFewestSteps(s, x, y, tx, ty, Flag(m.flyer), Flag(m.transport)))
        << "case " << i << ": code " << m.code << " from (" << x << "," << y << ") to (" << tx
        << "," << ty << "), island " << s.IslandIgnored;
  }
}

// The flood in the SSE2 registers against the plain one, on walls and
// passes at random over the whole word, from every cell and the border.
TEST(Flood, TheRegisterFloodMatchesThePlainOne) {
  std::mt19937_64 rng(9);
  const auto word = [&rng](int percent) {
    reach::Bits b = 0;
    for (int i = 0; i < 121; ++i)
      if (static_cast<int>(rng() % 100) < percent) b |= reach::Bits{1} << i;
    return b;
  };
  for (int i = 0; i < 4000; ++i) {
    const Long x = static_cast<Long>(rng() % 13), y = static_cast<Long>(rng() % 13);
    const reach::Way way{word(static_cast<int>(rng() % 101)), word(static_cast<int>(rng() % 101))};
    const Long range = static_cast<Long>(rng() % 12) - 1;
    const reach::Origin from = reach::OriginAt(x, y);
    ASSERT_TRUE(reach::Reached(from, range, way) == reach::ReachedPlain(from, range, way))
        << "case " << i << " from (" << x << "," << y << ") range " << range;
  }
}

}  // namespace
}  // namespace velmora
