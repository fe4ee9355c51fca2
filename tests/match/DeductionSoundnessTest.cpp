// What the player deduces of the enemy's pieces must never rule out the
// truth: over whole seeded games, after every move, the real type of every
// computer piece is among its candidates, and no type is counted as lost
// more often than it really was. The computer's deductions of the player's
// pieces, the same reasoning on the board turned round, likewise.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "game/Deduction.h"
#include "tests/match/SeedRange.h"
#include "tools/match/MatchPlay.h"

namespace velmora::match {
namespace {

struct Tally {
  long positions = 0;
  long pieces = 0;
  long candidates = 0;
  long playerPieces = 0;
  long playerCandidates = 0;
  std::string fault;
};

void Look(const GameState& s, std::uint32_t seed, Tally& t) {
  ++t.positions;
  std::array<Long, 16> standing{};
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (IsPlayerKoma(s, x, y)) {
        const TypeMask m = PlayerCandidates(s, x, y);
        ++t.playerPieces;
        for (Long k = 1; k <= kLastType; ++k) t.playerCandidates += (m >> k) & 1;
        if (!(m & TypeBit(s.Ban[x][y])) && t.fault.empty())
          t.fault = "seed " + std::to_string(seed) + ": the player's piece on (" +
                    std::to_string(x) + "," + std::to_string(y) + ") is type " +
                    std::to_string(s.Ban[x][y]) + ", the computer's candidates " +
                    std::to_string(m);
      }
      if (!IsComKoma(s, x, y)) continue;
      const Long type = KomaType(s.Ban[x][y]);
      ++standing[static_cast<std::size_t>(type)];
      const TypeMask m = Candidates(s, x, y);
      ++t.pieces;
      for (Long k = 1; k <= kLastType; ++k) t.candidates += (m >> k) & 1;
      if (!(m & TypeBit(type)) && t.fault.empty())
        t.fault = "seed " + std::to_string(seed) + ": the piece on (" + std::to_string(x) + "," +
                  std::to_string(y) + ") is type " + std::to_string(type) + ", candidates " +
                  std::to_string(m);
    }
  for (Long type = 1; type <= kLastType; ++type) {
    Long knownLost = 0;
    for (Long i = 0; i < s.Deduce.lostCount; ++i)
      knownLost += s.Deduce.lost[static_cast<std::size_t>(i)] == TypeBit(type);
    if (knownLost > s.KomaCount[type] - standing[static_cast<std::size_t>(type)] && t.fault.empty())
      t.fault = "seed " + std::to_string(seed) + ": type " + std::to_string(type) +
                " counted lost " + std::to_string(knownLost) + " times";
  }
}

// A thousand games against each opponent, in four parts.
class DeductionSoundness : public ::testing::TestWithParam<std::tuple<Opponent, SeedRange>> {};

TEST_P(DeductionSoundness, TheTrueTypeIsAlwaysACandidate) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  const auto& [opponent, seeds] = GetParam();
  Tally tally;
  for (std::uint32_t seed = seeds.first; seed <= seeds.last; ++seed) {
    Rules rules;
    rules.afterMove = [&](const GameState& s) { Look(s, seed, tally); };
    match.Play(seed, opponent, rules);
    ASSERT_EQ(tally.fault, "");
  }
  // The engine must also narrow, or the test above would pass on nothing.
  ASSERT_GT(tally.pieces, 0);
  EXPECT_LT(static_cast<double>(tally.candidates) / static_cast<double>(tally.pieces), 13.0);
  ASSERT_GT(tally.playerPieces, 0);
  EXPECT_LT(static_cast<double>(tally.playerCandidates) / static_cast<double>(tally.playerPieces),
            13.0);
}

INSTANTIATE_TEST_SUITE_P(Opponents, DeductionSoundness,
                         ::testing::Combine(::testing::Values(Opponent::Random, Opponent::Capture),
                                            ::testing::ValuesIn(SeedParts(1000, 4))),
                         [](const auto& p) {
                           return std::string(Name(std::get<0>(p.param))) +
                                  SeedRangeName(std::get<1>(p.param));
                         });

}  // namespace
}  // namespace velmora::match
