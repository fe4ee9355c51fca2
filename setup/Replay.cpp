/*
 * Plays a recorded game on a state of its own and compares each move with the record. ReplayFrames
 * builds the start, then lets ReplayMove check and execute one move after another, keeping a frame
 * after each. The first mismatch ends the replay.
 */
#include "setup/Replay.h"

#include "game/MoveGen.h"
#include "setup/BeginGame.h"

namespace velmora {

GameState ReplayStart(const GameRecord& r, const GameState& base) {
  GameState s = base;
  HeadlessPlatform quiet;
  BeginGame(s, quiet, {.from = BeginFrom::Replay, .record = &r});
  return s;
}

bool ReplayMove(GameState& s, Platform& p, const RecordedMove& m, MoveReport& report,
                std::string& why) {
  if (s.PlaceMode || s.GameOver) {
    why = VELMORA_TEXT("CoreText", "ゲームは終わっています");
    return false;
  }
  // The notes are set before the checks, so they stay even when the move is refused.
  for (const NoteChange& n : m.notes) s.Notes[n.x][n.y] = n.type;
  if (m.com != (s.ComTurn != 0)) {
    why = m.com ? VELMORA_TEXT("CoreText", "自軍の手番です")
                : VELMORA_TEXT("CoreText", "敵軍の手番です");
    return false;
  }
  if (s.Ban[m.sx][m.sy] != m.mover || s.Ban[m.dx][m.dy] != m.target) {
    why = VELMORA_TEXT("CoreText", "盤面が記録と違います");
    return false;
  }
  // The cursor must be on the source for SelectKoma, which has to leave the piece selected and the
  // destination above 0 in MoveMap.
  s.CurX = m.sx;
  s.CurY = m.sy;
  SelectKoma(s, p, m.com ? True : False);
  s.CurX = m.dx;
  s.CurY = m.dy;
  if (!s.Selected || s.MoveMap[m.dx][m.dy] <= 0) {
    s.Selected = False;
    why = VELMORA_TEXT("CoreText", "その手は指せません");
    return false;
  }
  report = ExecuteMove(s, p);
  // The move has already been executed here, so a false result leaves the board changed.
  if (s.Ban[m.dx][m.dy] != m.result || s.BattleCode != m.battle) {
    why = VELMORA_TEXT("CoreText", "戦闘の結果が記録と違います");
    return false;
  }
  return true;
}

std::string NewLogEntry(const std::string& before, const std::string& after) {
  // Most often the whole old log follows the new entry.
  if (after.size() >= before.size() &&
      after.compare(after.size() - before.size(), before.size(), before) == 0)
    return after.substr(0, after.size() - before.size());
  // Finds the shortest entry whose remainder begins the old log: "CBA" before and "DCB" after
  // match at cut 1, giving "D".
  for (std::size_t cut = 0; cut <= after.size(); ++cut)
    if (before.compare(0, after.size() - cut, after, cut) == 0) return after.substr(0, cut);
  return after;
}

Answer DrawAnswerAt(const GameRecord& r, std::size_t move) {
  return r.end == EndRule::StallDraw && move + 1 == r.moves.size() ? Answer::Yes : Answer::No;
}

std::vector<ReplayFrame> ReplayFrames(const GameRecord& r, const GameState& base,
                                      HeadlessPlatform& p, std::string& why) {
  std::vector<ReplayFrame> frames;
  GameState s = ReplayStart(r, base);
  frames.push_back({s.Ban, s.Notes, {}});
  for (const RecordedMove& m : r.moves) {
    const std::string before = s.LogText;
    MoveReport report;
    // Frame 0 is the start, so with one frame stored the move's index is 0, while its number in
    // the message below is 1.
    p.questions = DrawAnswerAt(r, frames.size() - 1);
    if (!ReplayMove(s, p, m, report, why)) {
      why = Fill(kMoveNumberedText, {std::to_string(frames.size()), why});
      return frames;
    }
    frames.push_back({s.Ban, s.Notes, NewLogEntry(before, s.LogText)});
  }
  // Reached only when all moves fitted; the start frame makes back() valid even without moves.
  for (const NoteChange& n : r.lateNotes) frames.back().notes[n.x][n.y] = n.type;
  return frames;
}

}  // namespace velmora
