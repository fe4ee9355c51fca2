#pragma once
// What a player at the board can know, and nothing more: its own pieces,
// where the enemy's stand and the types each may still be by the player's
// deductions, how many of each enemy type are not yet pinned down, the data
// file's tables and its own legal moves (the reach the board shows). The
// yardstick players that play as a person would decide from this alone, so
// that they never read the computer's hidden types.
#include <array>
#include <vector>

#include "game/BattleResult.h"
#include "game/Deduction.h"
#include "game/GameState.h"
#include "game/ReachBits.h"
#include "tools/match/Mirror.h"

namespace velmora::match {

struct PlayerView {
  BoardArray own{};                                  // the player's type on each cell, 0 for none
  std::array<std::array<TypeMask, 13>, 13> enemy{};  // an enemy piece's candidates, 0 for none
  std::array<Long, 16> left{};   // enemy pieces of each type no piece is known to be
  std::array<Long, 16> fleet{};  // pieces of each type in a whole fleet
  std::array<std::array<Integer, 16>, 16> kekka{};
  std::array<Long, 16> range{};
  bool island = false;      // the middle row open to ships
  std::vector<Step> moves;  // the player's legal moves
};

// Reads the view off the game; `moves` are the player's legal moves.
PlayerView ViewOf(const GameState& s, std::vector<Step> moves);
// The player's legal moves, pieces and their targets in row order.
std::vector<Step> LegalMoves(const GameState& s);

AttackEnd EndOf(const PlayerView& v, Long attacker, Long defender);

// Each type an enemy piece may be weighs as the pieces of it not pinned
// down; when none weighs anything (the last of a type, or counts that are
// only bounds), each type counts once. Chances in the order of AttackEnd.
struct Chances {
  double win = 0, lose = 0, both = 0;
};
std::array<double, 16> TypeWeights(const PlayerView& v, TypeMask candidates);
// The player's piece of type `attacker` moving onto an enemy piece.
Chances AttackChances(const PlayerView& v, Long attacker, TypeMask candidates);

// Where an enemy piece of `type` on (x, y) could move next, as the player
// judges it: through empty sea, the player's submarines and the enemy
// pieces that may be submarines, onto empty sea and the player's pieces.
// `steps` beyond the type's range looks further ahead, as if the way stayed
// as it is.
reach::Bits EnemyReach(const PlayerView& v, Long x, Long y, Long type, Long steps = 0);

// Where the pieces of a view stand, read off it once for the many walks a
// move's judging takes over the same view.
struct ViewCells {
  reach::Bits own = 0, enemy = 0;
  reach::Bits ownSubmarines = 0, enemySubmarines = 0;  // the enemy's: those that may be one
};
ViewCells CellsOf(const PlayerView& v);
reach::Bits EnemyReach(const PlayerView& v, const ViewCells& c, Long x, Long y, Long type,
                       Long steps = 0);
// The cells a ship of the player's may pass on the view, empty sea and
// its own submarines: the way a plan of several moves measures.
reach::Bits OwnPass(const PlayerView& v);
reach::Bits OwnPass(const ViewCells& c);

// The view after one of the player's moves that meets no enemy piece, or
// one that wins its battle.
PlayerView After(const PlayerView& v, const Step& m);

// Cells of the sea, and what stands there.
inline bool Own(const PlayerView& v, Long x, Long y) { return v.own[x][y] != 0; }
inline bool Enemy(const PlayerView& v, Long x, Long y) { return v.enemy[x][y] != 0; }

}  // namespace velmora::match
