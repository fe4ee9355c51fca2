#include "tests/computer/ComputerFixture.h"

namespace velmora::testing {
namespace {

class AircraftStrike : public ComputerTest {
 protected:
  void SetUp() override {
    ComputerTest::SetUp();
    Put(6, 3, ComCode(11));  // a computer mine, so that the side is not empty
  }
};

TEST_F(AircraftStrike, NoAircraftNoMoveNoDraw) {
  Put(5, 9, 8);
  Put(3, 4, ComCode(6));
  EXPECT_FALSE(RunPhase(0));
  EXPECT_EQ(s.ThinkStep, 1);
  EXPECT_EQ(p.randomsDrawn, 0);
}

// Torpedo bomber at (3, 5), range 4: its forward target (3, 8) is taken
// unless a player piece that reaches it would remove the bomber there.
TEST_F(AircraftStrike, ForwardFlightOnlyWhereNoAnswerCanComeFrom) {
  struct Case {
    Integer answer;  // the player's destroyer attacking the bomber
    bool flies;
  } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Fresh();
    Put(6, 3, ComCode(11));
    Put(3, 5, ComCode(13));
    Put(3, 10, 8);  // two steps from (3, 8), out of the bomber's reach
    Result(8, 13, c.answer);
    p.randoms = {0.7f};
    EXPECT_EQ(RunPhase(0), c.flies);
    EXPECT_EQ(p.randomsDrawn, 1);
    if (c.flies) {
      EXPECT_EQ(Played(), Move(3, 5, 3, 8));
    } else {
      EXPECT_EQ(s.ThinkStep, 1);
    }
    EXPECT_EQ(s.Ban[0][0], 0);
    EXPECT_EQ(s.Ban[0][1], 0);
  }
}

TEST_F(AircraftStrike, ChannelColumnsDriftRightHalfTheTime) {
  struct Case {
    float r;
    Long x;
  } cases[] = {{0.25f, 5}, {0.4999f, 5}, {0.5f, 4}, {0.9f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    Fresh();
    Put(6, 3, ComCode(11));
    Put(4, 5, ComCode(12));
    p.randoms = {c.r};
    ASSERT_TRUE(RunPhase(0));
    EXPECT_EQ(Played(), Move(4, 5, c.x, 8));
  }
}

TEST_F(AircraftStrike, ForwardTargetOutOfReachOrOwnPieceGivesNoMove) {
  s.KomaMove[13] = 2;  // (3, 8) is three rows ahead
  Put(3, 5, ComCode(13));
  Put(5, 2, ComCode(12));
  Put(5, 5, ComCode(6));  // the fighter's forward target holds its own cruiser
  EXPECT_FALSE(RunPhase(0));
  EXPECT_EQ(p.randomsDrawn, 2);
  EXPECT_EQ(s.Ban[3][8], 0);
  EXPECT_EQ(s.Ban[5][5], ComCode(6));
}

// Torpedo bomber at (4, 7), range 6, sees every player piece listed.
TEST_F(AircraftStrike, TorpedoBomberTakesTheLastMatchUnlessADreadnoughtEndsItsRow) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::pair<Long, Long>, Long>> pieces;
    Long tx, ty;
  } cases[] = {
      {"later cell wins", {{{2, 4}, 5}, {{6, 7}, 4}}, 6, 7},
      {"dreadnought skips the rest of its row", {{{2, 7}, 3}, {{9, 7}, 5}}, 2, 7},
      {"a later row still counts", {{{2, 7}, 3}, {{9, 7}, 5}, {{3, 9}, 5}}, 3, 9},
      {"other ships are no target above row 8", {{{5, 8}, 6}, {{3, 7}, 8}}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    s.KomaMove[13] = 6;
    Put(6, 3, ComCode(11));
    Put(4, 7, ComCode(13));
    for (const auto& pc : c.pieces) Put(pc.first.first, pc.first.second, pc.second);
    const bool moved = RunPhase(0);
    EXPECT_EQ(moved, c.tx != 0);
    if (moved) { EXPECT_EQ(Played(), Move(4, 7, c.tx, c.ty)); }
    EXPECT_EQ(p.randomsDrawn, 0);  // row 7: no forward target
  }
}

// Fighter at (5, Y) with a player destroyer in reach at (6, Y + 1): on row 7
// only torpedo bombers are its targets; from row 8 on, anything that would
// not survive attacking it.
TEST_F(AircraftStrike, FighterStrikesBombersAndFromRowEightWhatCannotBeatIt) {
  struct Case {
    Long row;
    Integer destroyerVsFighter;
    bool bomber;
    const char* target;
  } cases[] =
      {
          {7, 0, false, ""},         {8, 0, false, "destroyer"}, {8, 2, false, "destroyer"},
          {8, 1, false, ""},         {8, 3, false, ""},          {7, 0, true, "bomber"},
          {9, 0, true, "destroyer"},  // the bomber's row is skipped, the destroyer's row comes
                                      // later
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.destroyerVsFighter));
    Fresh();
    Put(6, 3, ComCode(11));
    Put(5, c.row, ComCode(12));
    Put(6, c.row + 1, 8);
    if (c.bomber) Put(3, c.row, 13);
    Result(8, 12, c.destroyerVsFighter);
    const bool moved = RunPhase(0);
    const std::string want = c.target;
    EXPECT_EQ(moved, !want.empty());
    if (want == "destroyer") { EXPECT_EQ(Played(), Move(5, c.row, 6, c.row + 1)); }
    if (want == "bomber") { EXPECT_EQ(Played(), Move(5, c.row, 3, c.row)); }
    EXPECT_EQ(s.Ban[0][0], 0);
    EXPECT_EQ(s.Ban[0][1], 0);
  }
}

// The first aircraft's forward target is out of its own reach; the second,
// on row 7 with nothing to strike, must not take it over.
TEST_F(AircraftStrike, TargetDoesNotCarryOverToTheNextAircraft) {
  s.KomaMove[13] = 1;
  s.KomaMove[12] = 4;
  Put(1, 2, ComCode(13));
  Put(2, 7, ComCode(12));
  p.randoms = {0.9f};
  EXPECT_FALSE(RunPhase(0));
  EXPECT_EQ(s.ThinkStep, 1);
  EXPECT_EQ(s.Ban[1][5], 0);
}

TEST_F(AircraftStrike, RowOneIsNotExamined) {
  Put(3, 1, ComCode(13));
  Put(3, 3, 5);  // a battlecruiser within reach
  EXPECT_FALSE(RunPhase(0));
  EXPECT_EQ(p.randomsDrawn, 0);
}

}  // namespace
}  // namespace velmora::testing
