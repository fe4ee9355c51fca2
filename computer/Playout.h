#pragma once
// A game in a few words, for the search's playouts: the board's codes and
// each side's pieces as bits of the sea (game/ReachBits.h), the move by the
// result table and the end by the game's rules. It is made from a copy of
// the GameState and plays on its own, far faster than the whole state with
// its reports and its log; the game itself never sees it.
#include <array>
#include <cstdint>

#include "game/BattleResult.h"
#include "game/Deduction.h"
#include "game/Flood.h"
#include "game/GameState.h"
#include "game/ReachBits.h"

namespace velmora::playout {

using reach::Bits;

constexpr int kPlayer = 0;
constexpr int kComputer = 1;

// Cell (x, y) as a bit index of the sea.
constexpr int Index(Long x, Long y) { return 11 * (x - 1) + (y - 1); }
constexpr Long ColumnOf(int i) { return i / 11 + 1; }
// Looked up rather than divided: the policy asks it of every step it weighs.
inline constexpr auto kRowOf = [] {
  std::array<std::int8_t, 121> row{};
  for (int i = 0; i < 121; ++i)
    row[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(i % 11 + 1);
  return row;
}();
constexpr Long RowOf(int i) { return kRowOf[static_cast<std::size_t>(i)]; }
inline int Lowest(Bits b) {
  const auto low = static_cast<std::uint64_t>(b);
  return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(b >> 64));
}

// What a playout reads of the data file and the options.
struct Tables {
  std::array<std::array<BattleResult, 16>, 16> kekka{};  // [attacker type][defender type]
  std::array<Long, 16> range{};
  std::array<int, 16> value{};  // material, for the policy and the evaluation
  std::array<Long, 16> count{};
  std::array<TypeMask, 16> beats{};  // the types each type wins against when it attacks
  bool island = false;
  // Each type's walk: the terrain it may enter, and the cells it may pass
  // whatever stands there (the whole sea for aircraft, else none).
  std::array<Bits, 16> terrain{};
  std::array<Bits, 16> passAlways{};
};
Tables TablesOf(const GameState& s);

// The rows a side's transports land on and start from.
constexpr Long LandingRow(int side) { return side == kPlayer ? kComHomeRow : kPlayerHomeRow; }
// Rows still to go for a transport of the side on row y.
constexpr int RowsToGo(int side, Long y) {
  return static_cast<int>(side == kPlayer ? y - kComHomeRow : kPlayerHomeRow - y);
}

struct Move {
  std::int8_t from = -1, to = -1;
  bool Valid() const { return from >= 0; }
};

enum class End : std::uint8_t { None, Draw, PlayerWins, ComputerWins };

struct Position {
  std::array<std::uint8_t, 121> cell{};  // board codes
  Bits side[2] = {0, 0};                 // each side's pieces
  Bits submarines = 0;                   // of either side: they block nobody's way
  int toMove = kPlayer;

  Long TypeAt(int i) const { return KomaType(cell[static_cast<std::size_t>(i)]); }
  int SideAt(int i) const { return cell[static_cast<std::size_t>(i)] >= kComCodeOffset; }
  void Put(int i, Long code);
};

// The position of the state's board, the side to move from its flags.
Position PositionOf(const GameState& s);

// The cells the piece on cell i may move to: its range of steps through
// empty sea and submarines (anything for aircraft), onto any cell whose
// terrain it may enter but one of its own side's; the game's Reach gives
// the same.
// In the header, as the policy asks it of every piece on every ply.
inline Bits MovesOf(const Position& p, const Tables& t, int i);
// Every cell a path of the piece on cell i arrives on, whatever stands
// there, as a piece of `type` would walk that may pass empty sea and the
// cells of `pass`: where it could attack.
inline Bits EntersOf(const Position& p, const Tables& t, int i, Long type, Bits pass) {
  const auto u = static_cast<std::size_t>(type);
  const Bits empty = reach::kSea & ~(p.side[0] | p.side[1]);
  return reach::Reached(reach::OriginAt(i), t.range[u],
                        reach::Way{t.terrain[u], empty | pass | t.passAlways[u]});
}

inline Bits MovesOf(const Position& p, const Tables& t, int i) {
  return EntersOf(p, t, i, p.TypeAt(i), p.submarines) & ~p.side[p.SideAt(i)];
}

// Plays the move by the result table and gives the turn to the other side;
// returns how the game ended by its rules, tested as after every move.
End Play(Position& p, const Tables& t, Move m);
// How far the side's nearest transport is from landing, in steps through
// the sea as a transport may go, where a cell of its own side's costs the
// moves that clear it and an enemy piece the fight; kNoPath when it has no
// transport or no way at all.
constexpr int kNoPath = 60;
// What a step on such a way costs beside empty sea's 1: onto a piece of the
// walker's own side, the moves that clear it; onto an enemy's, the fight.
constexpr int kOwnStepCost = 3, kFoeStepCost = 6;
int PathToLanding(const Position& p, const Tables& t, int side);

// The end test alone, after a move onto cell `to`.
End TestEnd(const Position& p, const Tables& t, int to);

}  // namespace velmora::playout
