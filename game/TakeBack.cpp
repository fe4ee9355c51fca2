#include "game/TakeBack.h"

namespace velmora {
namespace {

bool PlayersTurn(const GameState& s) {
  return s.Record.begun && !s.Record.Ended() && !s.PlaceMode && !s.GameOver && s.PlayerTurn &&
         !s.ComTurn && s.MoveInProgress == 0;
}

bool SameGame(const GameState& a, const GameState& b) {
  return a.Record.start == b.Record.start && a.Record.moves.size() <= b.Record.moves.size() &&
         std::equal(a.Record.moves.begin(), a.Record.moves.end(), b.Record.moves.begin());
}

}  // namespace

void TakeBacks::Observe(const GameState& s) {
  if (!PlayersTurn(s)) return;
  if (!turns_.empty() && !SameGame(turns_.back(), s)) turns_.clear();
  if (!turns_.empty() && turns_.back().Record.moves.size() == s.Record.moves.size()) return;
  turns_.push_back(s);
  if (turns_.size() > kDepth) turns_.pop_front();
}

bool TakeBacks::Possible(const GameState& s) const {
  return PlayersTurn(s) && turns_.size() >= 2 && SameGame(turns_.back(), s) &&
         turns_.back().Record.moves.size() == s.Record.moves.size();
}

bool TakeBacks::TakeBack(GameState& s) {
  if (!Possible(s)) return false;
  turns_.pop_back();
  GameState back = turns_.back();
  back.BattleBox = s.BattleBox;
  back.LogColumn = s.LogColumn;
  back.ResultTableOn = s.ResultTableOn;
  back.Record.takeBacks = s.Record.takeBacks + 1;
  // The turn starts afresh, with nothing in hand, wherever it was kept.
  back.Selected = False;
  // The kept turn counts the take-back too, should it be taken back again.
  turns_.back().Record.takeBacks = back.Record.takeBacks;
  s = std::move(back);
  return true;
}

}  // namespace velmora
