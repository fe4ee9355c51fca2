// Feeds arbitrary bytes to the record reader. A text it takes must write
// back to what it reads as, replay move by move by the game's rules without
// harm (a move that does not fit the position stops the replay, nothing
// else), and, when it holds a game in play, resume on a sound board and go
// on: the player's clicks move only the player's pieces, and the computer
// moves within its ticks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "computer/Think.h"
#include "fuzz/ShippedData.h"
#include "game/CheckBoard.h"
#include "game/HeadlessPlatform.h"
#include "game/RecordFile.h"
#include "game/SearchLimits.h"
#include "game/Startup.h"
#include "platform/files/Files.h"
#include "setup/GameFlow.h"
#include "setup/Placement.h"
#include "setup/Replay.h"

namespace {

using namespace velmora;

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "record fuzz: %s\n", what);
  std::abort();
}

// The game as start-up leaves it with the shipped data file.
const GameState& StartedGame() {
  static const GameState started = fuzz::WithShippedData();
  return started;
}

// Where the computer's pieces stand.
BoardArray ComputerPieces(const GameState& s) {
  BoardArray com{};
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (IsComKoma(s, x, y)) com[x][y] = s.Ban[x][y];
  return com;
}

void Click(GameState& s, Platform& p, Long x, Long y) {
  BanFR_MouseDown(s, p, kLeftButton, 0, static_cast<int>((x - 1) * kCell + kCell / 2),
                  static_cast<int>((y - 1) * kCell + kCell / 2));
}

// The first marked cell of the move map, or false.
bool FirstMarked(const GameState& s, Long& x, Long& y) {
  for (y = 1; y <= kBoardSize; ++y)
    for (x = 1; x <= kBoardSize; ++x)
      if (s.MoveMap[x][y] > 0) return true;
  return false;
}

// The selection as it stands played to its first cell, or else the first
// piece of the player's that can move selected and played: a player's move
// leaves every computer piece where it stood, or takes it.
void PlayerClicks(GameState& s, Platform& p) {
  const BoardArray before = ComputerPieces(s);
  Long x = 0, y = 0;
  if (!s.Selected) {
    for (Long cx = 1; cx <= kBoardSize && !s.Selected; ++cx)
      for (Long cy = 1; cy <= kBoardSize && !s.Selected; ++cy) {
        if (!IsPlayerKoma(s, cx, cy)) continue;
        Click(s, p, cx, cy);
        if (!FirstMarked(s, x, y)) {
          BanFR_MouseDown(s, p, kRightButton, 0, 0, 0);  // nowhere to go: let it go
        }
      }
  }
  if (!s.Selected || !FirstMarked(s, x, y)) return;
  Click(s, p, x, y);
  if (!CheckBoard(s).empty()) Fault("a player's move broke the board");
  const BoardArray after = ComputerPieces(s);
  for (Long cx = 1; cx <= kBoardSize; ++cx)
    for (Long cy = 1; cy <= kBoardSize; ++cy)
      if (after[cx][cy] != 0 && after[cx][cy] != before[cx][cy])
        Fault("a player's click moved a computer piece");
}

void ComputerTurn(GameState& s, Platform& p) {
  tmrMain_Timer(s, p);
  for (int tick = 0; tick < 100 && s.ThinkTimerOn; ++tick) {
    tmrThink_Timer(s, p);
    if (!CheckBoard(s).empty()) Fault("a computer's tick broke the board");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SavedGame saved;
  std::string why;
  if (!ReadSavedGame(text, saved, why)) {
    if (why.empty()) Fault("a refusal without a reason");
    return 0;
  }
  HeadlessPlatform p;
  std::vector<ReplayFrame> frames = ReplayFrames(saved.record, StartedGame(), p, why);
  if (frames.empty()) Fault("a replay without its start");

  if (!saved.resumable) {
    GameState s;
    s.PlaceMode = True;
    s.Record = saved.record;
    SavedGame again;
    if (!ReadSavedGame(WriteSavedGame(s, ""), again, why))
      Fault("a record read does not write back");
    if (again.record.moves != saved.record.moves || again.record.start != saved.record.start)
      Fault("a record written back reads otherwise");
    return 0;
  }
  GameState s = StartedGame();
  ResumeGame(saved, s);
  const std::string written = WriteSavedGame(s, saved.draws);
  SavedGame again;
  if (!ReadSavedGame(written, again, why) || !again.resumable)
    Fault("a resumed game does not write back");
  GameState twice = StartedGame();
  ResumeGame(again, twice);
  if (WriteSavedGame(twice, again.draws) != written) Fault("a resumed game writes otherwise");

  p.SetRandomState(saved.draws);
  s.BattleBox = false;
  // Each input a moment: the search's own bounds are the reader's to keep.
  if (s.SearchPlayouts > 0) s.SearchPlayouts = std::min(s.SearchPlayouts, 100);
  s.SearchBudgetMs = kMinBudgetMs;
  if (!CheckBoard(s).empty()) Fault("a resumed game stands on an unsound board");
  if (s.PlayerTurn == True) PlayerClicks(s, p);
  if (s.ComTurn == True && s.PlaceMode == False) ComputerTurn(s, p);
  return 0;
}
