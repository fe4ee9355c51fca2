#pragma once
// The computer's levels as players: each level plays its turn through one
// interface, the standard level by its step machine a phase a tick, the
// searching levels by a search. The game's state keeps the step a turn
// stands at (ThinkStep), which the records and a resumed game read; a
// player keeps only what a resumed game builds again, a search at work.
#include <memory>

#include "computer/LevelSettings.h"
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  virtual const LevelSettings& Level() const = 0;
  // A turn begins, its step at the first: work of an earlier turn is dropped.
  virtual void BeginTurn() { Cancel(); }
  // One tick of the computer's turn; true when it has played its move.
  virtual bool Advance(GameState& s, Platform& p) = 0;
  // Stops the work under way at once and forgets it.
  virtual void Cancel() {}
  // Drops work the state no longer waits for (another board, the turn over).
  virtual void Follow(GameState& s) { (void)s; }
  // Whether work is under way between ticks, and the share of its time
  // spent, 0..100, for the banner's mark.
  virtual bool Busy() const { return false; }
  virtual int Progress() const { return 0; }
  // The step the turn stands at, as the state keeps it.
  static Long Phase(const GameState& s) { return s.ThinkStep; }
};

// The player of a level that runs within the tick and keeps nothing
// between ticks: one serves every game, on any thread.
ComputerPlayer& InTickPlayer(ComputerLevel level);

// The computer's seat in the window: the player of the game's level, chosen
// when a turn begins (a level chosen meanwhile applies from the next board
// set anew, RestartComputerTurn) and kept through the turn.
class ComputerSeat {
 public:
  explicit ComputerSeat(SearchRun run) : run_(run) {}
  ComputerSeat(const ComputerSeat&) = delete;
  ComputerSeat& operator=(const ComputerSeat&) = delete;

  // One tick of tmrThink: nothing while a move or its box is at work, or
  // when it is not the computer's turn; true when the computer has moved.
  bool Tick(GameState& s, Platform& p);
  void Follow(GameState& s);
  void Cancel();
  bool Busy() const { return player_ && player_->Busy(); }
  int Progress() const { return player_ ? player_->Progress() : 0; }

 private:
  SearchRun run_;
  std::unique_ptr<ComputerPlayer> player_;
};

}  // namespace velmora
