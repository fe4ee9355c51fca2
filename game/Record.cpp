/*
 * Keeps the record of a game inside GameState while it is played. BeforeMove captures a move while
 * the board is still unchanged, beginning a new record where needed; once the move has been tried,
 * AfterMove appends it with its outcome or hands its notes back. Two fields link one call to the
 * next: boardNow shows whether the board is still this game's, notesSeen which notes are new.
 * RecordEnd closes the record, and from then on no notes are taken down.
 */
#include "game/Record.h"

#include "game/DataPaths.h"
#include "game/EndRules.h"
#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

std::optional<AttackEnd> PlayersBattleOf(const RecordedMove& move) {
  if (move.target == 0) return std::nullopt;
  const BattleResult r = ResultOfCode(move.battle);
  if (r == BattleResult::Advance) return std::nullopt;
  return move.com ? DefenceEndOf(r) : AttackEndOf(r);
}
namespace {

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool InGame(const GameState& s) { return !s.PlaceMode && !s.GameOver; }

}  // namespace

std::uint32_t DataDigest(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t hash = 2166136261u;
  for (const std::uint8_t b : bytes) {
    hash ^= b;
    hash *= 16777619u;
  }
  return hash;
}

void BeginRecord(GameState& s, Platform& p) {
  GameRecord& r = s.Record;
  // The serial is saved first, since the reset below sets every field back to its default.
  const Long serial = r.serial + 1;
  r = GameRecord{};
  r.serial = serial;
  r.begun = true;
  // The file the tables were read from, the language's shipped one included.
  const std::string file = FileToOpen(p, s.DataPath);
  r.dataName = BaseName(file);
  std::vector<std::uint8_t> bytes;
  FileError error;
  // On a failed read dataDigest keeps 0, which differs from an empty file's digest, 2166136261.
  if (p.ReadBinaryFile(file, bytes, error)) r.dataDigest = DataDigest(bytes);
  r.names = s.KomaName;
  r.range = s.KomaMove;
  r.count = s.KomaCount;
  r.kekka = s.Kekka;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) r.start[x][y] = s.Ban[x][y];
  r.playerFirst = s.PlayerTurn != 0;
  r.battleBox = s.BattleBox;
  r.logColumn = s.LogColumn;
  r.resultTable = s.ResultTableOn;
  r.islandIgnored = s.IslandIgnored;
  r.fleetWhole = s.Deduce.fleetWhole;
  r.startLog = s.LogText;
  // BeforeMove compares the board with this, so the game's first move does not begin a second
  // record.
  r.boardNow = r.start;
  r.notesSeen = s.Notes;
}

std::string TablesDiffer(const GameRecord& r, const GameState& s) {
  // A record keeps the ranges and counts of the pieces' types alone.
  const auto sameForTypes = [](const auto& a, const auto& b) {
    for (std::size_t t = 1; t <= kLastType; ++t)
      if (a[t] != b[t]) return false;
    return true;
  };
  struct Table {
    bool same;
    const char* why;
  };
  const Table tables[] = {
      {sameForTypes(r.count, s.KomaCount), kFleetDiffers},
      {sameForTypes(r.range, s.KomaMove), kRangesDiffer},
      {r.kekka == s.Kekka, kResultsDiffer},
  };
  for (const Table& t : tables)
    if (!t.same) return t.why;
  return {};
}

void TakeTables(const GameRecord& r, GameState& s) {
  // The names are settled before the tables are copied: afterwards TablesDiffer would find them
  // equal and the record's names would never be taken.
  if (!TablesDiffer(r, s).empty()) s.KomaName = r.names;
  s.KomaMove = r.range;
  s.KomaCount = r.count;
  s.Kekka = r.kekka;
}

void TakeDownNotes(GameState& s) {
  GameRecord& r = s.Record;
  if (!r.begun || r.Ended()) return;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (s.Notes[x][y] != r.notesSeen[x][y]) r.lateNotes.push_back({x, y, s.Notes[x][y]});
  r.notesSeen = s.Notes;
}

MoveWitness BeforeMove(GameState& s, Platform& p) {
  MoveWitness w;
  if (!InGame(s) || s.SrcX == 0 || !InBan(s.CurX, s.CurY) || !InBan(s.SrcX, s.SrcY)) return w;
  // Whatever set the board anew since the record's last move (a loaded
  // position, a new start) makes this the first move of another game.
  GameRecord& r = s.Record;
  // Only cells 1..11 are copied and the border stays 0, as in boardNow, so border codes in Ban
  // cannot make the two differ.
  BoardArray sea{};
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) sea[x][y] = s.Ban[x][y];
  if (!r.begun || r.Ended() || sea != r.boardNow) BeginRecord(s, p);
  // Runs after BeginRecord, which sets notesSeen to the current notes, so notes made before a new
  // game do not count as changes in it.
  TakeDownNotes(s);
  w.inGame = true;
  RecordedMove& m = w.move;
  m.com = s.ComTurn != 0;
  m.sx = s.SrcX;
  m.sy = s.SrcY;
  m.dx = s.CurX;
  m.dy = s.CurY;
  m.mover = s.Ban[s.SrcX][s.SrcY];
  m.target = s.Ban[s.CurX][s.CurY];
  m.phase = m.com ? s.ThinkStep : -1;
  m.notes = std::move(r.lateNotes);
  r.lateNotes.clear();
  return w;
}

void AfterMove(GameState& s, const MoveWitness& w, bool executed) {
  if (!w.inGame) return;
  GameRecord& r = s.Record;
  if (!executed) {
    // A refused move leaves the notes it took to be set after the last one.
    r.lateNotes = w.move.notes;
    return;
  }
  RecordedMove m = w.move;
  m.battle = s.BattleCode;
  m.result = s.Ban[m.dx][m.dy];
  r.moves.push_back(std::move(m));
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) r.boardNow[x][y] = s.Ban[x][y];
  // Notes that changed during the move itself are absorbed here, so TakeDownNotes later finds only
  // what changed after it.
  r.notesSeen = s.Notes;
}

void RecordEnd(GameState& s) {
  GameRecord& r = s.Record;
  if (!r.begun || r.Ended() || s.EndedBy == EndRule::None) return;
  // This comes before r.end is set, because TakeDownNotes returns at once for an ended record.
  TakeDownNotes(s);
  const EndRuleRow& row = EndRuleOf(s.EndedBy);
  r.end = row.rule;
  r.endText = row.text;
  r.endTitle = row.title;
  r.level = s.Level;
}

}  // namespace velmora
