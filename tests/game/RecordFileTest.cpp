// A record file reads back as it was written, strange texts and all, and
// anything that is not a record is refused with the line it breaks on and
// what was expected there.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/RecordFile.h"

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

TEST(RecordFile, AGameInPlayCarriesItsStateAndDraws) {
  GameState s = EndedGame();
  s.Record.end = EndRule::None;
  s.PlaceMode = False;
  s.ComTurn = True;
  s.PlayerTurn = False;
  s.ThinkStep = 3;
  s.Ban[2][4] = 24;
  s.Notes[2][4] = 11;
  s.MarkOn[1] = True;
  s.MarkX[1] = 2;
  s.MarkY[1] = 4;
  s.CaptureList[5].AtkX[7] = 11;
  s.LogText = "a\r\nb c";
  s.Notes[6][3] = 5;  // set since the last move: the record takes it down
  SavedGame saved;
  std::string why;
  const std::string text = WriteSavedGame(s, "1 2 3");
  ASSERT_TRUE(ReadSavedGame(text, saved, why)) << why;
  ASSERT_TRUE(saved.resumable);
  EXPECT_EQ(saved.draws, "1 2 3");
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

struct Damage {
  const char* what;
  std::function<void(std::vector<std::string>&)> apply;
  int line;             // where the refusal points
  const char* expects;  // part of what it says was expected
};

// Line numbers of the ended game's record: 1 version, 2 data, 3..16 types,
// 17..32 the result table, 33 first, 34 options, 35 fleet, 36 start log,
// 37..40 pieces, 41 move, 42..43 notes, 44 move, 45 note, 46 take-backs,
// 47 end, 48 fin.
const Damage kDamages[] = {
    {"empty", [](auto& l) { l.clear(); }, 1, "velmora-record 1"},
    {"another version", [](auto& l) { l[0] = "velmora-record 2"; }, 1, "velmora-record 1"},
    {"a picture",
     [](auto& l) {
       l = {"\x89PNG", "x"};
     },
     1, "UTF-8"},
    {"a name cut off", [](auto& l) { l[4] = "type 3 1 2"; }, 5, "type 3"},
    {"types out of order", [](auto& l) { std::swap(l[3], l[4]); }, 4, "type 2"},
    {"a result code of 12", [](auto& l) { l[20] += "2"; }, 21, "kekka 4"},
    {"two pieces on a cell", [](auto& l) { l[37] = l[36]; }, 38, "piece"},
    {"no such code", [](auto& l) { l[36] = "piece 2 3 15"; }, 37, "piece"},
    {"a cell off the sea", [](auto& l) { l[36] = "piece 12 3 24"; }, 37, "piece"},
    {"a phase 7", [](auto& l) { l[40].back() = '7'; }, 41, "段階"},
    {"a phase on the player's move", [](auto& l) { l[43].back() = '4'; }, 44, "-"},
    {"a note of type 15", [](auto& l) { l[41] = "note 2 4 15"; }, 42, "note"},
    {"a broken escape", [](auto& l) { l[35] = "startlog a\\q"; }, 36, "startlog"},
    {"bytes that are no UTF-8", [](auto& l) { l[2] = "type 1 1 2 \xff\xfe"; }, 3, "UTF-8"},
    {"a tab in a line", [](auto& l) { l[1] = "data 0badf00d a\tb"; }, 2, "制御文字"},
    {"cut short", [](auto& l) { l.resize(46); }, 47, "fin"},
    {"more after the end", [](auto& l) { l.push_back("move"); }, 49, "fin"},
    {"an ended game to go on with", [](auto& l) { l[47] = "resume"; }, 48, "fin"},
    {"the state cut short", [](auto& l) { l[46] = "resume", l[47] = "value placemode 0"; }, 49,
     "value playerturn"},
};

TEST(RecordFile, AnythingElseIsRefusedWithItsLineAndWhatWasExpected) {
  const std::vector<std::string> good = Lines(WriteSavedGame(EndedGame(), ""));
  ASSERT_EQ(good.size(), 48u);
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

TEST(RecordFile, AStateOutOfRangeIsRefused) {
  GameState s = EndedGame();
  s.Record.end = EndRule::None;
  s.PlaceMode = False;
  std::vector<std::string> lines = Lines(WriteSavedGame(s, ""));
  for (std::string& l : lines)
    if (l.rfind("value curx ", 0) == 0) l = "value curx 13";  // off the board's array
  SavedGame saved;
  std::string why;
  EXPECT_FALSE(ReadSavedGame(Join(lines), saved, why));
  EXPECT_NE(why.find("value curx"), std::string::npos) << why;
}

}  // namespace
}  // namespace velmora
