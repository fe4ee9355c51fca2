#include "setup/GameFlow.h"

#include <optional>

#include "game/Deduction.h"
#include "game/EndOfGame.h"
#include "game/EndRules.h"
#include "game/GameState.h"
#include "game/MoveGen.h"
#include "game/Record.h"
#include "setup/BeginGame.h"
#include "setup/Placement.h"

namespace velmora {
namespace {

// The computer's fleet is the whole fleet, up to its first empty entry.
int FleetSize(const GameState& s) {
  int n = 0;
  while (n <= kStockLastSlot && s.OkiKomaInit[n] != 0) ++n;
  return n;
}

bool ComFleetFits(const GameState& s) {
  int free = 0, onBoard = 0;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (IsComSetUpCell(x, y) && s.Ban[x][y] == 0) ++free;
      if (IsComKoma(s, x, y)) ++onBoard;
    }
  const int fleet = FleetSize(s);
  return fleet <= free && onBoard + fleet <= kMaxFleet;
}

bool PlayerPieceOnBoard(const GameState& s) {
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (IsPlayerKoma(s, x, y)) return true;
  return false;
}

void StartGame(GameState& s, Platform& p, int index) {
  // A game without a piece of the player's could only be resigned.
  if (!PlayerPieceOnBoard(s)) {
    p.MsgBox(kMsgPlaceFirst);
    return;
  }
  if (!ComFleetFits(s)) {
    p.MsgBox(kMsgCannotStart);
    return;
  }
  BeginGame(s, p, {.from = BeginFrom::Menu, .playerFirst = index == kMenuConnFirst});
}

void Resign(GameState& s, Platform& p) {
  if (p.MsgBox(kMsgResign, Buttons::YesNo) != Answer::Yes) return;
  // Resigning while pieces are being placed only starts placing afresh; a
  // game resigned has ended as one ended by its rules, on the position it
  // was resigned in.
  if (!s.PlaceMode) {
    EndGame(s, EndRule::Resigned);
    RecordEnd(s);
  }
  ResetGame(s, p);
}

// Switching a marker on pins it to the destination of the latest move;
// from then on ExecuteMove carries it along with that piece.
void SwitchMarker(GameState& s, int index) {
  const int k = index - 2;
  s.MarkOn[k] = Flag(!s.MarkOn[k]);
  s.MarkX[k] = s.LastX;
  s.MarkY[k] = s.LastY;
}

}  // namespace

bool EndIfSideToMoveCannotMove(GameState& s, Platform& p) {
  // Its fleet walled in (by its own mines, the edge, the island), or none
  // that moves: without this the turn would never end.
  const std::optional<EndRule> end = TestStartOfGame(s);
  if (!end) return false;
  EndGame(s, *end);
  p.WriteBan(s);
  p.MsgBox(EndRuleOf(*end).text, Buttons::OK, EndRuleOf(*end).title);
  RecordEnd(s);
  ResetGame(s, p);
  return true;
}

MoveReport PlayMove(GameState& s, Platform& p) {
  const MoveWitness witness = BeforeMove(s, p);
  MoveReport r = ExecuteMove(s, p);
  AfterMove(s, witness, r.what == MoveResult::Moved || r.what == MoveResult::GameOver);
  if (r.what == MoveResult::PlacementFinished) EndPlacement(s, p);
  if (r.what == MoveResult::GameOver) {
    RecordEnd(s);
    ResetGame(s, p);
  }
  return r;
}

void tmrMain_Timer(GameState& s, Platform& p) {
  // A tick that arrives while a move (or one of its boxes) is at work must
  // neither redraw a half-done move nor let the computer start another.
  if (s.MoveInProgress != 0) return;
  if (!s.ComTurn) p.WriteBan(s);
  s.ThinkTimerOn = s.ComTurn != 0;
}

void BanFR_MouseMove(GameState& s, Platform&, int, int, int x, int y) {
  // During the computer's turn the cursor is the computer's.
  if (!s.PlayerTurn) return;
  s.CurX = x / kCell + 1;
  s.CurY = y / kCell + 1;
}

void BanFR_MouseDown(GameState& s, Platform& p, int button, int, int x, int y) {
  if (s.PlayerTurn) {
    s.CurX = x / kCell + 1;
    s.CurY = y / kCell + 1;
    if (button == kLeftButton) {
      if (s.Selected) {
        PlayMove(s, p);
        p.WriteWL(s, 0);
      } else {
        SelectKoma(s, p, False);
        p.WriteWL(s, s.Ban[s.CurX][s.CurY]);
      }
    } else if (button == kRightButton) {
      s.Selected = False;
      p.WriteWL(s, 0);
    }
  }
  p.WriteBan(s);
}

void MenuConn_Click(GameState& s, Platform& p, int index) {
  switch (index) {
    case kMenuConnFirst:
    case kMenuConnSecond: StartGame(s, p, index); break;
    case kMenuConnMark1:
    case kMenuConnMark2:
    case kMenuConnMark3: SwitchMarker(s, index); break;
    case kMenuConnResign: Resign(s, p); break;
    case kMenuConnQuit: p.CloseMainWindow(); break;
    default: break;
  }
}

}  // namespace velmora
