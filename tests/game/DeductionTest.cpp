// What the player deduces of the enemy's pieces from each kind of evidence:
// the battle reports in both directions, the kind the report names, the
// range a move needs over the terrain and past the pieces, and the fleet's
// counts; the candidates move with their piece and go with it when it is lost.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/Deduction.h"
#include "game/ExecuteMove.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

constexpr Long kDefender = kCruiser;   // the player's piece that enemies attack
constexpr Long kStriker = kDestroyer;  // the player's piece that attacks

class DeductionTest : public ::testing::Test {
 protected:
  GameState s;
  testing::FakePlatform p;

  void SetUp() override {
    s.KomaCount.fill(2);
    s.KomaCount[0] = s.KomaCount[15] = 0;
    s.KomaMove = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 0, 5, 5, 3, 0};  // mines stay
    for (auto& row : s.Kekka) row.fill(3);                          // onto empty sea: an advance
    // Enemy attacks on the cruiser: code t mod 4; the destroyer's attacks:
    // (t + 2) mod 4 (both give 0 for a destroyer against a cruiser).
    for (Long t = 1; t <= kLastType; ++t) {
      s.Kekka[t][kDefender] = static_cast<Integer>(t % 4);
      s.Kekka[kStriker][t] = static_cast<Integer>((t + 2) % 4);
    }
  }

  void Start(std::initializer_list<std::array<Long, 3>> pieces) {
    for (const auto& [x, y, code] : pieces) s.Ban[x][y] = code;
    StartDeduction(s, false);
  }

  void Move(Long sx, Long sy, Long dx, Long dy) {
    s.PlayerTurn = Flag(IsPlayerKoma(s, sx, sy) != 0);
    s.ComTurn = static_cast<Integer>(~s.PlayerTurn);
    s.SrcX = sx;
    s.SrcY = sy;
    s.CurX = dx;
    s.CurY = dy;
    s.MoveMap[dx][dy] = 1;
    ASSERT_NE(ExecuteMove(s, p).what, MoveResult::Refused);
  }

  TypeMask LastLost() const {
    CatchUpDeductions(s);  // the moves are learnt from when read
    return s.Deduce.lostCount ? s.Deduce.lost[static_cast<std::size_t>(s.Deduce.lostCount - 1)]
                              : TypeMask{0};
  }
};

TEST_F(DeductionTest, AnEnemyAttackIsJudgedByItsReportAndKind) {
  struct Case {
    Long enemy;
    TypeMask expected;
    bool lost;
  };
  const Case cases[] = {
      {kBattlecruiser, TypeBits({1, 5, 9}), false},     // the cruiser lost to a ship
      {kFighter, TypeBits({12}), true},                 // an aircraft shot down
      {kDreadnought, TypeBits({3, 7}), false},          // an advance, but mines never move
      {kLightCarrier, TypeBits({2, 6, 10, 14}), true},  // both lost
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy);
    s.Ban = {};
    s.Deduce = {};
    Start({{{3, 3, ComCode(c.enemy)}}, {{3, 4, kDefender}}});
    Move(3, 3, 3, 4);
    EXPECT_EQ(Candidates(s, 3, 3), 0) << "the candidates left the source";
    if (c.lost) EXPECT_EQ(LastLost(), c.expected);
    else EXPECT_EQ(Candidates(s, 3, 4), c.expected);
  }
}

TEST_F(DeductionTest, AnAttackOnAnEnemyIsJudgedByItsReport) {
  struct Case {
    Long enemy;
    TypeMask expected;
    bool lost;
  };
  const Case cases[] = {
      {kBattleship, TypeBits({4, 8}), true},             // both lost, a ship
      {kLightCarrier, TypeBits({2, 6, 10, 14}), false},  // the enemy ship holds
      {kDreadnought, TypeBits({3, 7, 11}), true},        // sunk: a mine too
      {kTorpedoBomber, TypeBits({1, 5, 9, 13}), true},   // an advance names no kind
      {kFighter, TypeBits({12}), true},                  // both lost, an aircraft
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy);
    s.Ban = {};
    s.Deduce = {};
    Start({{{5, 5, ComCode(c.enemy)}}, {{5, 6, kStriker}}});
    Move(5, 6, 5, 5);
    if (c.lost) EXPECT_EQ(LastLost(), c.expected);
    else EXPECT_EQ(Candidates(s, 5, 5), c.expected);
  }
}

TEST_F(DeductionTest, AMoveNeedsTheRangeOfItsShortestPathOverTheTerrain) {
  const TypeMask ships2 = TypeBits({2, 3, 4, 6, 7, 8, 10, 14});
  struct Case {
    const char* what;
    Long enemy, sx, sy, dx, dy;
    Long blockerX, blockerY, blocker;  // a piece on the way, 0 for none
    bool islandOpen;
    TypeMask expected;
  };
  const Case cases[] = {
      {"three steps on open sea", kBattleship, 2, 2, 2, 5, 0, 0, 0, false,
       TypeBits({3, 4, 7, 8, 14})},
      {"round the island by a channel", kBattleship, 3, 5, 3, 7, 0, 0, 0, false, TypeBits({4, 8})},
      {"over the island, opened", kBattleship, 3, 5, 3, 7, 0, 0, 0, true, ships2},
      {"into a home row", kTransport, 5, 10, 5, 11, 0, 0, 0, false, TypeBits({14})},
      {"an aircraft over the island", kFighter, 2, 5, 2, 7, 0, 0, 0, false, TypeBits({12, 13})},
      {"round a player's piece", kBattleship, 2, 2, 2, 4, 2, 3, kCruiser, false, TypeBits({4, 8})},
      {"through a player's submarine", kBattleship, 2, 2, 2, 4, 2, 3, kSubmarine, false, ships2},
      {"through an enemy piece", kBattleship, 2, 2, 2, 4, 2, 3, ComCode(kMine), false, ships2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.Ban = {};
    s.Deduce = {};
    s.IslandIgnored = c.islandOpen;
    Start({{{c.sx, c.sy, ComCode(c.enemy)}}});
    if (c.blocker) s.Ban[c.blockerX][c.blockerY] = c.blocker;
    Move(c.sx, c.sy, c.dx, c.dy);
    EXPECT_EQ(Candidates(s, c.dx, c.dy), c.expected);
  }
}

TEST_F(DeductionTest, PiecesThatFillATypesCountRuleItOutElsewhere) {
  s.KomaCount[kFighter] = s.KomaCount[kTorpedoBomber] = 1;
  Start({{{2, 2, ComCode(kFighter)}}, {{4, 2, ComCode(kTorpedoBomber)}}, {{6, 2, ComCode(kMine)}}});
  const TypeMask aircraft = TypeBits({kFighter, kTorpedoBomber});
  ASSERT_NE(Candidates(s, 6, 2) & aircraft, 0);
  Move(2, 2, 2, 3);
  EXPECT_NE(Candidates(s, 6, 2) & aircraft, 0) << "one aircraft seen; the other may be anywhere";
  EXPECT_EQ(Unaccounted(s, kFighter), 1);
  Move(4, 2, 4, 3);
  EXPECT_EQ(Candidates(s, 2, 3), aircraft);
  EXPECT_EQ(Candidates(s, 6, 2) & aircraft, 0) << "both aircraft of the fleet are accounted for";
}

TEST_F(DeductionTest, AKnownLossCountsAgainstTheFleet) {
  s.KomaCount[kFighter] = 1;
  s.KomaCount[kTorpedoBomber] = 0;
  Start({{{3, 3, ComCode(kFighter)}}, {{3, 4, kDefender}}, {{6, 2, ComCode(kMine)}}});
  Move(3, 3, 3, 4);  // shot down
  ASSERT_EQ(LastLost(), TypeBits({kFighter}));
  EXPECT_EQ(Unaccounted(s, kFighter), 0);
  EXPECT_EQ(Candidates(s, 6, 2) & TypeBit(kFighter), 0);
}

TEST_F(DeductionTest, TheCandidatesFollowTheirPieceAndAResetForgetsThem) {
  Start({{{2, 2, ComCode(kBattleship)}}});
  Move(2, 2, 2, 5);
  Move(2, 5, 3, 5);
  EXPECT_EQ(Candidates(s, 2, 5), 0);
  EXPECT_EQ(Candidates(s, 3, 5), TypeBits({3, 4, 7, 8, 14})) << "the longest step still counts";
  // A piece nobody followed may be any type of the fleet.
  s.Ban[9][9] = ComCode(kMine);
  EXPECT_EQ(Candidates(s, 9, 9), static_cast<TypeMask>(0x7FFE));
  ClearDeduction(s);
  EXPECT_EQ(s.Deduce.lostCount, 0);
  EXPECT_EQ(s.Deduce.onCell[3][5], 0);
}

}  // namespace
}  // namespace velmora
