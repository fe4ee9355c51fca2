#pragma once
// What the player can tell of the enemy's pieces: for each computer piece
// the types still possible from what the player has seen, and nothing else
// (the fleet's counts, the reports of its battles, how far and where it was
// seen to move). The computer's codes are never read to narrow a piece; the
// board says only where an enemy piece stands, as the screen does.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "game/Rules.h"

namespace velmora {

struct GameState;

using TypeMask = std::uint16_t;  // bit t: type t is still possible
constexpr TypeMask TypeBit(Long t) { return static_cast<TypeMask>(1u << t); }
constexpr TypeMask TypeBits(std::initializer_list<Long> types) {
  TypeMask m = 0;
  for (Long t : types) m |= TypeBit(t);
  return m;
}

struct Deduction {
  // The candidates of the enemy piece on each cell; they move with it.
  std::array<std::array<TypeMask, 13>, 13> onCell{};
  // The candidates of the enemy pieces lost so far.
  std::array<TypeMask, kMaxFleet> lost{};
  Long lostCount = 0;
  // The enemy fleet is the data file's whole fleet (the counts are exact);
  // otherwise they are only upper bounds (a placement file may hold fewer).
  bool fleetWhole = false;
};

// Begins following every computer piece on the board with all types of the
// fleet as its candidates, and the computer following every player piece.
void StartDeduction(GameState& s, bool fleetWhole);
void ClearDeduction(GameState& s);

// The types still possible for the enemy piece on (x, y); 0 where none stands.
TypeMask Candidates(const GameState& s, Long x, Long y);
// Pieces of `type` in the enemy fleet that no piece, standing or lost, is
// known to be.
Long Unaccounted(const GameState& s, Long type);

// What one side saw of a board move before its battle: taken just before
// the battle is resolved, kept with its report, and learnt from when the
// deductions are next read.
struct SeenMove {
  bool relevant = false;  // an enemy piece moved or was attacked
  bool enemyMoved = false;
  Long sx = 0, sy = 0, dx = 0, dy = 0;
  Long playerType = 0;         // the knower's piece in the battle, 0 for empty sea
  bool enemyAircraft = false;  // as the report names the enemy piece
  // Before the move, as bits of the sea (game/ReachBits.h): the cells an
  // enemy ship may pass whatever the knower thinks (empty sea, the knower's
  // submarines), and the enemy's pieces, passable where one may be a
  // submarine by the deductions of that moment.
  std::uint64_t openLow = 0, openHigh = 0;
  std::uint64_t theirsLow = 0, theirsHigh = 0;
};

// The same move as each side saw it: the player's view of the computer's
// pieces, and the computer's of the player's (on the board turned upside
// down with the sides exchanged, where its pieces are the "player's").
struct SeenMoves {
  SeenMove byPlayer, byComputer;
  Integer battleCode = 0;  // the result code of the battle, which its report tells
  bool island = false;     // the island row was open to ships
};

SeenMoves SeeMove(const GameState& s, Long sx, Long sy, Long dx, Long dy);
// Keeps what both sides saw of the move; nothing is deduced until read.
void LearnFromMove(GameState& s, SeenMoves seen, Integer battleCode);
// Learns from every move kept since the deductions were last read, in the
// order played, so that Deduce and ComDeduce are as if each move had been
// learnt from at once. Every reader below calls it; a reader of the fields
// themselves calls it first.
void CatchUpDeductions(const GameState& s);

// The other way round: the types the computer can still tell for the
// player's piece on (x, y) from what it has seen alone, as the player's
// deductions work for the computer's pieces; 0 where none stands.
TypeMask PlayerCandidates(const GameState& s, Long x, Long y);

}  // namespace velmora
