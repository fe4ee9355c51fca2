#include "tools/match/Mirror.h"

#include "computer/Think.h"
#include "game/BoardMirror.h"
#include "game/HeadlessPlatform.h"
#include "game/StallDraw.h"

namespace velmora::match {

namespace {

// Takes down the mirror's move as ExecuteMove draws it, before the end test
// can reset the board, and declines a draw offer: the real game asks its
// own question.
class MirrorPlatform : public HeadlessPlatform {
 public:
  std::optional<Step> move;
  Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title) override {
    if (text == kMsgStallOffer) return Answer::No;
    return HeadlessPlatform::MsgBox(text, buttons, title);
  }
  void WriteBan(const GameState& s) override {
    if (!move && !s.PlaceMode) move = Step{s.SrcX, s.SrcY, s.LastX, s.LastY};
  }
};

}  // namespace

GameState Mirrored(const GameState& s) {
  GameState m = s;
  m.Ban = MirroredBoard(s.Ban);
  m.PlaceMode = False;
  m.PlayerTurn = False;
  m.ComTurn = True;
  m.Selected = False;
  m.MarkOn = {};
  m.BattleBox = false;
  m.LogText.clear();
  m.MoveInProgress = 0;
  // The yardstick is the step machine, never the level the computer plays.
  m.Level = m.LevelChosen = ComputerLevel::Standard;
  // Every turn of the step machine after its first begins by clearing its
  // capture table, and the mirror's table would describe another board.
  RestartComputerTurn(m);
  m.ThinkTimerOn = true;
  return m;
}

std::optional<Step> MirrorMove(const GameState& s, std::mt19937& draws, int maxTicks) {
  GameState m = Mirrored(s);
  MirrorPlatform p;
  p.SetDraws(draws);
  for (int tick = 0; tick < maxTicks && m.ThinkTimerOn && !p.move; ++tick) tmrThink_Timer(m, p);
  draws = p.Draws();
  if (!p.move) return std::nullopt;
  const Step& b = *p.move;
  return Step{b.sx, MirrorRow(b.sy), b.dx, MirrorRow(b.dy)};
}

}  // namespace velmora::match
