// Seeded whole games of the computer player against the opponents of the
// match runner, pinned to their outcome, move counts and move digest.
//
// The table changes only when the computer's play is meant to change.
// Updating it is a deliberate act: take the new lines from
//   velmora-match --games 12 --opponent all
// (and the single seeds below the twelve) and say in the commit why the games changed. (The
// opponents' choices go through the standard library's uniform_int_distribution; the table is that
// of libstdc++.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/match/MatchPlay.h"

namespace velmora::match {
namespace {

struct Pinned {
  Opponent opponent;
  std::uint32_t seed;
  Outcome outcome;
  int computerMoves, playerMoves;
  std::uint32_t digest;
  const char* end;
};

constexpr Opponent R = Opponent::Random;
constexpr Opponent C = Opponent::Capture;
constexpr Opponent S = Opponent::Standard;
constexpr Opponent H = Opponent::Human;
constexpr Outcome Win = Outcome::Win;
constexpr Outcome Loss = Outcome::Loss;
constexpr Outcome Draw = Outcome::Draw;
constexpr Outcome Capped = Outcome::Capped;

const Pinned kPinned[] = {
    {R, 1, Win, 24, 23, 0x36dac6fd, "computer landed"},
    {R, 2, Win, 94, 94, 0xc6bc893e, "player out of moving pieces"},
    {R, 3, Win, 100, 99, 0x2bb0fadb, "computer landed"},
    {R, 4, Win, 22, 22, 0x608c435c, "computer landed"},
    {R, 5, Win, 77, 76, 0x40f06acc, "computer landed"},
    {R, 6, Win, 29, 29, 0x4cbb1804, "computer landed"},
    {R, 7, Win, 61, 60, 0x275707bf, "computer landed"},
    {R, 8, Win, 78, 78, 0x1056260b, "computer landed"},
    {R, 9, Win, 75, 74, 0xf5680704, "computer landed"},
    {R, 10, Win, 120, 120, 0x45cfb3b4, "player out of moving pieces"},
    {R, 11, Win, 80, 79, 0x9c380783, "computer landed"},
    {R, 12, Win, 28, 28, 0xd7974827, "computer landed"},
    {C, 1, Win, 68, 68, 0x429f6473, "player out of moving pieces"},
    {C, 2, Win, 41, 41, 0x64b569c1, "computer landed"},
    {C, 3, Win, 97, 96, 0x0da9e54c, "computer landed"},
    {C, 4, Loss, 138, 138, 0x33c315b2, "computer out of moving pieces"},
    {C, 5, Win, 108, 107, 0x870a36d9, "computer landed"},
    {C, 6, Win, 77, 77, 0x86da60f0, "computer landed"},
    {C, 7, Draw, 192, 192, 0xa3385ede, "draw rule"},
    {C, 8, Win, 97, 97, 0xc5673baf, "computer landed"},
    {C, 9, Win, 72, 71, 0x707c9e8a, "computer landed"},
    {C, 10, Loss, 122, 122, 0x47067cc5, "computer out of moving pieces"},
    {C, 11, Loss, 136, 136, 0x0684dca8, "computer out of moving pieces"},
    {C, 12, Win, 132, 132, 0x0a873a25, "computer landed"},
    {S, 1, Win, 70, 69, 0x2e9c2a49, "computer landed"},
    {S, 2, Loss, 72, 73, 0x3fa68344, "computer out of moving pieces"},
    {S, 3, Loss, 88, 88, 0x21fc17ea, "player landed"},
    {S, 4, Win, 68, 68, 0x97b71577, "computer landed"},
    {S, 5, Win, 79, 79, 0xfdd45024, "player out of moving pieces"},
    {S, 6, Draw, 170, 171, 0x284a6dfe, "draw rule"},
    {S, 7, Loss, 102, 101, 0xeb4127f8, "computer out of moving pieces"},
    {S, 8, Loss, 76, 77, 0x574a5f58, "player landed"},
    {S, 9, Draw, 116, 115, 0x79e2ffac, "draw rule"},
    {S, 10, Draw, 152, 152, 0xa03ec2b5, "draw rule"},
    {S, 11, Loss, 82, 81, 0x493dfc3f, "computer out of moving pieces"},
    {S, 12, Win, 65, 65, 0x729a81f6, "computer landed"},
    // Games whose last movable pieces were walled in: they used to stop
    // there for good (the computer's) or end in a resignation (the player's).
    {C, 131, Loss, 82, 82, 0xb7e2ec29, "computer walled in"},
    {R, 181, Loss, 320, 320, 0x9609fa9c, "computer walled in"},
    {R, 847, Win, 75, 74, 0x9a1d1991, "player walled in"},
    // Games in which a turn of the step machine (the mirrored player's in
    // the first three, the computer's in the rest) ran two hundred cycles
    // without a move, its pieces on row 10 with their neighbours taken: they
    // used to stop there; the turn now ends in one of its legal moves.
    {S, 122, Win, 83, 84, 0x47605894, "player out of moving pieces"},
    {S, 1317, Loss, 103, 103, 0x974494d9, "player landed"},
    {S, 1804, Win, 127, 128, 0x06047489, "player out of moving pieces"},
    {S, 2214, Draw, 141, 142, 0x04d9fcd7, "draw rule"},
    {S, 3069, Draw, 290, 290, 0x59f6190b, "draw rule"},
    {H, 3234, Capped, 500, 500, 0x90388c6b, "move cap"},
};

// The searching levels, at a fixed count of playouts: their whole search,
// the level's settings, its candidates and its playouts' policy, in a few
// games each.
struct PinnedSearch {
  ComputerLevel level;
  Pinned game;
};
constexpr ComputerLevel Strong = ComputerLevel::Strong;
constexpr ComputerLevel Fair = ComputerLevel::Fair;
constexpr int kSearchPlayouts = 100;
constexpr int kSearchMoveCap = 150;

const PinnedSearch kPinnedSearch[] = {
    {Strong, {H, 1, Win, 32, 31, 0xfd652ac3, "computer landed"}},
    {Strong, {H, 2, Win, 50, 50, 0x2fd518ad, "computer landed"}},
    {Strong, {H, 3, Win, 75, 74, 0x0594a538, "computer landed"}},
    {Strong, {C, 1, Win, 40, 39, 0xff72c297, "computer landed"}},
    {Strong, {C, 2, Win, 61, 61, 0x9274eeaf, "computer landed"}},
    {Strong, {C, 3, Win, 21, 20, 0x5964700b, "computer landed"}},
    {Fair, {H, 1, Win, 52, 51, 0x3d2a765c, "computer landed"}},
    {Fair, {H, 2, Capped, 150, 150, 0x517b5d1f, "move cap"}},
    {Fair, {H, 3, Capped, 150, 150, 0x5a763695, "move cap"}},
    {Fair, {C, 1, Capped, 150, 150, 0x3f6397a5, "move cap"}},
    {Fair, {C, 2, Capped, 150, 150, 0xa878a22e, "move cap"}},
    {Fair, {C, 3, Capped, 150, 150, 0xfc8d8ac7, "move cap"}},
};

// The game as the match runner prints it, for a failure message.
std::string Line(const GameResult& r) {
  char digest[9];
  std::snprintf(digest, sizeof digest, "%08x", static_cast<unsigned>(r.moveDigest));
  return std::string("seed=") + std::to_string(r.seed) + " opponent=" + Name(r.opponent) +
         " result=" + Name(r.outcome) + " moves=" + std::to_string(r.computerMoves) + "/" +
         std::to_string(r.playerMoves) + " digest=" + digest + " end=\"" + r.end + "\"";
}

void ExpectPinned(const Match& match, const Pinned& pin, const Rules& rules) {
  const GameResult r = match.Play(pin.seed, pin.opponent, rules);
  SCOPED_TRACE(Line(r));
  EXPECT_EQ(r.fault, "");
  EXPECT_EQ(r.outcome, pin.outcome);
  EXPECT_EQ(r.computerMoves, pin.computerMoves);
  EXPECT_EQ(r.playerMoves, pin.playerMoves);
  EXPECT_EQ(r.moveDigest, pin.digest);
  EXPECT_EQ(r.end, pin.end);
}

TEST(PinnedGames, SeededGamesPlayAsPinned) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  Rules rules;
  rules.check = true;  // the board after every tick and move, and the digest's count
  for (const Pinned& pin : kPinned) ExpectPinned(match, pin, rules);
}

// One case a game, so that the searching levels' games, each some seconds
// long, run side by side.
class PinnedSearchGames : public testing::TestWithParam<PinnedSearch> {};

TEST_P(PinnedSearchGames, PlayAsPinned) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  const PinnedSearch& pin = GetParam();
  SCOPED_TRACE(Name(pin.level));
  Rules rules;
  rules.level = pin.level;
  rules.playouts = kSearchPlayouts;
  rules.moveCap = kSearchMoveCap;
  rules.check = true;
  ExpectPinned(match, pin.game, rules);
}

INSTANTIATE_TEST_SUITE_P(SearchingLevels, PinnedSearchGames, testing::ValuesIn(kPinnedSearch),
                         [](const testing::TestParamInfo<PinnedSearch>& game) {
                           return std::string(Name(game.param.level)) + "_" +
                                  Name(game.param.game.opponent) + "_" +
                                  std::to_string(game.param.game.seed);
                         });

}  // namespace
}  // namespace velmora::match
