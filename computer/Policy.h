#pragma once
// The one-ply player: a quick, sensible move for either side, the playout
// policy of the searching levels and the yardstick opponents of the match
// runner. In this order it lands a transport that can land; takes the best
// attack by material that cannot lose (or, on a piece that may be a
// transport about to land, the best bet); moves a transport forward to a
// cell that no enemy piece able to beat it can reach; and otherwise steps a
// piece forward where nothing that beats it can strike, keeping a few
// movers in its own half against the draw rule, or anywhere it does not
// throw itself away.
//
// It knows the enemy's types as the caller says: exactly (the types on the
// board), or only as sets of types still possible, as a player who sees the
// reports and the board and remembers them.
#include <cstdint>

#include "computer/Playout.h"

namespace velmora::playout {

// A small fast generator of the search's own (splitmix64).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in 0..n-1 (n > 0).
  int Below(int n) {
    return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::uint64_t state_;
};

// What the mover can tell of the enemy's pieces, by cell: the types still
// possible. Without it the mover knows every type on the board.
struct Knowledge {
  std::array<TypeMask, 121> enemy{};
  // How many pieces of each type the enemy fleet has, as weights of a guess.
  std::array<Long, 16> count{};
};

// The move of the side to move, or none when it has none.
Move PolicyMove(const Position& p, const Tables& t, Rng& rng, const Knowledge* k = nullptr);

// How the search's playouts vary the one-ply player. `bold`: as the
// computer's own step machine plays, it lands, takes the best sure attack
// and runs a transport to safety, but otherwise steps a piece forward or
// aside at random, onto enemy pieces too, whatever may strike it there.
// `spread`: the share in hundredths of its attacks that take a gainful one
// at random rather than the best. `hold`: as a player who walls the
// narrows and waits, it lands, takes only attacks it surely wins, runs a
// transport only to a cell it lands from next, and otherwise moves a piece
// that holds nothing, or one a step that keeps the narrows held, its
// pieces in the narrows staying where they stand.
struct Style {
  bool bold = false;
  int spread = 0;
  bool hold = false;
};
// Knowing every type on the board.
Move StyledMove(const Position& p, const Tables& t, Rng& rng, Style style);

// The cells a side holds against the other's ways to its home row: the
// cells the island row leaves open (the channels, or the whole row when
// the option opens it), the cells next to them and, on the side's own
// side, the cells next to those: every way across passes there.
Bits HoldCells(int side, bool island);

// Where an enemy piece that would beat each type of the side to move could
// strike (by type), as the policy judges its steps.
std::array<Bits, 16> ThreatsTo(const Position& p, const Tables& t, const Knowledge* k = nullptr);

// Every legal move of the side to move, pieces in cell order.
int LegalMoves(const Position& p, const Tables& t, Move* out, int capacity);

}  // namespace velmora::playout
