#include "computer/ComputerPlayer.h"

namespace velmora {

namespace {

// The state stands at the start of a turn: its first step, no cycle run.
bool AtTurnStart(const GameState& s) {
  return s.ThinkStep == kFirstThinkStep && s.ThinkCycles == 0;
}

}  // namespace

bool ComputerSeat::Tick(GameState& s, Platform& p) {
  if (s.MoveInProgress != 0 || s.ComTurn != True) return false;
  // The game's level changes only where the board is set anew, which
  // begins a turn, or where a kept game is read back, in the middle of one.
  if (!player_ || player_->Level().level != s.Level) {
    if (player_) player_->Cancel();
    player_ = LevelSettingsOf(s.Level).make(run_);
  }
  if (AtTurnStart(s)) player_->BeginTurn();
  return player_->Advance(s, p);
}

void ComputerSeat::Follow(GameState& s) {
  if (player_) player_->Follow(s);
}

void ComputerSeat::Cancel() {
  if (player_) player_->Cancel();
}

}  // namespace velmora
