#include <cmath>
#include <vector>

#include "tests/computer/ComputerFixture.h"

namespace velmora::testing {
namespace {

using RandomAdvanceTest = ComputerTest;

// Whether the first piece examined tries to move: 2 draws when it does not,
// 6 when it does (the only other computer pieces are mines).
TEST_F(RandomAdvanceTest, ThresholdWeighsTypeRowColumnAndCrowding) {
  // clang-format off
  struct Case {
    const char* name;
    Long x, y, code;
    int mines;  // computer mines on rows 2..10
    float r1, r2;
    bool tries;
  } cases[] = {
      // transport on row 3: a = 11 + Int(r1 * 5)
      {"a equal to b tries", 2, 3, ComCode(14), 7, 0.0f, 0.23f, true},   // b = 11
      {"a above b stays", 2, 3, ComCode(14), 7, 0.0f, 0.21f, false},     // b = 10
      {"r1 raises the score", 2, 3, ComCode(14), 7, 0.39f, 0.23f, false},  // a = 12
      {"nine pieces lower b by 21", 2, 3, ComCode(14), 8, 0.0f, 0.65f, true},    // b = 11
      {"nine pieces lower b by 21 (2)", 2, 3, ComCode(14), 8, 0.0f, 0.63f, false},  // b = 10
      // cruiser on row 10: a = -4, b = 25 - 30
      {"row ten lowers b", 2, 10, ComCode(6), 0, 0.0f, 0.5f, false},
      {"a transport on row ten is not lowered", 2, 10, ComCode(14), 0, 0.0f, 0.5f, true},
      {"a channel column raises b", 4, 10, ComCode(6), 0, 0.0f, 0.5f, true},
      {"column eight as well", 8, 10, ComCode(6), 0, 0.0f, 0.5f, true},
      // light carrier on row 11, not counted in the crowd: a = -9,
      // b = Int(11.5 - 21) = -10, floor and not truncation
      {"the threshold is floored", 2, 11, ComCode(2), 9, 0.0f, 0.23f, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Put(c.x, c.y, c.code);
    int placed = 0;
    for (Long y = 2; y <= 10 && placed < c.mines; ++y)
      for (Long x = 9; x <= 11 && placed < c.mines; ++x, ++placed) Put(x, y, ComCode(11));
    p.randoms = {c.r1, c.r2, 0.5f, 0.0f, 0.5f, 0.5f};
    RunPhase(8);
    EXPECT_EQ(p.randomsDrawn, c.tries ? 6 : 2);
  }
}

// A piece that always tries (few pieces, r1 = 0, r2 = 0.99) with the step
// draws r3..r6 given; returns the move played or "none".
class Step : public RandomAdvanceTest {
 protected:
  std::string Try(Long x, Long y, Long code, Long range, std::vector<float> steps) {
    Fresh();
    s.KomaMove[static_cast<std::size_t>(code % 16)] = range;
    Put(x, y, code);
    p.randoms = {0.0f, 0.99f};
    for (float r : steps) p.randoms.push_back(r);
    if (!RunPhase(8)) {
      EXPECT_EQ(s.ThinkStep, 9);
      EXPECT_EQ(s.CurX, 0);
      EXPECT_EQ(s.CurY, 0);
      return "none";
    }
    return Played();
  }
};

TEST_F(Step, StepsCutsAndReversals) {
  const float below01 = std::nextafter(0.1f, 0.0f);
  const float below005 = std::nextafter(0.05f, 0.0f);
  // clang-format off
  struct Case {
    const char* name;
    Long x, y, code, range;
    std::vector<float> steps;  // r3 (dx), r4 (dy), r5, r6
    std::string want;
  } cases[] = {
      {"straight ahead", 6, 3, ComCode(6), 2, {0.5f, 0.0f, 0.5f, 0.5f}, Move(6, 3, 6, 4)},
      {"a ship is cut at row ten", 6, 9, ComCode(6), 3, {0.5f, 0.9f, 0.5f, 0.5f},
       Move(6, 9, 6, 10)},
      {"a transport lands", 6, 9, ComCode(14), 3, {0.5f, 0.5f, 0.5f, 0.5f}, Move(6, 9, 6, 11)},
      {"a transport beyond the board takes half", 6, 9, ComCode(14), 3, {0.5f, 0.9f, 0.5f, 0.5f},
       Move(6, 9, 6, 10)},
      {"both transport steps beyond the board", 6, 10, ComCode(14), 9, {0.5f, 0.99f, 0.5f, 0.5f},
       "none"},
      {"reversed below 0.1", 6, 4, ComCode(6), 2, {0.5f, 0.0f, below01, 0.5f}, Move(6, 4, 6, 3)},
      {"0.1 itself goes ahead", 6, 4, ComCode(6), 2, {0.5f, 0.0f, 0.1f, 0.5f}, Move(6, 4, 6, 5)},
      {"no reversal off the board", 6, 1, ComCode(14), 2, {0.5f, 0.0f, 0.0f, 0.5f},
       Move(6, 1, 6, 2)},
      {"island: sideways right", 5, 5, ComCode(6), 1, {0.9f, 0.0f, 0.5f, 0.5f}, Move(5, 5, 6, 5)},
      {"sideways reversed below 0.05", 5, 5, ComCode(6), 1, {0.9f, 0.0f, 0.5f, below005},
       Move(5, 5, 4, 5)},
      {"0.05 itself keeps the side", 5, 5, ComCode(6), 1, {0.9f, 0.0f, 0.5f, 0.05f},
       Move(5, 5, 6, 5)},
      {"right edge points inwards", 11, 5, ComCode(6), 1, {0.9f, 0.0f, 0.5f, 0.5f},
       Move(11, 5, 10, 5)},
      {"and is not reversed off the board", 11, 5, ComCode(6), 1, {0.9f, 0.0f, 0.5f, 0.0f},
       Move(11, 5, 10, 5)},
      {"left edge points inwards", 1, 5, ComCode(6), 1, {0.0f, 0.0f, 0.5f, 0.5f}, Move(1, 5, 2, 5)},
      {"no sideways step targets its own cell", 5, 5, ComCode(6), 1, {0.5f, 0.0f, 0.5f, 0.5f},
       "none"},
      // transport range 5 on row 9, step 5 reversed to -5: (5, 4) is out of
      // reach round the island, half of -5 is -2 (towards zero): (5, 7)
      {"half a reversed step truncates", 5, 9, ComCode(14), 5, {0.5f, 0.9f, 0.0f, 0.5f},
       Move(5, 9, 5, 7)},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Try(c.x, c.y, c.code, c.range, c.steps), c.want);
    EXPECT_EQ(p.randomsDrawn, 6);  // r5 and r6 are drawn whatever they give
  }
}

TEST_F(RandomAdvanceTest, PieceThatCannotStepLetsTheNextOneTry) {
  Put(5, 5, ComCode(6));  // straight ahead is the island, no sideways step
  Put(2, 4, ComCode(6));
  p.randoms = {0.0f, 0.99f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 0.99f, 0.5f, 0.0f, 0.5f, 0.5f};
  ASSERT_TRUE(RunPhase(8));
  EXPECT_EQ(Played(), Move(2, 4, 2, 5));
  EXPECT_EQ(p.randomsDrawn, 12);
}

TEST_F(RandomAdvanceTest, LowerRowsFirstMinesNeverAndNoMoveLeadsToNine) {
  Put(3, 9, ComCode(11));
  Put(3, 8, ComCode(6));
  Put(7, 8, ComCode(6));
  Put(3, 2, ComCode(6));
  // (3, 8) stays, (7, 8) tries and finds its way blocked, (3, 2) stays.
  Put(7, 9, ComCode(11));
  p.randoms = {0.99f, 0.0f, 0.0f, 0.99f, 0.5f, 0.0f, 0.5f, 0.5f, 0.99f, 0.0f};
  EXPECT_FALSE(RunPhase(8));
  EXPECT_EQ(s.ThinkStep, 9);
  EXPECT_EQ(p.randomsDrawn, 10);
}

}  // namespace
}  // namespace velmora::testing
