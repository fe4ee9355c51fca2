#pragma once
// The searching levels' choice of the computer's move: the most promising
// moves are scored by playouts on copies of the position (both sides by the
// one-ply policy, computer/Policy.h, the player in some of them as the
// bolder step machine plays or, as the level's row says, as one that holds
// the channels and waits, more of those the longer no battle was fought;
// cut at a depth and then judged by material and the way the transports
// still have to go), the weaker half of the candidates dropped after each
// round, and the best kept.
//
// What a level reads of the player's pieces, how its playouts play the
// player, how it scores them and whether it grows a tree over the player's
// replies instead (computer/SearchTree.h) is its row of settings
// (LevelSettings: 強い in StrongPlayer, 公平 in FairPlayer).
//
// With a fixed count of playouts the choice depends on the position and
// the seed alone, however many threads share the work.
#include <atomic>
#include <chrono>
#include <cstdint>

#include "computer/LevelSettings.h"
#include "game/GameState.h"

namespace velmora {

struct SearchSettings {
  int playouts = 0;     // a fixed count of playouts; 0: as many as the deadline allows
  int depth = 24;       // plies of a playout before it is judged
  int candidates = 24;  // the most promising moves that get playouts, where the level cuts them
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
// The same by a row of settings of a searching level's.
SearchChoice ChooseSearchMove(const GameState& s, const LevelSettings& level, std::uint64_t seed,
                              const SearchSettings& settings);

// The next seed of the state's own random source for a search.
std::uint64_t NextSearchSeed(GameState& s);

}  // namespace velmora
