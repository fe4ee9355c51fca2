#pragma once
// The searching levels' choice of the computer's move: the most promising
// moves are scored by playouts on copies of the position (both sides by the
// one-ply policy, computer/Policy.h, the player in half of them as the
// bolder step machine plays, cut at a depth and then judged by material
// and the way the transports still have to go), the weaker half of the
// candidates dropped after each round, and the best kept.
//
// 強い (strong) reads the whole board, and never lets a transport of the
// player's run to a landing it could not stop when another move would.
// 公平 (fair) never reads a type of the player's pieces: it knows of them
// what the computer has seen (PlayerCandidates), takes only moves that are
// legal whatever they are, and each playout deals them types that agree
// with what it knows. It scores every move, and a win in its playouts
// counts for much less the longer it takes.
//
// With a fixed count of playouts the choice depends on the position and
// the seed alone, however many threads share the work.
#include <atomic>
#include <chrono>
#include <cstdint>

#include "game/GameState.h"

namespace velmora {

struct SearchSettings {
  int playouts = 0;     // a fixed count of playouts; 0: as many as the deadline allows
  int depth = 24;       // plies of a playout before it is judged
  int candidates = 24;  // the most promising moves that get playouts (strong; fair: all)
  int threads = 1;
  std::chrono::steady_clock::time_point deadline{};  // with playouts = 0
  const std::atomic<bool>* stop = nullptr;           // set from outside: stop now
};

struct SearchChoice {
  bool found = false;
  Long sx = 0, sy = 0, dx = 0, dy = 0;
  int playouts = 0;    // playouts run
  int candidates = 0;  // moves scored
};

// The computer's move in `s` (its turn) at a searching level.
SearchChoice ChooseSearchMove(const GameState& s, ComputerLevel level, std::uint64_t seed,
                              const SearchSettings& settings);

// The next seed of the state's own random source for a search.
std::uint64_t NextSearchSeed(GameState& s);

}  // namespace velmora
