// Feeds arbitrary bytes to the record reader. A text it takes must write
// back to what it reads as, replay move by move by the game's rules without
// harm (a move that does not fit the position stops the replay, nothing
// else), and, when it holds a game in play, resume and play a turn of the
// computer on a sound board.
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
#include "game/Files.h"
#include "game/HeadlessPlatform.h"
#include "game/RecordFile.h"
#include "game/Replay.h"
#include "game/Startup.h"
#include "setup/GameFlow.h"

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
  if (s.ComTurn == True && s.PlaceMode == False) {
    tmrMain_Timer(s, p);
    for (int tick = 0; tick < 100 && s.ThinkTimerOn; ++tick) tmrThink_Timer(s, p);
  }
  return 0;
}
