#include "game/EndOfGame.h"

#include "game/EndRules.h"
#include "game/GameState.h"
#include "game/SafeType.h"
#include "game/SideMoves.h"

namespace velmora {

namespace {

EndRule Stuck(bool player) { return player ? EndRule::PlayerStuck : EndRule::ComStuck; }

EndRule NoMove(bool player) { return player ? EndRule::PlayerNoMove : EndRule::ComNoMove; }

// The rules of one side about to move: nothing that moves, or nothing that
// can move anywhere.
std::optional<EndRule> CannotMove(const GameState& s, bool player, Long sum) {
  if (sum == 0) return Stuck(player);
  if (!SideHasMove(s, !player)) return NoMove(player);
  return std::nullopt;
}

struct Sums {
  Long player = 0, com = 0;
  bool draw = true;
};

Sums SumRanges(const GameState& s) {
  Sums m;
  // Row by row; a side still holds the game open with any piece that can move
  // in its own half (rows 7 to 11 for the player, 1 to 5 for the computer).
  for (Long y = 1; y <= kBoardSize; ++y)
    for (Long x = 1; x <= kBoardSize; ++x) {
      const Long code = s.Ban[x][y];
      if (IsPlayerKoma(s, x, y)) {
        const Long range = s.KomaMove[SafeType(code)];
        m.player += range;
        if (y > kIslandRow && range != 0) m.draw = false;
      }
      if (IsComKoma(s, x, y)) {
        const Long range = s.KomaMove[SafeType(code)];
        m.com += range;
        if (y < kIslandRow && range != 0) m.draw = false;
      }
    }
  return m;
}

}  // namespace

std::optional<EndRule> TestEndOfGame(GameState& s) {
  const Sums m = SumRanges(s);
  s.MoveSumPlayer = static_cast<Integer>(m.player);
  s.MoveSumCom = static_cast<Integer>(m.com);

  const bool column = s.CurX >= 0 && s.CurX <= 12;
  if (m.draw) return EndRule::Draw;
  if (m.player == 0) return Stuck(true);
  if (m.com == 0) return Stuck(false);
  if (column && s.Ban[s.CurX][kComHomeRow] == kTransport) return EndRule::PlayerLanded;
  if (column && s.Ban[s.CurX][kPlayerHomeRow] == ComCode(kTransport)) return EndRule::ComLanded;
  // Both sides can still move something; the one to move next must be able
  // to move it somewhere, or the game would never go on.
  if (!SideHasMove(s, s.PlayerTurn != 0)) return NoMove(s.PlayerTurn == 0);
  return std::nullopt;
}

void EndGame(GameState& s, EndRule rule) {
  s.EndedBy = rule;
  s.GameOver = EndRuleOf(rule).finalPosition;
}

void BeginEndRecord(GameState& s) {
  s.EndedBy = EndRule::None;
  s.QuietMoves = 0;
  s.StallOffers = 0;
}

std::optional<EndRule> TestStartOfGame(const GameState& s) {
  const Sums m = SumRanges(s);
  const bool player = s.PlayerTurn != 0;
  return CannotMove(s, player, player ? m.player : m.com);
}

}  // namespace velmora
