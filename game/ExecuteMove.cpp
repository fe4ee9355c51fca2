#include "game/ExecuteMove.h"

#include <optional>
#include <utility>

#include "game/Battle.h"
#include "game/CheckBoard.h"
#include "game/Deduction.h"
#include "game/EndOfGame.h"
#include "game/EndRules.h"
#include "game/GameState.h"
#include "game/Refusal.h"
#include "game/StallDraw.h"
#include "platform/files/CoreText.h"

namespace velmora {

namespace {

// Marks the move as at work for as long as ExecuteMove runs, its message boxes
// included: the boxes keep the event loop turning, and a timer tick that
// arrives meanwhile must leave the game alone.
class MoveInProgressGuard {
 public:
  explicit MoveInProgressGuard(GameState& s) : s_(s) { ++s_.MoveInProgress; }
  ~MoveInProgressGuard() { --s_.MoveInProgress; }
  MoveInProgressGuard(const MoveInProgressGuard&) = delete;
  MoveInProgressGuard& operator=(const MoveInProgressGuard&) = delete;

 private:
  GameState& s_;
};

bool InStock(Long i) { return i >= 0 && i <= kStockLastSlot; }

// Puts stock entry SrcY on the destination; the later entries move down by one.
// True when that was the last piece of the stock.
bool PlaceFromStock(GameState& s) {
  const Long slot = s.SrcY;
  if (!InStock(slot) || !InStock(s.OkiKomaLast)) return false;
  s.Ban[s.CurX][s.CurY] = s.OkiKomaList[slot];
  for (Long i = slot; i <= s.OkiKomaLast - 1; ++i) s.OkiKomaList[i] = s.OkiKomaList[i + 1];
  s.OkiKomaList[s.OkiKomaLast] = 0;
  --s.OkiKomaLast;
  return s.OkiKomaLast == 0;
}

// A marker follows its piece: it moves with a mover that arrives, stays on a
// defender that holds and goes off with a piece that is lost.
void UpdateMarkers(GameState& s) {
  const Long arrived = s.Ban[s.LastX][s.LastY];
  for (int k = 1; k <= 3; ++k) {
    if (!s.MarkOn[k]) continue;
    if (s.MarkX[k] == s.LastX && s.MarkY[k] == s.LastY)
      s.MarkOn[k] = Flag(arrived != s.MovedKoma && arrived != 0);
    if (s.MarkX[k] == s.SrcX && s.MarkY[k] == s.SrcY) {
      s.MarkOn[k] = Flag(arrived == s.MovedKoma);
      if (s.MarkOn[k]) {
        s.MarkX[k] = s.LastX;
        s.MarkY[k] = s.LastY;
      }
    }
  }
}

// A note moves with a mover that arrives, stays on a defender that holds and
// goes with a piece that is lost. Only computer pieces carry notes.
void UpdateNotes(GameState& s, Integer moverNote) {
  const Long arrived = s.Ban[s.LastX][s.LastY];
  if (arrived == 0) s.Notes[s.LastX][s.LastY] = 0;
  else if (arrived == s.MovedKoma) s.Notes[s.LastX][s.LastY] = moverNote;
}

}  // namespace

MoveReport ExecuteMove(GameState& s, Platform& p) {
  MoveInProgressGuard guard(s);
  const MoveKeepsBoardSound boardCheck(s);  // debug builds only

  if (!InBan(s.CurX, s.CurY) || s.MoveMap[s.CurX][s.CurY] <= 0) {
    // The selection stays; the computer's attempt is refused silently.
    if (s.PlayerTurn)
      p.TellRefusal(s.PlaceMode ? VELMORA_TEXT("CoreText", "配置できません")
                                : VELMORA_TEXT("CoreText", "移動できません"),
                    RefusalText(WhyRefused(s, s.CurX, s.CurY)));
    return {MoveResult::Refused, {}, {}};
  }

  if (s.SrcX == 0) {
    // The redraw timer shows a placement; the turn stays where it is.
    const bool last = PlaceFromStock(s);
    s.Selected = False;
    return {last ? MoveResult::PlacementFinished : MoveResult::Placed, {}, {}};
  }

  if (!s.PlaceMode) ++(s.PlayerTurn ? s.PlayerMoves : s.ComMoves);
  s.LastX = s.CurX;
  s.LastY = s.CurY;
  s.MovedKoma = static_cast<Integer>(s.Ban[s.SrcX][s.SrcY]);
  // A move onto a piece is a battle (in a game never onto one's own).
  const bool battle = s.Ban[s.LastX][s.LastY] != 0;
  const SeenMoves seen = SeeMove(s, s.SrcX, s.SrcY, s.LastX, s.LastY);
  const Integer moverNote = std::exchange(s.Notes[s.SrcX][s.SrcY], 0);
  s.Ban[s.LastX][s.LastY] = ResolveBattle(s, p, s.LastX, s.LastY, s.SrcX, s.SrcY);
  LearnFromMove(s, seen, s.BattleCode);

  UpdateMarkers(s);
  UpdateNotes(s, moverNote);
  std::optional<EndRule> end;
  if (!s.PlaceMode) end = TestEndOfGame(s);
  if (end) EndGame(s, *end);
  // The final position is on screen before any end-of-game box.
  p.WriteBan(s);
  if (!s.PlaceMode && !end) {
    // The draw offer asks over the position as it stands; an accepted
    // draw shows that position as the ended game's.
    end = CountQuietMove(s, p, battle);
    if (end) {
      EndGame(s, *end);
      p.WriteBan(s);
    }
  }

  if (end) {
    // The box is shown while the move is still at work, over the final
    // position; the reset that follows is the caller's.
    const EndRuleRow& row = EndRuleOf(*end);
    p.MsgBox(row.text, Buttons::OK, row.title);
    return {MoveResult::GameOver, row.text, row.title};
  }

  s.PlayerTurn = s.PlaceMode | static_cast<Integer>(~s.PlayerTurn);
  s.ComTurn = static_cast<Integer>(~s.PlayerTurn);
  s.Selected = False;
  return {MoveResult::Moved, {}, {}};
}

}  // namespace velmora
