/*
 * Keeps a list of whole-game copies, one for each recent turn of the player, and restores from it.
 * While the player is to move, the newest entry is the current turn and the one before it is the
 * target of a take-back. The recorded moves tell whether a copy belongs to the game being played.
 */
#include "game/TakeBack.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

bool PlayersTurn(const GameState& s) {
  return s.Record.begun && !s.Record.Ended() && !s.PlaceMode && !s.GameOver && s.PlayerTurn &&
         !s.ComTurn && s.MoveInProgress == 0;
}

// True when a's moves are the beginning of b's from the same start, so a is an earlier or equal
// stage of b.
bool SameGame(const GameState& a, const GameState& b) {
  return a.Record.start == b.Record.start && a.Record.moves.size() <= b.Record.moves.size() &&
         std::equal(a.Record.moves.begin(), a.Record.moves.end(), b.Record.moves.begin());
}

}  // namespace

void KeepTurn(GameState& s) {
  if (!PlayersTurn(s)) return;
  auto& turns = s.TakenTurns;
  if (!turns.empty() && !SameGame(*turns.back(), s)) turns.clear();
  // The same move count means this turn is kept already; its first copy stays, whatever handlers
  // ran since.
  if (!turns.empty() && turns.back()->Record.moves.size() == s.Record.moves.size()) return;
  auto turn = std::make_shared<GameState>(s);
  // A kept turn holding the turns before it would keep every turn alive.
  turn->TakenTurns.clear();
  turns.push_back(std::move(turn));
  if (turns.size() > kTakeBackDepth) turns.erase(turns.begin());
}

bool MayTakeBack(const GameState& s) {
  const auto& turns = s.TakenTurns;
  return PlayersTurn(s) && turns.size() >= 2 && SameGame(*turns.back(), s) &&
         turns.back()->Record.moves.size() == s.Record.moves.size();
}

bool TakeBack(GameState& s) {
  if (!MayTakeBack(s)) return false;
  std::vector<std::shared_ptr<const GameState>> turns = std::move(s.TakenTurns);
  // Drops the current turn but leaves the target in the list: with turns kept at 0, 2 and 4 moves,
  // the game returns to 2 and the list holds 0 and 2, so KeepTurn adds no duplicate.
  turns.pop_back();
  GameState back = *turns.back();
  back.BattleBox = s.BattleBox;
  back.LogColumn = s.LogColumn;
  back.ResultTableOn = s.ResultTableOn;
  back.StartOffered = s.StartOffered;
  back.StockShown = s.StockShown;
  back.Record.takeBacks = s.Record.takeBacks + 1;
  // The turn starts afresh, with nothing in hand, wherever it was kept.
  back.Selected = False;
  back.TakenTurns = std::move(turns);
  s = std::move(back);
  return true;
}

}  // namespace velmora
