// A record file reads back as it was written, strange texts and all, and
// anything that is not a record is refused with the line it breaks on and
// what was expected there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/Draws.h"
#include "game/HeadlessPlatform.h"
#include "game/MoveGen.h"
#include "game/RecordFile.h"
#include "game/RecordLines.h"
#include "game/ResumeState.h"

namespace velmora {
namespace {

// A short ended game: its tables, four pieces, notes, two moves, a
// take-back and its end, with texts that need escaping.
GameState EndedGame() {
  GameState s;
  GameRecord& r = s.Record;
  r.begun = true;
  r.dataName = "my data file.dat";
  r.dataDigest = 0x0badf00du;
  for (Long t = 1; t <= kLastType; ++t) {
    r.names[t] = "艦\\" + std::to_string(t);
    r.range[t] = t % 4;
    r.count[t] = 2;
  }
  r.names[3] = "";
  for (int a = 0; a < 16; ++a)
    for (int d = 0; d < 16; ++d) r.kekka[a][d] = static_cast<Integer>((a + d) % 4);
  r.start[2][9] = 8;
  r.start[6][9] = 14;
  r.start[2][3] = 24;
  r.start[6][3] = 30;
  r.playerFirst = false;
  r.battleBox = true;
  r.islandIgnored = true;
  r.fleetWhole = false;
  r.startLog = "line one\r\nline\ttwo \x01\r\n";
  RecordedMove m1;
  m1.com = true;
  m1.sx = 2, m1.sy = 3, m1.dx = 2, m1.dy = 4, m1.mover = 24, m1.result = 24, m1.battle = 3;
  m1.phase = 8;
  RecordedMove m2;
  m2.sx = 2, m2.sy = 9, m2.dx = 2, m2.dy = 4, m2.mover = 8, m2.target = 24, m2.battle = 2;
  m2.notes = {{2, 4, 11}, {6, 3, 14}};
  r.moves = {m1, m2};
  r.lateNotes = {{6, 3, 0}};
  r.takeBacks = 1;
  r.end = EndRule::Resigned;
  r.endTitle = "";
  r.endText = "投了しました";
  r.level = ComputerLevel::Fair;
  s.PlaceMode = True;
  return s;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(RecordFile, AnEndedGameReadsBackAsItWasRecorded) {
  const GameState s = EndedGame();
  SavedGame saved;
  std::string why;
  ASSERT_TRUE(ReadSavedGame(WriteSavedGame(s, "ignored"), saved, why)) << why;
  EXPECT_FALSE(saved.resumable) << "an ended game has nothing to go on with";
  GameRecord expected = s.Record;
  expected.boardNow = saved.record.boardNow;
  expected.notesSeen = saved.record.notesSeen;
  EXPECT_EQ(saved.record, expected);
  // Written by a reader on Windows, the same record still reads.
  std::string crlf;
  for (const std::string& l : Lines(WriteSavedGame(s, ""))) crlf += l + "\r\n";
  EXPECT_TRUE(ReadSavedGame(crlf, saved, why)) << why;
}

// A game ended before the records kept its level (version 2, no level line)
// reads as the standard level's, which it was as far as its record tells.
TEST(RecordFile, AnEndedGameOfVersion2ReadsAsTheStandardLevels) {
  std::vector<std::string> lines = Lines(WriteSavedGame(EndedGame(), ""));
  ASSERT_EQ(lines[47], "level 2");
  lines[0] = "velmora-record 2";
  lines.erase(lines.begin() + 47);
  SavedGame saved;
  std::string why;
  ASSERT_TRUE(ReadSavedGame(Join(lines), saved, why)) << why;
  EXPECT_EQ(saved.record.end, EndRule::Resigned);
  EXPECT_EQ(saved.record.level, ComputerLevel::Standard);
}

// The same game still in play, its pieces where they started, the
// player to move with the transport on (6, 9) selected.
GameState InPlayGame() {
  GameState s = EndedGame();
  s.Record.end = EndRule::None;
  s.PlaceMode = False;
  s.PlayerTurn = True;
  s.ThinkStep = 9;
  s.Ban = s.Record.start;
  s.KomaMove = s.Record.range;
  s.KomaCount = s.Record.count;
  s.CurX = s.SrcX = 6;
  s.CurY = s.SrcY = 9;
  HeadlessPlatform p;
  SelectKoma(s, p, False);
  return s;
}

TEST(RecordFile, AGameInPlayCarriesItsStateAndDraws) {
  GameState s = InPlayGame();
  s.Selected = False;
  s.ComTurn = True;
  s.PlayerTurn = False;
  s.ThinkStep = 3;
  s.Ban[2][4] = 24;
  s.Ban[2][3] = 0;
  s.Notes[2][4] = 11;
  s.MarkOn[1] = True;
  s.MarkX[1] = 2;
  s.MarkY[1] = 4;
  s.CaptureList[5].AtkX[7] = 11;
  s.LogText = "a\r\nb c";
  s.Notes[6][3] = 5;  // set since the last move: the record takes it down
  SavedGame saved;
  std::string why;
  std::mt19937 draws(7);
  draws.discard(3);
  const std::string text = WriteSavedGame(s, DrawsText(draws));
  ASSERT_TRUE(ReadSavedGame(text, saved, why)) << why;
  ASSERT_TRUE(saved.resumable);
  EXPECT_EQ(saved.draws, DrawsText(draws));
  GameState resumed;
  ResumeGame(saved, resumed);
  EXPECT_EQ(WriteSavedGame(resumed, saved.draws), text);
  EXPECT_EQ(resumed.Record.lateNotes.back(), (NoteChange{6, 3, 5}));
  EXPECT_EQ(resumed.CaptureList[5].AtkX[7], 11);
  EXPECT_EQ(resumed.Kekka, s.Record.kekka);
  std::string crlf;
  for (const std::string& l : Lines(text)) crlf += l + "\r\n";
  ASSERT_TRUE(ReadSavedGame(crlf, saved, why)) << why;
  EXPECT_TRUE(saved.resumable);
}

// A resumed game goes on with the options it was played with, whichever
// the window had when it was resumed: a game played without the island's
// rule does not take it up, nor one played with it drop it.
TEST(RecordFile, AResumedGameTakesItsOwnOptions) {
  struct Option {
    const char* name;
    bool GameState::*flag;
  };
  const Option options[] = {{"battle box", &GameState::BattleBox},
                            {"log column", &GameState::LogColumn},
                            {"result table", &GameState::ResultTableOn},
                            {"island ignored", &GameState::IslandIgnored}};
  for (const Option& o : options)
    for (const bool played : {false, true}) {
      SCOPED_TRACE(std::string(o.name) + (played ? " on" : " off"));
      GameState s = InPlayGame();
      s.*o.flag = played;
      SavedGame saved;
      std::string why;
      ASSERT_TRUE(ReadSavedGame(WriteSavedGame(s, ""), saved, why)) << why;
      GameState resumed;
      resumed.*o.flag = !played;
      ResumeGame(saved, resumed);
      EXPECT_EQ(resumed.*o.flag, played);
    }
}

struct Damage {
  const char* what;
  std::function<void(std::vector<std::string>&)> apply;
  int line;             // where the refusal points
  const char* expects;  // part of what it says was expected
};

// Line numbers of the ended game's record: 1 version, 2 data, 3..16 types,
// 17..32 the result table, 33 first, 34 options, 35 fleet, 36 start log,
// 37..40 pieces, 41 move, 42..43 notes, 44 move, 45 note, 46 take-backs,
// 47 end, 48 level, 49 fin.
const Damage kDamages[] = {
    {"empty", [](auto& l) { l.clear(); }, 1, "velmora-record 3"},
    {"no version", [](auto& l) { l[0] = "velmora-record two"; }, 1, "velmora-record 3"},
    {"a picture",
     [](auto& l) {
       l = {"\x89PNG", "x"};
     },
     1, "UTF-8"},
    {"a name cut off", [](auto& l) { l[4] = "type 3 1 2"; }, 5, "type 3"},
    {"a range of two digits", [](auto& l) { l[4] = "type 3 10 2 x"; }, 5, "type 3"},
    {"a fleet of more than 30",
     [](auto& l) {
       for (int i = 2; i < 6; ++i) l[i] = "type " + std::to_string(i - 1) + " 1 9 x";
     },
     16, "30"},
    {"types out of order", [](auto& l) { std::swap(l[3], l[4]); }, 4, "type 2"},
    {"a result code of 12", [](auto& l) { l[20] += "2"; }, 21, "kekka 4"},
    {"two pieces on a cell", [](auto& l) { l[37] = l[36]; }, 38, "piece"},
    {"no such code", [](auto& l) { l[36] = "piece 2 3 15"; }, 37, "piece"},
    {"three of a type of two",
     [](auto& l) {
       l.insert(l.begin() + 37, {"piece 1 2 24", "piece 3 2 24"});
     },
     39, "艦隊"},
    {"a cell off the sea", [](auto& l) { l[36] = "piece 12 3 24"; }, 37, "piece"},
    {"a phase 7", [](auto& l) { l[40].back() = '7'; }, 41, "段階"},
    {"an end no game has", [](auto& l) { l[46] = "end 11 a b"; }, 47, "end"},
    {"an end of version 2 in version 1",
     [](auto& l) { l[0] = "velmora-record 1", l[46] = "end 10 a b"; }, 47, "end 終わり方(1～9)"},
    {"a phase on the player's move", [](auto& l) { l[43].back() = '4'; }, 44, "-"},
    {"a note of type 15", [](auto& l) { l[41] = "note 2 4 15"; }, 42, "note"},
    {"a broken escape", [](auto& l) { l[35] = "startlog a\\q"; }, 36, "startlog"},
    {"bytes that are no UTF-8", [](auto& l) { l[2] = "type 1 1 2 \xff\xfe"; }, 3, "UTF-8"},
    {"a tab in a line", [](auto& l) { l[1] = "data 0badf00d a\tb"; }, 2, "制御文字"},
    {"cut short", [](auto& l) { l.resize(46); }, 47, "fin"},
    {"more after the end", [](auto& l) { l.push_back("move"); }, 50, "fin"},
    {"an ended game to go on with", [](auto& l) { l[48] = "resume"; }, 49, "fin"},
    {"a level no game has", [](auto& l) { l[47] = "level 3"; }, 48, "level"},
    {"an end without its level", [](auto& l) { l.erase(l.begin() + 47); }, 48, "level"},
    {"the state cut short", [](auto& l) { l[46] = "resume", l[47] = "value placemode 0"; }, 49,
     "value playerturn"},
};

TEST(RecordFile, AnythingElseIsRefusedWithItsLineAndWhatWasExpected) {
  const std::vector<std::string> good = Lines(WriteSavedGame(EndedGame(), ""));
  ASSERT_EQ(good.size(), 49u);
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    std::vector<std::string> lines = good;
    d.apply(lines);
    SavedGame saved;
    saved.record.begun = true;
    std::string why;
    EXPECT_FALSE(ReadSavedGame(Join(lines), saved, why));
    EXPECT_NE(why.find("記録の" + std::to_string(d.line) + "行目"), std::string::npos) << why;
    EXPECT_NE(why.find(d.expects), std::string::npos) << why;
    EXPECT_FALSE(saved.record.begun) << "nothing of a refused file is kept";
  }
}

// The line of the state that names `name` ("value srcy", "grid ban"), as an index.
std::size_t LineOf(const std::vector<std::string>& lines, const std::string& name) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(name + " ", 0) == 0) return i;
  ADD_FAILURE() << "no line " << name;
  return 0;
}

// A grid line with one value changed, cell (x, y).
std::string GridWith(const std::string& line, Long x, Long y, Long v) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string tok; in >> tok;) tokens.push_back(tok);
  tokens[static_cast<std::size_t>(2 + y * 13 + x)] = std::to_string(v);
  std::string out;
  for (const std::string& tok : tokens) out += (out.empty() ? "" : " ") + tok;
  return out;
}

// A field's line replaced, or one cell (x, y) of a grid set to v.
struct Edit {
  std::string field, line;
  Long x = -1, y = -1, v = 0;
};
Edit CellEdit(const std::string& grid, Long x, Long y, Long v) { return {grid, {}, x, y, v}; }

// The draws line of a generator whose every word is zero.
std::string ZeroDraws() {
  std::string text = DrawsText(std::mt19937{});
  for (char& ch : text)
    if (ch != ' ') ch = '0';
  return "draws " + record::Escape(text);
}

struct Craft {
  const char* what;
  std::vector<Edit> edits;
  const char* pointsAt;  // the field of the line refused
  const char* expects;
};

// One-line changes of a real game in play, each of a state the game never
// stands in, and each the cause of a fault once resumed: a click that
// reaches outside the board or moves the enemy's piece, a turn nobody or
// both can play, a computer that never moves or never stops thinking.
const Craft kCrafts[] = {
    {"a source off the board", {{"value srcy", "value srcy 30"}}, "value srcy", "自軍のこま"},
    {"a source holding the computer's piece",
     {{"value srcy", "value srcy 3"}},
     "value srcy",
     "自軍のこま"},
    {"a source holding nothing", {{"value srcx", "value srcx 5"}}, "value srcy", "自軍のこま"},
    {"a selection from the stock", {{"value srcx", "value srcx 0"}}, "value srcy", "自軍のこま"},
    {"a reach beyond the piece's",
     {CellEdit("grid movemap", 6, 5, 1)},
     "grid movemap",
     "動けるマス"},
    {"nobody to move",
     {{"value playerturn", "value playerturn 0"}},
     "value comturn",
     "どちらか一方"},
    {"both to move", {{"value comturn", "value comturn -1"}}, "value comturn", "どちらか一方"},
    {"a step of no phase", {{"value thinkstep", "value thinkstep 7"}}, "value thinkstep", "9 0 1"},
    {"the search's step at the standard level",
     {{"value thinkstep", "value thinkstep 6"}},
     "value thinkstep",
     "9 0 1"},
    {"a step of the machine at a searching level",
     {{"value thinkstep", "value thinkstep 3"}, {"list level", "list level 1"}},
     "value thinkstep",
     "9 か 6"},
    {"2^30 playouts",
     {{"list searchplayouts", "list searchplayouts 1073741824"}},
     "list searchplayouts",
     "searchplayouts"},
    {"a budget of 2^20 ms",
     {{"list searchbudget", "list searchbudget 1048576"}},
     "list searchbudget",
     "searchbudget"},
    {"a budget the menu never offers",
     {{"list searchbudget", "list searchbudget 10"}},
     "list searchbudget",
     "searchbudget"},
    {"no such level", {{"list level", "list level 3"}}, "list level", "level"},
    {"placement in a game",
     {{"value placemode", "value placemode -1"}},
     "value placemode",
     "placemode"},
    {"a piece on the scratch cell", {CellEdit("grid ban", 0, 0, 24)}, "grid ban", "正しい盤面"},
    {"three pieces of a type of two",
     {CellEdit("grid ban", 5, 5, 24), CellEdit("grid ban", 4, 5, 24)},
     "grid ban",
     "正しい盤面"},
    {"a player with nothing that moves", {CellEdit("grid ban", 6, 9, 0)}, "grid ban", "動けるこま"},
    {"a random source of nothing but zeros", {{"draws", ZeroDraws()}}, "draws", "乱数"},
    {"a deduction of type 0", {CellEdit("grid deduce", 2, 3, 1)}, "grid deduce", "種類1～14"},
};

TEST(RecordFile, AStateTheGameNeverStandsInIsRefusedWithItsLine) {
  const std::vector<std::string> good = Lines(WriteSavedGame(InPlayGame(), ""));
  SavedGame saved;
  std::string why;
  ASSERT_TRUE(ReadSavedGame(Join(good), saved, why)) << why;
  ASSERT_TRUE(saved.resumable);
  for (const Craft& c : kCrafts) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    for (const Edit& e : c.edits) {
      std::string& line = lines[LineOf(lines, e.field)];
      line = e.x < 0 ? e.line : GridWith(line, e.x, e.y, e.v);
    }
    EXPECT_FALSE(ReadSavedGame(Join(lines), saved, why));
    const std::size_t at = LineOf(lines, c.pointsAt) + 1;
    EXPECT_NE(why.find("記録の" + std::to_string(at) + "行目"), std::string::npos) << why;
    EXPECT_NE(why.find(c.expects), std::string::npos) << why;
  }
}

TEST(RecordFile, ARecordOfALaterVersionIsRefusedByItsVersion) {
  std::vector<std::string> lines = Lines(WriteSavedGame(EndedGame(), ""));
  ASSERT_EQ(lines[0], "velmora-record 3");
  for (const char* version : {"4", "0", "100"}) {
    lines[0] = std::string("velmora-record ") + version;
    SavedGame saved;
    std::string why;
    EXPECT_FALSE(ReadSavedGame(Join(lines), saved, why));
    EXPECT_EQ(why, std::string("この記録は版 ") + version +
                       " です。このプログラムが読める記録は版 1 から版 3 までです。");
  }
}

// The three shapes of version 1, made from a record of today: the last had
// every line of version 2; the one before lacked the levels and the
// computer's deductions; the first also lacked the stall and summary
// counters and had the game count.
std::vector<std::string> Version1(std::vector<std::string> lines, int shape) {
  lines[0] = "velmora-record 1";
  const std::vector<std::string> levels = {
      "grid comdeduce", "list comlost",        "list comlostcount", "list comfleetwhole",
      "list level",     "list searchplayouts", "list searchbudget", "list searchdraws"};
  const std::vector<std::string> counters = {"value quietmoves", "value stalloffers",
                                             "value playerfirst", "value playermoves",
                                             "value commoves"};
  auto drop = [&](const std::vector<std::string>& names) {
    for (const std::string& name : names) lines.erase(lines.begin() + LineOf(lines, name));
  };
  if (shape <= 2) drop(levels);
  if (shape <= 1) {
    drop(counters);
    lines.insert(lines.begin() + LineOf(lines, "value okikomalast") + 1, "value gamecount 7");
  }
  return lines;
}

TEST(RecordFile, EveryShapeOfVersion1ReadsAndAGameOfThenGoesOnAsItStood) {
  GameState s = InPlayGame();
  s.Level = ComputerLevel::Strong;
  s.ThinkStep = kFirstThinkStep;
  s.SearchBudgetMs = 1000;
  s.QuietMoves = 3;
  s.PlayerMoves = 5;
  s.ComMoves = 4;
  s.PlayerFirst = true;
  s.ComDeduce.lostCount = 1;
  const std::vector<std::string> today = Lines(WriteSavedGame(s, ""));
  for (int shape = 1; shape <= 3; ++shape) {
    SCOPED_TRACE(::testing::Message() << "shape " << shape);
    SavedGame saved;
    std::string why;
    ASSERT_TRUE(ReadSavedGame(Join(Version1(today, shape)), saved, why)) << why;
    ASSERT_TRUE(saved.resumable);
    const GameState& read = saved.state;
    EXPECT_EQ(read.Ban, s.Ban);
    EXPECT_EQ(read.Selected, True);
    // A line missing: what a game of then had.
    EXPECT_EQ(read.Level, shape == 3 ? ComputerLevel::Strong : ComputerLevel::Standard);
    EXPECT_EQ(read.SearchBudgetMs, shape == 3 ? 1000 : kDefaultBudgetMs);
    EXPECT_EQ(read.ComDeduce.lostCount, shape == 3 ? 1 : 0);
    EXPECT_EQ(read.QuietMoves, shape >= 2 ? 3 : 0);
    // The summary's counts are the record's own when the lines are missing.
    EXPECT_EQ(read.PlayerMoves, shape >= 2 ? 5 : 1);
    EXPECT_EQ(read.ComMoves, shape >= 2 ? 4 : 1);
    EXPECT_EQ(read.PlayerFirst, shape >= 2 ? true : s.Record.playerFirst);
    // Resumed and saved again, it is a record of today.
    GameState resumed;
    ResumeGame(saved, resumed);
    EXPECT_EQ(Lines(WriteSavedGame(resumed, ""))[0], "velmora-record 3");
  }
  // Version 2 has every line: one missing is refused there.
  std::vector<std::string> lines = today;
  lines.erase(lines.begin() + LineOf(lines, "value quietmoves"));
  SavedGame saved;
  std::string why;
  EXPECT_FALSE(ReadSavedGame(Join(lines), saved, why));
  EXPECT_NE(why.find("value quietmoves"), std::string::npos) << why;
}

// The format's description names every line as the table of lines forms
// it, and every field of the state in the row of its line.
// A game goes on, and replays, with a data file of the same tables whatever
// its names: those of the file in use then stay. Any table that differs is
// named, and the record's names come with its tables.
TEST(RecordFile, ARecordFitsADataFileByItsTablesNotItsNames) {
  const GameRecord r = EndedGame().Record;
  GameState same;
  same.KomaCount = r.count;
  same.KomaMove = r.range;
  same.Kekka = r.kekka;
  same.KomaName[1] = "Fleet carrier";
  EXPECT_EQ(TablesDiffer(r, same), "");
  GameState taken = same;
  TakeTables(r, taken);
  EXPECT_EQ(taken.KomaName, same.KomaName);

  struct Case {
    const char* what;
    std::function<void(GameState&)> change;
    const char* why;
  };
  const Case cases[] = {
      {"a count", [](GameState& g) { g.KomaCount[kMine] += 1; }, kFleetDiffers},
      {"a range", [](GameState& g) { g.KomaMove[kTransport] = 9; }, kRangesDiffer},
      {"a battle", [](GameState& g) { g.Kekka[kFighter][kCruiser] ^= 1; }, kResultsDiffer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState other = same;
    c.change(other);
    EXPECT_EQ(TablesDiffer(r, other), c.why);
    TakeTables(r, other);
    EXPECT_EQ(other.KomaName, r.names);
    EXPECT_EQ(TablesDiffer(r, other), "");
  }
}

TEST(RecordFile, TheFormatsDescriptionSaysEveryLineAndField) {
  std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "docs" / "record-format.md");
  ASSERT_TRUE(in);
  std::vector<std::string> doc;
  for (std::string line; std::getline(in, line);) doc.push_back(line);
  auto rowOf = [&](const std::string& start) {
    for (const std::string& line : doc)
      if (line.rfind(start, 0) == 0) return line;
    return std::string();
  };
  for (const std::string& form : RecordLineForms())
    EXPECT_NE(rowOf("| `" + form + "`"), "") << "no row of `" << form << "`";
  for (const std::string& field : record::ResumeFieldNames()) {
    const std::size_t space = field.find(' ');
    const std::string row = rowOf("| `" + field.substr(0, space) + " NAME");
    EXPECT_NE(row.find("`" + field.substr(space + 1) + "`"), std::string::npos)
        << field << " is not told in its row";
  }
}

}  // namespace
}  // namespace velmora
