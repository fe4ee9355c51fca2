#pragma once
// The position a searching level plays out from, as the level may know it:
// every type on the board, or (a level that reads no hidden type) the
// player's pieces as the computer has seen them, their types dealt anew in
// each playout as the fleet's counts and what is known allow.
#include <array>
#include <vector>

#include "computer/LevelSettings.h"
#include "computer/Playout.h"
#include "computer/Policy.h"
#include "computer/WallPlan.h"

namespace velmora::search {

using playout::Bits;
using playout::Move;
using playout::Position;
using playout::Tables;

// A player's piece whose type the level does not know.
constexpr Long kUnknown = 15;

struct Root {
  Position position;
  Tables tables;
  const LevelSettings* level = nullptr;
  // Without the hidden types: the player's pieces of unknown type, most
  // narrowed first, their candidates, and how many of each type may still
  // be dealt.
  std::vector<int> unknownCells;
  std::vector<TypeMask> unknownMasks;
  std::array<Long, 16> left{};
  // The computer's last move taken back, its piece stepping straight back
  // to the cell it came from; none when that piece has gone.
  Move back{};
  // Moves of both sides since the last battle.
  Long quietMoves = 0;
  // What the level aims at when the game has gone quiet.
  WallPlan plan;
};

Root MakeRoot(const GameState& s, const LevelSettings& level);

// Types for the player's unknown pieces, at random, as the fleet's counts
// and the candidates allow.
void Deal(const Root& r, Position& p, playout::Rng& rng);

}  // namespace velmora::search
