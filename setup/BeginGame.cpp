#include "setup/BeginGame.h"

#include <cmath>

#include "game/Deduction.h"
#include "game/EndOfGame.h"
#include "game/GameSummary.h"
#include "game/Record.h"
#include "game/RecordFile.h"
#include "setup/GameFlow.h"
#include "setup/Placement.h"

namespace velmora {
namespace {

// Int(r * n) + 1 for a fresh random value r in [0, 1).
Integer Draw(Platform& p, int n) {
  return static_cast<Integer>(static_cast<int>(std::floor(p.Rnd() * static_cast<float>(n))) + 1);
}

// Draws a free cell of rows 2..5 for each piece of the refilled stock and
// empties the stock. The start has made sure that every piece finds one.
void PlaceComFleet(GameState& s, Platform& p) {
  for (int i = 0; i <= s.OkiKomaLast && i <= kStockLastSlot; ++i) {
    if (s.OkiKomaList[i] == 0) break;
    do {
      s.RandX = Draw(p, kBoardSize);
      s.RandY = Draw(p, kSetUpRows);
    } while (!IsComSetUpCell(s.RandX, s.RandY + kComSetUpFirstRow - 1) ||
             s.Ban[s.RandX][s.RandY + kComSetUpFirstRow - 1] != 0);
    s.Ban[s.RandX][s.RandY + kComSetUpFirstRow - 1] = ComCode(s.OkiKomaList[i]);
    s.OkiKomaList[i] = 0;
  }
}

void FromMenu(GameState& s, Platform& p, const GameBeginning& how) {
  s.PlayerTurn = Flag(how.playerFirst);
  RefillStock(s);
  PlaceComFleet(s, p);
  // The enemy fleet is the whole stock, as the data file counts it.
  StartDeduction(s, true);
}

void FromPosition(GameState& s, Platform& p, const GameBeginning&) {
  EndPlacement(s, p);
  // A file's enemy pieces are at most the fleet's counts, maybe fewer.
  StartDeduction(s, false);
}

void FromSaved(GameState& s, Platform&, const GameBeginning& how) {
  // The resumed game is a record of its own, to be kept when it ends.
  const Long serial = s.Record.serial;
  ResumeGame(*how.saved, s);
  s.Record.serial = serial + 1;
}

void FromRecord(GameState& s, Platform&, const GameBeginning& how) {
  const GameRecord& r = *how.record;
  s.Record = GameRecord{};
  TakeTables(r, s);
  s.Ban = {};
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) s.Ban[x][y] = r.start[x][y];
  s.MoveMap = {};
  s.PlayerTurn = Flag(r.playerFirst);
  s.GameOver = false;
  s.EndedBy = EndRule::None;
  s.MoveInProgress = 0;
  s.MarkOn = {};
  s.SrcX = s.SrcY = s.LastX = s.LastY = 0;
  s.BattleBox = r.battleBox;
  s.LogColumn = r.logColumn;
  s.ResultTableOn = r.resultTable;
  s.IslandIgnored = r.islandIgnored;
  s.LogText = r.startLog;
  s.Notes = {};
  s.OkiKomaList = {};
  s.OkiKomaLast = 0;
  StartDeduction(s, r.fleetWhole);
}

struct BeginRow {
  BeginFrom from;
  void (*setUp)(GameState&, Platform&, const GameBeginning&);  // the board and the side to move
  // The computer's turn starts afresh (the level chosen applies) and nothing
  // is in hand; a resumed game goes on at the step and selection it was saved in.
  bool freshTurn;
  bool newRecord;  // the record, the end rules and the summary begin here
  bool endTest;    // a side to move that cannot move ends the game at once
};

constexpr BeginRow kBegins[] = {
    {BeginFrom::Menu, FromMenu, true, true, true},
    {BeginFrom::Position, FromPosition, true, true, true},
    {BeginFrom::Resume, FromSaved, false, false, true},
    {BeginFrom::Replay, FromRecord, true, false, false},
};

const BeginRow& RowOf(BeginFrom from) {
  for (const BeginRow& row : kBegins)
    if (row.from == from) return row;
  return kBegins[0];
}

}  // namespace

bool BeginGame(GameState& s, Platform& p, const GameBeginning& how) {
  const BeginRow& row = RowOf(how.from);
  // Also when the computer was in the middle of its turn on the board before.
  if (row.freshTurn) RestartComputerTurn(s);
  row.setUp(s, p, how);
  s.ComTurn = static_cast<Integer>(~s.PlayerTurn);
  s.PlaceMode = False;
  if (row.freshTurn) s.Selected = False;
  OfferStart(s, p, false);
  if (row.newRecord) {
    BeginEndRecord(s);
    BeginGameSummary(s, s.PlayerTurn != 0);
    BeginRecord(s, p);
  }
  return !row.endTest || !EndIfSideToMoveCannotMove(s, p);
}

}  // namespace velmora
