#pragma once
// The soundness of a board between moves, for the debug builds, the soak and
// the fuzz targets.
#include <string>

#include "game/GameState.h"

namespace velmora {

// What is wrong with the board, as a short text, or an empty text when the
// board is sound:
// - every sea cell holds 0, a player's code 1..14 or a computer's 17..30;
// - the border holds 0, the trial battle's scratch cells (0, 0) and (0, 1)
//   included: a trial battle puts back what stood there before it returns,
//   so they hold a code only while one is at work, never between two steps
//   of the game;
// - each side has at most 30 pieces, and of each type no more than the
//   fleet (KomaCount).
std::string CheckBoard(const GameState& s);

// Asserts in debug builds that a move leaves a sound board sound: put at the
// start of the move, it checks the board again when the move is done and
// stops the program with what is wrong. A board that was not sound before
// the move (a hand-made one in a test) is not asserted on. Release builds
// check nothing.
class MoveKeepsBoardSound {
 public:
#ifdef NDEBUG
  explicit MoveKeepsBoardSound(const GameState&) {}
#else
  explicit MoveKeepsBoardSound(const GameState& s);
  ~MoveKeepsBoardSound();

 private:
  const GameState& s_;
  bool soundBefore_;
#endif
  MoveKeepsBoardSound(const MoveKeepsBoardSound&) = delete;
  MoveKeepsBoardSound& operator=(const MoveKeepsBoardSound&) = delete;
};

}  // namespace velmora
