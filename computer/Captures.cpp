// Phases 2, 3 and 4: the captures of the table worth playing, from the safest
// kind to the most urgent. Candidates are tried in table order and the first
// that passes is played.
#include "computer/ThinkPhases.h"
#include "game/MoveGen.h"

namespace velmora {

namespace {

// The table tells what phase 1 read. Should the board have been replaced
// since, a listed capture is played only as the board now stands: its piece
// still on its cell, its target still the player's, and within that piece's
// reach. On the board the table was built from every entry passes.
bool PieceStillStands(const GameState& s, const CaptureRec& e) {
  return InBan(e.KomaX, e.KomaY) && IsComKoma(s, e.KomaX, e.KomaY) &&
         s.Ban[e.KomaX][e.KomaY] == e.Koma;
}

// The reach is known only once the piece is selected for the move; a target
// out of it drops the selection and leaves the next candidate to be tried.
bool PlayCapture(GameState& s, Platform& p, Trials& t, const CaptureRec& e, Long tx, Long ty) {
  s.CurX = e.KomaX;
  s.CurY = e.KomaY;
  s.Selected = False;
  t.Select(s, p, True);
  if (!s.Selected || s.MoveMap[tx][ty] == 0) {
    s.Selected = False;
    return false;
  }
  PlayTo(s, p, tx, ty);
  return true;
}

// Offers every listed capture whose piece and target are still there to
// tryCapture, in table order, until one is played.
template <typename TryFn>
bool EachStandingCapture(GameState& s, TryFn tryCapture) {
  for (std::size_t i = 1; i <= kMaxFleet; ++i) {
    const CaptureRec& e = s.CaptureList[i];
    if (e.KomaX == 0 || !PieceStillStands(s, e)) continue;
    for (std::size_t k = 1; k <= kMaxFleet; ++k) {
      const Long tx = e.AtkX[k], ty = e.AtkY[k];
      if (tx == 0 || !InBan(tx, ty) || !IsPlayerKoma(s, tx, ty)) continue;
      if (tryCapture(e, tx, ty)) return true;
    }
  }
  return false;
}

// Phases 2 and 3: the capturer is copied onto the target (it stays on its own
// cell as well) and the player's answers are counted; none means play it.
template <typename CountFn>
bool UnansweredCapture(GameState& s, Platform& p, Trials& t, Integer& counter, CountFn count) {
  return EachStandingCapture(s, [&](const CaptureRec& e, Long tx, Long ty) {
    counter = 0;
    const Long kept = s.Ban[tx][ty];
    s.Ban[tx][ty] = s.Ban[e.KomaX][e.KomaY];
    counter = count(tx, ty, kept);
    s.Ban[tx][ty] = kept;
    return counter == 0 && PlayCapture(s, p, t, e, tx, ty);
  });
}

}  // namespace

bool SafeCaptures(GameState& s, Platform& p, Trials& t) {
  return UnansweredCapture(s, p, t, s.RandX, [&](Long tx, Long ty, Long kept) {
    return t.AnswerCount(s, p, tx, ty, kept);
  });
}

bool EvenCaptures(GameState& s, Platform& p, Trials& t) {
  return UnansweredCapture(s, p, t, s.RandY, [&](Long tx, Long ty, Long kept) {
    return t.WinBackCount(s, p, tx, ty, kept);
  });
}

bool TransportCapture(GameState& s, Platform& p, Trials& t) {
  return EachStandingCapture(s, [&](const CaptureRec& e, Long tx, Long ty) {
    return s.Ban[tx][ty] == kTransport && PlayCapture(s, p, t, e, tx, ty);
  });
}

}  // namespace velmora
