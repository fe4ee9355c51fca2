#include "game/RecordFile.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "game/GameSummary.h"
#include "game/RecordLines.h"
#include "game/ResumeState.h"
#include "game/ThinkSteps.h"

namespace velmora {
namespace {

using record::Escape;
using record::IsPieceCode;
using record::Reader;
using record::ReadResumeState;
using record::Writer;
using record::WriteResumeState;

// The last way to end that a record of version 1 can name.
constexpr EndRule kLastEndOfVersion1 = EndRule::StallDraw;

// The data file holds each range and count in one digit.
constexpr Long kDigitHi = 9;

void WriteNotes(Writer& o, const std::vector<NoteChange>& notes) {
  for (const NoteChange& n : notes) {
    o << "note " << n.x << " " << n.y << " " << static_cast<Long>(n.type);
    o.End();
  }
}

void WriteRecordLines(Writer& o, const GameRecord& r) {
  char digest[16];
  std::snprintf(digest, sizeof digest, "%08x", static_cast<unsigned>(r.dataDigest));
  o << kRecordMagic << " " << static_cast<Long>(kRecordVersion);
  o.End();
  o << "data " << digest << " " << Escape(r.dataName);
  o.End();
  for (Long t = 1; t <= kLastType; ++t) {
    o << "type " << t << " " << r.range[t] << " " << r.count[t] << " " << Escape(r.names[t]);
    o.End();
  }
  for (Long a = 0; a < 16; ++a) {
    o << "kekka " << a;
    for (Long d = 0; d < 16; ++d) o << " " << static_cast<Long>(r.kekka[a][d]);
    o.End();
  }
  o << "first " << (r.playerFirst ? "player" : "computer");
  o.End();
  o << "options " << Long{r.battleBox} << " " << Long{r.logColumn} << " " << Long{r.resultTable}
    << " " << Long{r.islandIgnored};
  o.End();
  o << "fleet " << (r.fleetWhole ? "whole" : "part");
  o.End();
  o << "startlog " << Escape(r.startLog);
  o.End();
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (r.start[x][y] != 0) {
        o << "piece " << x << " " << y << " " << r.start[x][y];
        o.End();
      }
  for (const RecordedMove& m : r.moves) {
    WriteNotes(o, m.notes);
    o << "move " << (m.com ? "computer" : "player") << " " << m.sx << " " << m.sy << " " << m.dx
      << " " << m.dy << " " << m.mover << " " << m.target << " " << static_cast<Long>(m.battle)
      << " " << m.result << " ";
    if (m.com) o << m.phase;
    else o << "-";
    o.End();
  }
  WriteNotes(o, r.lateNotes);
  o << "takebacks " << static_cast<Long>(r.takeBacks);
  o.End();
  if (r.Ended()) {
    o << "end " << static_cast<Long>(r.end) << " " << Escape(r.endTitle) << " "
      << Escape(r.endText);
    o.End();
  }
}

bool ReadNotes(Reader& in, std::vector<NoteChange>& notes) {
  while (in.Peek("note")) {
    const std::string what = "\"note 列 行 種類\"";
    Long x = 0, y = 0, t = 0;
    if (!in.Take("note", 3, what) || !in.Number(0, 1, kBoardSize, x, what) ||
        !in.Number(1, 1, kBoardSize, y, what) || !in.Number(2, 0, kLastType, t, what))
      return false;
    notes.push_back({x, y, static_cast<Integer>(t)});
  }
  return true;
}

bool ReadMove(Reader& in, RecordedMove& m) {
  const std::string what =
      "\"move player|computer 元列 元行 先列 先行 元コード 先コード 戦闘 結果 段階\"";
  if (!in.Take("move", 10, what)) return false;
  const std::string_view side = in.Token(0);
  if (side != "player" && side != "computer") return in.FailLast(what);
  m.com = side == "computer";
  Long battle = 0;
  if (!in.Number(1, 1, kBoardSize, m.sx, what) || !in.Number(2, 1, kBoardSize, m.sy, what) ||
      !in.Number(3, 1, kBoardSize, m.dx, what) || !in.Number(4, 1, kBoardSize, m.dy, what) ||
      !in.Number(5, 1, 31, m.mover, what) || !in.Number(6, 0, 31, m.target, what) ||
      !in.Number(7, 0, 9, battle, what) || !in.Number(8, 0, 31, m.result, what))
    return false;
  m.battle = static_cast<Integer>(battle);
  if (!IsPieceCode(m.mover) || (m.target != 0 && !IsPieceCode(m.target)) ||
      (m.result != 0 && !IsPieceCode(m.result)))
    return in.FailLast(what + "(こまのコード)");
  if (!m.com) {
    if (in.Token(9) != "-") return in.FailLast(what + "(自軍の手の段階は -)");
    m.phase = -1;
    return true;
  }
  const std::string_view phase = in.Token(9);
  if (phase.size() == 1 && IsComputerStep(phase[0] - '0')) {
    m.phase = phase[0] - '0';
    return true;
  }
  return in.FailLast(what + "(段階は 9 0 1 2 3 4 5 8 と 6 のどれか)");
}

// The piece just put on (x, y) of the start is within the fleet of its type.
bool FleetFits(const GameRecord& r, Long x, Long y) {
  const Long code = r.start[x][y];
  Long same = 0;
  for (const auto& column : r.start)
    for (const Long c : column) same += c == code ? 1 : 0;
  return same <= r.count[KomaType(code)];
}

bool ReadFlag(Reader& in, std::size_t i, bool& v, const std::string& what) {
  Long n = 0;
  if (!in.Number(i, 0, 1, n, what)) return false;
  v = n != 0;
  return true;
}

// The version line: a version this game reads, or the reason it cannot.
bool ReadVersion(Reader& in, int& version, std::string& why) {
  const std::string what = std::string("\"") + kRecordMagic + " " + std::to_string(kRecordVersion) +
                           "\" (Velmoraのゲーム記録)";
  if (!in.Take(kRecordMagic, 1, what)) return false;
  const std::string_view token = in.Token(0);
  const bool digits = !token.empty() && token.size() <= 9 &&
                      token.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digits) return in.FailLast(what);
  Long v = 0;
  if (in.Number(0, 1, kRecordVersion, v, what)) {
    version = static_cast<int>(v);
    return true;
  }
  why = "この記録は版 " + std::string(token) + " です。このプログラムが読める記録は版 1 から版 " +
        std::to_string(kRecordVersion) + " までです。";
  return false;
}

bool ReadRecordLines(Reader& in, int version, GameRecord& r) {
  r.begun = true;
  {
    const std::string what = "\"data 要約(16進8桁) ファイル名\"";
    if (!in.Take("data", 2, what)) return false;
    const std::string_view hex = in.Token(0);
    unsigned v = 0;
    const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (hex.size() != 8 || ec != std::errc() || ptr != hex.data() + hex.size())
      return in.FailLast(what);
    r.dataDigest = v;
    if (!in.Text(1, r.dataName, what)) return false;
  }
  for (Long t = 1; t <= kLastType; ++t) {
    const std::string what = "\"type " + std::to_string(t) + " 移動力(0～9) 数(0～9) 名前\"";
    Long n = 0;
    if (!in.Take("type", 4, what) || !in.Number(0, t, t, n, what) ||
        !in.Number(1, 0, kDigitHi, r.range[t], what) ||
        !in.Number(2, 0, kDigitHi, r.count[t], what) || !in.Text(3, r.names[t], what))
      return false;
  }
  Long fleet = 0;
  for (Long t = 1; t <= kLastType; ++t) fleet += r.count[t];
  if (fleet > kMaxFleet) return in.FailLast("\"type\" の数の合計が30まで");
  for (Long a = 0; a < 16; ++a) {
    const std::string what = "\"kekka " + std::to_string(a) + "\" と16の結果コード(0～9)";
    Long n = 0;
    if (!in.Take("kekka", 17, what) || !in.Number(0, a, a, n, what)) return false;
    for (Long d = 0; d < 16; ++d) {
      if (!in.Number(static_cast<std::size_t>(d + 1), 0, 9, n, what)) return false;
      r.kekka[a][d] = static_cast<Integer>(n);
    }
  }
  {
    const std::string what = "\"first player\" か \"first computer\"";
    if (!in.Take("first", 1, what)) return false;
    if (in.Token(0) != "player" && in.Token(0) != "computer") return in.FailLast(what);
    r.playerFirst = in.Token(0) == "player";
  }
  {
    const std::string what = "\"options 戦闘ボックス ログ列 結果表 島を無視\" (各 0 か 1)";
    if (!in.Take("options", 4, what) || !ReadFlag(in, 0, r.battleBox, what) ||
        !ReadFlag(in, 1, r.logColumn, what) || !ReadFlag(in, 2, r.resultTable, what) ||
        !ReadFlag(in, 3, r.islandIgnored, what))
      return false;
  }
  {
    const std::string what = "\"fleet whole\" か \"fleet part\"";
    if (!in.Take("fleet", 1, what)) return false;
    if (in.Token(0) != "whole" && in.Token(0) != "part") return in.FailLast(what);
    r.fleetWhole = in.Token(0) == "whole";
  }
  if (!in.Take("startlog", 1, "\"startlog 開始時のログ\"") ||
      !in.Text(0, r.startLog, "\"startlog 開始時のログ\""))
    return false;
  while (in.Peek("piece")) {
    const std::string what = "\"piece 列 行 コード\" (空いたマスに1つ)";
    Long x = 0, y = 0, c = 0;
    if (!in.Take("piece", 3, what) || !in.Number(0, 1, kBoardSize, x, what) ||
        !in.Number(1, 1, kBoardSize, y, what) || !in.Number(2, 1, 31, c, what))
      return false;
    if (!IsPieceCode(c) || r.start[x][y] != 0) return in.FailLast(what);
    r.start[x][y] = c;
    if (!FleetFits(r, x, y)) return in.FailLast(what + "(各種類は艦隊の数まで)");
  }
  for (;;) {
    std::vector<NoteChange> notes;
    if (!ReadNotes(in, notes)) return false;
    if (!in.Peek("move")) {
      r.lateNotes = std::move(notes);
      break;
    }
    RecordedMove m;
    if (!ReadMove(in, m)) return false;
    m.notes = std::move(notes);
    r.moves.push_back(std::move(m));
  }
  {
    const std::string what = "\"move\"、\"note\" か \"takebacks 回数\"";
    Long n = 0;
    if (!in.Take("takebacks", 1, what) || !in.Number(0, 0, 1000000, n, what)) return false;
    r.takeBacks = static_cast<int>(n);
  }
  if (in.Peek("end")) {
    const Long last = version == 1 ? static_cast<Long>(kLastEndOfVersion1) : kEndRuleCount - 1;
    const std::string what = "\"end 終わり方(1～" + std::to_string(last) + ") 題 文\"";
    Long rule = 0;
    if (!in.Take("end", 3, what) || !in.Number(0, 1, last, rule, what) ||
        !in.Text(1, r.endTitle, what) || !in.Text(2, r.endText, what))
      return false;
    r.end = static_cast<EndRule>(rule);
  }
  return true;
}

}  // namespace

bool GameInProgress(const GameState& s) {
  return s.Record.begun && !s.Record.Ended() && !s.PlaceMode && !s.GameOver;
}

std::string WriteSavedGame(const GameState& s, const std::string& draws) {
  GameState copy = s;
  CatchUpDeductions(copy);
  TakeDownNotes(copy);
  Writer o;
  WriteRecordLines(o, copy.Record);
  if (GameInProgress(copy)) WriteResumeState(o, copy, draws);
  o << "fin";
  o.End();
  return o.Take();
}

bool ReadSavedGame(std::string_view text, SavedGame& out, std::string& why) {
  out = SavedGame{};
  if (text.size() > kMaxRecordBytes) {
    why = "記録が大きすぎます";
    return false;
  }
  Reader in(text);
  SavedGame read;
  int version = 0;
  std::string versionWhy;
  bool ok = ReadVersion(in, version, versionWhy) && ReadRecordLines(in, version, read.record);
  if (!versionWhy.empty()) {
    why = versionWhy;
    return false;
  }
  if (ok && in.Peek("resume")) {
    if (read.record.Ended()) ok = in.Fail("\"fin\"(終わったゲームに続きはありません)");
    else
      ok = in.Take("resume", 0, "\"resume\"") &&
           ReadResumeState(in, version, read.record, read.state, read.draws);
    read.resumable = ok;
  }
  if (ok) ok = in.Take("fin", 0, read.resumable ? "\"fin\"" : "\"resume\" か \"fin\"");
  if (ok && !in.AtEnd()) ok = in.Fail("記録の終わり(\"fin\" の後には何もありません)");
  if (!ok) {
    why = in.why;
    return false;
  }
  out = std::move(read);
  return true;
}

void ResumeGame(const SavedGame& saved, GameState& s) {
  record::CopyResumeState(saved.state, s);
  s.DeductionsPending.clear();  // the saved deductions are the game's
  const GameRecord& r = saved.record;
  s.KomaName = r.names;
  s.KomaMove = r.range;
  s.KomaCount = r.count;
  s.Kekka = r.kekka;
  s.GameOver = false;
  s.MoveInProgress = 0;
  s.EndedBy = EndRule::None;
  s.Record = r;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) s.Record.boardNow[x][y] = s.Ban[x][y];
  s.Record.notesSeen = s.Notes;
}

}  // namespace velmora
