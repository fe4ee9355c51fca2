/*
 * Turns a game into lines of text and back. A table entry for a kind of line holds its fields as
 * one generic function over a visitor, so writing, reading and naming that line all go through the
 * same list. WriteSavedGame prints the lines in a fixed order, and ReadSavedGame takes them in
 * that order through one Reader, stopping at the first that does not fit. A game still in play
 * also carries its resume state before the closing `fin`, and ResumeGame moves what was read into
 * a live state.
 */
#include "game/RecordFile.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "game/BattleResult.h"
#include "game/GameSummary.h"
#include "game/RecordLines.h"
#include "game/RecordTexts.h"
#include "game/ResumeState.h"
#include "game/ThinkSteps.h"

namespace velmora {
namespace {

using record::IsPieceCode;
using record::Reader;
using record::ReadResumeState;
using record::Writer;
using record::WriteResumeState;

// The last way to end that a record of version 1 can name.
constexpr EndRule kLastEndOfVersion1 = EndRule::StallDraw;

// The data file holds each range and count in one digit.
constexpr Long kDigitHi = 9;

Long LastEndOf(int version) {
  // A higher rule number in a version 1 record is refused. Later versions share the bound from
  // kEndRuleCount, so a rule added there is accepted in version 2 and 3 records alike.
  return version == 1 ? static_cast<Long>(kLastEndOfVersion1) : kEndRuleCount - 1;
}

// A piece of the start as its line holds it.
struct StartPiece {
  Long x = 0, y = 0, code = 0;
};

// One kind of line of the record: its keyword, its form as a refusal names
// it ("%1" the row, or with `lastEnd` the last end the version knows), the
// rows it stands in (a line of each type, of each attacker, or one), and its
// fields, one function over the visitor that writes, reads or names them.
template <class Item>
struct Line {
  const char* keyword;
  const char* what;
  Long firstRow = 0, lastRow = 0;
  bool lastEnd = false;
  // All three point to instances of the same field list. Only `read` gets the item as non-const,
  // since only it fills the item in.
  void (*write)(record::FieldWriter&, const Item&, Long row) = nullptr;
  void (*read)(record::FieldReader&, Item&, Long row) = nullptr;
  void (*name)(record::FieldNames&, const Item&, Long row) = nullptr;
};

// `fields` must be a lambda without captures, as only such a lambda converts to a plain function
// pointer. Each cast picks the instance for one visitor, so the body has to compile for all three,
// with a const item as well as a mutable one.
template <class Item, class Fields>
constexpr Line<Item> MakeLine(const char* keyword, const char* what, Fields fields,
                              Long firstRow = 0, Long lastRow = 0, bool lastEnd = false) {
  return {keyword,
          what,
          firstRow,
          lastRow,
          lastEnd,
          static_cast<void (*)(record::FieldWriter&, const Item&, Long)>(fields),
          static_cast<void (*)(record::FieldReader&, Item&, Long)>(fields),
          static_cast<void (*)(record::FieldNames&, const Item&, Long)>(fields)};
}

// The lines of the record, in the order they stand.
const Line<GameRecord> kData =
    MakeLine<GameRecord>("data", VELMORA_TEXT("CoreText", "\"data 要約(16進8桁) ファイル名\""),
                         [](auto& v, auto& r, Long) {
                           v.Hex("DIGEST", r.dataDigest);
                           // Escaping keeps a name with spaces, or an empty one, to exactly one
                           // token, so the line holds two tokens whatever the name is.
                           v.Text("NAME", r.dataName);
                         });
const Line<GameRecord> kType = MakeLine<GameRecord>(
    "type", record::kTypeForm,
    [](auto& v, auto& r, Long t) {
      // On reading, Index accepts only this row's number, so the `type` lines can be neither
      // swapped nor skipped.
      v.Index("T", t);
      v.Number("RANGE", r.range[t], 0, kDigitHi);
      v.Number("COUNT", r.count[t], 0, kDigitHi);
      v.Text("NAME", r.names[t]);
    },
    1, kLastType);
const Line<GameRecord> kKekka = MakeLine<GameRecord>(
    "kekka", record::kKekkaForm,
    [](auto& v, auto& r, Long a) {
      v.Index("A", a);
      // Run takes one token for each element of the inner array, so the array's size fixes the
      // length of the line.
      v.Run("R", r.kekka[a], 0, kLastResultCode);
    },
    0, 15);
// A choice of forms, put together as the refusal's other choices are.
const std::string kFirstForms = Fill(record::kOneOfTwo, {"\"first player\"", "\"first computer\""});
// These strings have to stand above the lines that use them: the table keeps only their c_str()
// pointers, and the objects of one source file are built from top to bottom.
const std::string kFleetForms = Fill(record::kOneOfTwo, {"\"fleet whole\"", "\"fleet part\""});
const std::string kAfterMoveForms =
    Fill(record::kOneOfThree, {"\"move\"", "\"note\"", record::kTakeBacksForm});
const Line<GameRecord> kFirst = MakeLine<GameRecord>(
    "first", kFirstForms.c_str(),
    [](auto& v, auto& r, Long) { v.Word("SIDE", r.playerFirst, "player", "computer"); });
const Line<GameRecord> kOptions = MakeLine<GameRecord>(
    "options",
    VELMORA_TEXT("CoreText", "\"options 戦闘ボックス ログ列 結果表 島を無視\" (各 0 か 1)"),
    [](auto& v, auto& r, Long) {
      v.Number("B", r.battleBox, 0, 1);
      v.Number("L", r.logColumn, 0, 1);
      v.Number("T", r.resultTable, 0, 1);
      v.Number("I", r.islandIgnored, 0, 1);
    });
const Line<GameRecord> kFleet = MakeLine<GameRecord>(
    "fleet", kFleetForms.c_str(),
    [](auto& v, auto& r, Long) { v.Word("FLEET", r.fleetWhole, "whole", "part"); });
const Line<GameRecord> kStartLog =
    MakeLine<GameRecord>("startlog", VELMORA_TEXT("CoreText", "\"startlog 開始時のログ\""),
                         [](auto& v, auto& r, Long) { v.Text("TEXT", r.startLog); });
// The cell must be empty and the type within its fleet: the reader checks
// those against the pieces before it.
const Line<StartPiece> kPiece = MakeLine<StartPiece>(
    "piece", VELMORA_TEXT("CoreText", "\"piece 列 行 コード\" (空いたマスに1つ)"),
    [](auto& v, auto& p, Long) {
      v.Number("X", p.x, 1, kBoardSize);
      v.Number("Y", p.y, 1, kBoardSize);
      v.Number("CODE", p.code, 1, 31);
    });
const Line<NoteChange> kNote = MakeLine<NoteChange>(
    "note", VELMORA_TEXT("CoreText", "\"note 列 行 種類\""), [](auto& v, auto& n, Long) {
      v.Number("X", n.x, 1, kBoardSize);
      v.Number("Y", n.y, 1, kBoardSize);
      v.Number("TYPE", n.type, 0, kLastType);
    });
const Line<RecordedMove> kMove = MakeLine<RecordedMove>(
    "move",
    VELMORA_TEXT("CoreText",
                 "\"move player|computer 元列 元行 先列 先行 元コード 先コード 戦闘 結果 段階\""),
    [](auto& v, auto& m, Long) {
      // The side must come before PHASE, because Step below decides by the `com` just read what it
      // accepts.
      v.Word("SIDE", m.com, "computer", "player");
      v.Number("SX", m.sx, 1, kBoardSize);
      v.Number("SY", m.sy, 1, kBoardSize);
      v.Number("DX", m.dx, 1, kBoardSize);
      v.Number("DY", m.dy, 1, kBoardSize);
      v.Number("MOVER", m.mover, 1, 31);
      v.Number("TARGET", m.target, 0, 31);
      v.Number("BATTLE", m.battle, 0, kLastResultCode);
      v.Number("RESULT", m.result, 0, 31);
      // The bounds above only hold the codes within 0 to 31; this narrows them to real piece
      // codes. Target and result may also be 0, the mover may not. It stands after the three codes
      // because the reader judges what it has filled in so far.
      v.Check(IsPieceCode(m.mover) && (m.target == 0 || IsPieceCode(m.target)) &&
                  (m.result == 0 || IsPieceCode(m.result)),
              record::kPieceCodes);
      v.Step("PHASE", m.com, m.phase);
    });
// After a move, another move, a note or this line may follow, so a refusal here names all three
// forms.
const Line<GameRecord> kTakeBacks =
    MakeLine<GameRecord>("takebacks", kAfterMoveForms.c_str(),
                         [](auto& v, auto& r, Long) { v.Number("N", r.takeBacks, 0, 1000000); });
// Only for an ended game.
const Line<GameRecord> kEnd = MakeLine<GameRecord>(
    "end", record::kEndForm,
    [](auto& v, auto& r, Long) {
      // The bound comes from the visitor's version, so an old record is held to its own limit by
      // the same field list.
      v.Number("RULE", r.end, 1, LastEndOf(v.version));
      v.Text("TITLE", r.endTitle);
      v.Text("TEXT", r.endText);
    },
    0, 0, true);
// After the end, from version 3: the computer's level the game was played
// against. An ended game of before was the standard level's, as far as its
// record can tell.
constexpr int kFirstVersionWithLevel = 3;
const Line<GameRecord> kLevel = MakeLine<GameRecord>(
    "level", VELMORA_TEXT("CoreText", "\"level 強さ\" (0 標準、1 強い、2 公平)"),
    [](auto& v, auto& r, Long) { v.Number("L", r.level, 0, kLastLevel); });

// FieldWriter ignores bounds and checks, so the item must already keep them for the line to read
// back.
template <class Item>
void WriteLine(Writer& o, const Line<Item>& line, const Item& item, Long row = 0) {
  o << line.keyword;
  record::FieldWriter fields(o, kRecordVersion);
  line.write(fields, item, row);
  o.End();
}

template <class Item>
void WriteRows(Writer& o, const Line<Item>& line, const Item& item) {
  // A line with the default rows 0 to 0 goes round once, so single lines need no loop of their
  // own.
  for (Long row = line.firstRow; row <= line.lastRow; ++row) WriteLine(o, line, item, row);
}

// Fills in the form for a refusal: with row 3, `%1` becomes 3, while a `lastEnd` line gets the
// highest rule number the version knows. A form without `%1` comes back unchanged.
template <class Item>
std::string WhatOf(const Line<Item>& line, Long row, int version) {
  std::string what = line.what;
  const std::size_t at = what.find("%1");
  if (at != std::string::npos)
    what.replace(at, 2, std::to_string(line.lastEnd ? LastEndOf(version) : row));
  return what;
}

// Goes through the field list twice: FieldNames counts the tokens so that Take can refuse a line
// of the wrong length, then FieldReader converts them. A `note` line counts 3: X, Y and TYPE. On
// failure `item` may be partly filled, so it must not be used.
template <class Item>
bool ReadLine(Reader& in, int version, const Line<Item>& line, Item& item, Long row = 0) {
  const std::string what = WhatOf(line, row, version);
  record::FieldNames names(version);
  line.name(names, item, row);
  if (!in.Take(line.keyword, names.count, what)) return false;
  // FieldReader keeps a reference to `what`, which therefore has to outlive it. It fetches tokens
  // by position, relying on the count Take has just confirmed.
  record::FieldReader fields(in, what, version);
  line.read(fields, item, row);
  return fields.ok;
}

template <class Item>
bool ReadRows(Reader& in, int version, const Line<Item>& line, Item& item) {
  for (Long row = line.firstRow; row <= line.lastRow; ++row)
    if (!ReadLine(in, version, line, item, row)) return false;
  return true;
}

template <class Item>
std::string FormOf(const Line<Item>& line) {
  record::FieldNames names(kRecordVersion);
  // An empty item will do, as only the names are used, but the row must still be a valid index
  // because the field list evaluates expressions such as `r.range[t]`. For kNote the result is
  // "note X Y TYPE".
  line.name(names, Item{}, line.firstRow);
  return line.keyword + names.form;
}

// ReadRecordLines expects exactly this order of line kinds, so the two must change together.
void WriteRecordLines(Writer& o, const GameRecord& r) {
  o << kRecordMagic << " " << static_cast<Long>(kRecordVersion);
  o.End();
  for (const Line<GameRecord>* line :
       {&kData, &kType, &kKekka, &kFirst, &kOptions, &kFleet, &kStartLog})
    WriteRows(o, *line, r);
  // Only occupied cells get a line. They go out column by column, though the reader accepts them
  // in any order.
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (r.start[x][y] != 0) WriteLine(o, kPiece, StartPiece{x, y, r.start[x][y]});
  for (const RecordedMove& m : r.moves) {
    // Notes stand before the move they belong to; the reader gathers them first and attaches them
    // once it meets the move.
    for (const NoteChange& n : m.notes) WriteLine(o, kNote, n);
    WriteLine(o, kMove, m);
  }
  for (const NoteChange& n : r.lateNotes) WriteLine(o, kNote, n);
  WriteLine(o, kTakeBacks, r);
  // The absence of an `end` line is what tells the reader that the game had not ended.
  if (!r.Ended()) return;
  WriteLine(o, kEnd, r);
  WriteLine(o, kLevel, r);
}

// The version line: a version this game reads, or the reason it cannot.
bool ReadVersion(Reader& in, int& version, std::string& why) {
  const std::string what =
      Fill(record::kVersionForm, {kRecordMagic, std::to_string(kRecordVersion)});
  if (!in.Take(kRecordMagic, 1, what)) return false;
  const std::string_view token = in.Token(0);
  // Nine digits fit in 32 bits, so a token that passes here and still fails Number below is a
  // version out of range, not a malformed one.
  const bool digits = !token.empty() && token.size() <= 9 &&
                      token.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digits) return in.FailLast(what);
  Long v = 0;
  if (in.Number(0, 1, kRecordVersion, v, what)) {
    version = static_cast<int>(v);
    return true;
  }
  // A record of version 4, for example, ends up here. ReadSavedGame prefers this text to the
  // reader's own refusal, which Number has also set.
  why = Fill(record::kVersionText, {token, std::to_string(kRecordVersion)});
  return false;
}

// The piece just put on (x, y) of the start is within the fleet of its type.
bool FleetFits(const GameRecord& r, Long x, Long y) {
  // Counts equal codes over the whole board, the new piece included: with a count of 2 the second
  // piece fits and the third does not. Empty cells hold 0 and never match, as a piece's code is at
  // least 1.
  const Long code = r.start[x][y];
  Long same = 0;
  for (const auto& column : r.start)
    for (const Long c : column) same += c == code ? 1 : 0;
  return same <= r.count[KomaType(code)];
}

// Finding no note is a success with an empty list; false means that a note line was refused.
bool ReadNotes(Reader& in, int version, std::vector<NoteChange>& notes) {
  while (in.Peek(kNote.keyword)) {
    NoteChange n;
    if (!ReadLine(in, version, kNote, n)) return false;
    notes.push_back(n);
  }
  return true;
}

bool ReadRecordLines(Reader& in, int version, GameRecord& r) {
  r.begun = true;
  if (!ReadRows(in, version, kData, r) || !ReadRows(in, version, kType, r)) return false;
  // Each count is one digit, but their sum has its own limit. Testing it before another line is
  // taken lets FailLast point at the last `type` line.
  Long fleet = 0;
  for (Long t = 1; t <= kLastType; ++t) fleet += r.count[t];
  if (fleet > kMaxFleet)
    return in.FailLast(VELMORA_TEXT("CoreText", "\"type\" の数の合計が30まで"));
  for (const Line<GameRecord>* line : {&kKekka, &kFirst, &kOptions, &kFleet, &kStartLog})
    if (!ReadRows(in, version, *line, r)) return false;
  while (in.Peek(kPiece.keyword)) {
    StartPiece p;
    if (!ReadLine(in, version, kPiece, p)) return false;
    const std::string what = WhatOf(kPiece, 0, version);
    // ReadLine has already bounded x and y, so they can index the board here.
    if (!IsPieceCode(p.code) || r.start[p.x][p.y] != 0) return in.FailLast(what);
    r.start[p.x][p.y] = p.code;
    // The piece must be on the board first, since FleetFits counts it along with the earlier ones.
    if (!FleetFits(r, p.x, p.y)) return in.FailLast(Fill(record::kWithinFleet, {what}));
  }
  for (;;) {
    // Whom the notes belong to shows only afterwards. With note, note, move, note, takebacks, the
    // move gets two notes and `lateNotes` gets one.
    std::vector<NoteChange> notes;
    if (!ReadNotes(in, version, notes)) return false;
    if (!in.Peek(kMove.keyword)) {
      r.lateNotes = std::move(notes);
      break;
    }
    RecordedMove m;
    if (!ReadLine(in, version, kMove, m)) return false;
    m.notes = std::move(notes);
    r.moves.push_back(std::move(m));
  }
  if (!ReadLine(in, version, kTakeBacks, r)) return false;
  if (!in.Peek(kEnd.keyword)) return true;
  // From version 3 a `level` line is required after `end`; in older records it is not looked for
  // and `level` keeps its default.
  return ReadLine(in, version, kEnd, r) &&
         (version < kFirstVersionWithLevel || ReadLine(in, version, kLevel, r));
}

}  // namespace

// This list is kept by hand, so a new kind of line must be added here as well as to the writer and
// the reader.
std::vector<std::string> RecordLineForms() {
  return {std::string(kRecordMagic) + " " + std::to_string(kRecordVersion),
          FormOf(kData),
          FormOf(kType),
          FormOf(kKekka),
          FormOf(kFirst),
          FormOf(kOptions),
          FormOf(kFleet),
          FormOf(kStartLog),
          FormOf(kPiece),
          FormOf(kNote),
          FormOf(kMove),
          FormOf(kTakeBacks),
          FormOf(kEnd),
          FormOf(kLevel)};
}

bool GameInProgress(const GameState& s) {
  return s.Record.begun && !s.Record.Ended() && !s.PlaceMode && !s.GameOver;
}

std::string WriteSavedGame(const GameState& s, const std::string& draws) {
  // The two calls below change the state they are given, so they work on a copy and the running
  // game stays as it was.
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
  // Cleared at once and filled only after the last check, so a refused record leaves an empty
  // SavedGame.
  out = SavedGame{};
  if (text.size() > kMaxRecordBytes) {
    why = VELMORA_TEXT("CoreText", "記録が大きすぎます");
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
    if (read.record.Ended()) ok = in.Fail(Fill(record::kNothingAfterEnd, {"\"fin\""}));
    else
      ok = in.Take("resume", 0, "\"resume\"") &&
           ReadResumeState(in, version, read.record, read.state, read.draws);
    // A game without an end and without a `resume` block still reads, but is not resumable;
    // callers must look at this flag before ResumeGame.
    read.resumable = ok;
  }
  if (ok)
    ok = in.Take("fin", 0,
                 read.resumable ? "\"fin\"" : Fill(record::kOneOfTwo, {"\"resume\"", "\"fin\""}));
  // The line break after `fin` is already consumed, so even one blank line more is refused.
  if (ok && !in.AtEnd())
    ok = in.Fail(VELMORA_TEXT("CoreText", "記録の終わり(\"fin\" の後には何もありません)"));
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
  TakeTables(r, s);
  s.GameOver = false;
  s.MoveInProgress = 0;
  s.EndedBy = EndRule::None;
  // A game in play: no start commands, no stock, the tall log; no turns of
  // another game to take back.
  s.StartOffered = false;
  s.StockShown = false;
  s.TakenTurns.clear();
  s.Record = r;
  // The record's lines do not hold `boardNow` or `notesSeen`, so both are set from the resumed
  // state. This has to follow the assignment of `s.Record`, which would overwrite them.
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) s.Record.boardNow[x][y] = s.Ban[x][y];
  s.Record.notesSeen = s.Notes;
}

}  // namespace velmora
