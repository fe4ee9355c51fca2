/*
 * Tallies both sides' pieces by type in one pass over the board, then holds the tallies against
 * the fleet, and returns the text of the first fault met. The guard runs this check when it is
 * built and again when its scope ends, so the state it refers to must outlive it.
 */
#include "game/CheckBoard.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

std::string At(Long x, Long y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

const char* SideName(int side) { return side == 0 ? "the player" : "the computer"; }

}  // namespace

std::string CheckBoard(const GameState& s) {
  // Types start at 1, so slot 0 stays empty; computer code 17 counts under [1][1].
  std::array<std::array<Long, 16>, 2> count{};  // [side][type]
  for (Long x = 0; x <= 12; ++x)
    for (Long y = 0; y <= 12; ++y) {
      const Long c = s.Ban[x][y];
      if (!InBan(x, y)) {
        if (c != 0) return "border cell " + At(x, y) + " holds " + std::to_string(c);
        continue;
      }
      if (c >= 1 && c <= kLastType) ++count[0][c];
      else if (c >= ComCode(1) && c <= ComCode(kLastType)) ++count[1][KomaType(c)];
      else if (c != 0) return "sea cell " + At(x, y) + " holds " + std::to_string(c);
    }
  for (int side = 0; side < 2; ++side) {
    Long pieces = 0;
    for (Long t = 1; t <= kLastType; ++t) {
      pieces += count[side][t];
      if (count[side][t] > s.KomaCount[t])
        return std::string(SideName(side)) + " has " + std::to_string(count[side][t]) +
               " pieces of type " + std::to_string(t) + ", the fleet " +
               std::to_string(s.KomaCount[t]);
    }
    // Reached with each type within its own limit, so this catches fleet counts that together
    // allow more than 30.
    if (pieces > kMaxFleet)
      return std::string(SideName(side)) + " has " + std::to_string(pieces) + " pieces";
  }
  return {};
}

#ifndef NDEBUG
MoveKeepsBoardSound::MoveKeepsBoardSound(const GameState& s)
    : s_(s), soundBefore_(CheckBoard(s).empty()) {}

MoveKeepsBoardSound::~MoveKeepsBoardSound() {
  if (!soundBefore_) return;
  const std::string fault = CheckBoard(s_);
  if (fault.empty()) return;
  std::fprintf(stderr, "a move broke the board: %s\n", fault.c_str());
  // stderr is unbuffered, so the text is out before abort ends the program without unwinding.
  std::abort();
}
#endif

}  // namespace velmora
