// Phases 2, 3 and 4: the captures of the table worth playing, from the safest
// kind to the most urgent. Candidates are tried in table order and the first
// that passes is played.
#include "computer/ThinkPhases.h"

#include "game/MoveGen.h"

namespace velmora {

namespace {

bool PlayCapture(GameState& s, Platform& p, Trials& t, const CaptureRec& e, Long tx, Long ty) {
  s.CurX = e.KomaX;
  s.CurY = e.KomaY;
  s.Selected = False;
  t.Select(s, p, True);
  PlayTo(s, p, tx, ty);
  return true;
}

// Phases 2 and 3: the capturer is copied onto the target (it stays on its own
// cell as well) and the player's answers are counted; none means play it.
template <typename CountFn>
bool UnansweredCapture(GameState& s, Platform& p, Trials& t, Integer& counter, CountFn count) {
  for (std::size_t i = 1; i <= 30; ++i) {
    const CaptureRec& e = s.CaptureList[i];
    if (e.KomaX == 0) continue;
    for (std::size_t k = 1; k <= 30; ++k) {
      if (e.AtkX[k] == 0) continue;
      const Long tx = e.AtkX[k], ty = e.AtkY[k];
      counter = 0;
      const Long kept = s.Ban[tx][ty];
      s.Ban[tx][ty] = s.Ban[e.KomaX][e.KomaY];
      counter = count(tx, ty, kept);
      s.Ban[tx][ty] = kept;
      if (counter == 0) return PlayCapture(s, p, t, e, tx, ty);
    }
  }
  return false;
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
  for (std::size_t i = 1; i <= 30; ++i) {
    const CaptureRec& e = s.CaptureList[i];
    if (e.KomaX == 0) continue;
    for (std::size_t k = 1; k <= 30; ++k) {
      if (e.AtkX[k] == 0) continue;
      if (s.Ban[e.AtkX[k]][e.AtkY[k]] == 14) return PlayCapture(s, p, t, e, e.AtkX[k], e.AtkY[k]);
    }
  }
  return false;
}

}  // namespace velmora
