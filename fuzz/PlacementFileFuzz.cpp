// Feeds arbitrary bytes to the placement menu's load command as a file, the
// way a player loads one, and checks what the board holds afterwards: only
// board codes, never more pieces of a type than the fleet has, and a board
// that the save command writes to disk and the load command reads back
// unchanged. A file the load refuses is no placement file, and saving over
// it is refused unless it is empty. A loaded game position is then played on
// for one turn of the computer player, unless the player, to move, cannot
// move there: that ends the game at once.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "computer/Think.h"
#include "fuzz/ShippedData.h"
#include "fuzz/TempFile.h"
#include "game/CheckBoard.h"
#include "game/EndOfGame.h"
#include "game/HeadlessPlatform.h"
#include "game/Startup.h"
#include "platform/files/Files.h"
#include "setup/GameFlow.h"
#include "setup/PlacementFile.h"
#include "setup/PlacementMenu.h"

namespace {

using namespace velmora;

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "placement fuzz: %s\n", what);
  std::abort();
}

// The open and save dialogs "choose" the files the target names.
class LoadPlatform : public HeadlessPlatform {
 public:
  std::string path, savePath;
  std::string ShowOpenDialog() override { return path; }
  std::string ShowSaveDialog() override { return savePath; }
};

std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  FileError error;
  if (!files::ReadBinaryFile(path, bytes, error)) Fault("a file the target wrote cannot be read");
  return bytes;
}

// The game as start-up leaves it with the shipped data file.
const GameState& StartedGame() {
  static const GameState started = [] {
    GameState s = fuzz::WithShippedData();
    s.PlaceMode = True;
    s.PlayerTurn = True;
    s.ComTurn = False;
    s.OkiKomaLast = kStockLastSlot;
    return s;
  }();
  return started;
}

// The board is sound (game/CheckBoard.h).
void CheckSound(const GameState& s) {
  const std::string fault = CheckBoard(s);
  if (!fault.empty()) Fault(fault.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const velmora::fuzz::TempFile file("velmora-placement-fuzz");
  static const velmora::fuzz::TempFile saved("velmora-placement-save");
  if (!file.Write(data, size)) return 0;

  GameState s = StartedGame();
  LoadPlatform p;
  p.path = file.Path();
  s.BattleBox = false;
  MenuFile_Click(s, p, kMenuFileLoad);
  if (size != kPlacementFileSize) {
    if (p.boxesShown != 1 || p.lastBoxText != kMsgCannotRead)
      Fault("a file of the wrong size was not refused");
    // Saving over it: only an empty file may be overwritten; any other one
    // stays as it was.
    p.savePath = file.Path();
    MenuFile_Click(s, p, kMenuFileSave);
    const std::vector<std::uint8_t> after = Bytes(file.Path());
    if (size == 0) {
      if (p.boxesShown != 1 || after != EncodePlacement(s.Ban))
        Fault("a save onto an empty file did not write the board");
    } else if (p.boxesShown != 2 || p.lastBoxText != kMsgCannotWrite ||
               after != std::vector<std::uint8_t>(data, data + size)) {
      Fault("a save over a file that is no placement file was not refused");
    }
    return 0;
  }
  if (p.boxesShown != 0) {
    // A game position whose side to move (the player, as after a reset)
    // cannot move ends there, with its box, and the board is cleared.
    const bool ended = s.EndedBy == EndRule::PlayerStuck || s.EndedBy == EndRule::PlayerNoMove;
    if (p.boxesShown != 1 || !ended || s.PlaceMode != True || s.Ban != BoardArray{})
      Fault("a 484-byte file was refused");
    return 0;
  }
  CheckSound(s);

  // What is loaded saves to disk and loads back as it is.
  p.savePath = saved.Path();
  MenuFile_Click(s, p, kMenuFileSave);
  if (p.boxesShown != 0) Fault("saving a loaded board gave a box");
  if (Bytes(saved.Path()) != EncodePlacement(s.Ban)) Fault("the saved file is not the board");
  GameState reloaded = StartedGame();
  p.path = saved.Path();
  MenuFile_Click(reloaded, p, kMenuFileLoad);
  if (p.boxesShown != 0) Fault("a saved file was refused");
  if (reloaded.Ban != s.Ban) Fault("a loaded board does not load back the same after saving");

  // A game position: the computer plays one turn from it.
  if (s.PlaceMode == False) {
    s.PlayerTurn = False;
    s.ComTurn = True;
    tmrMain_Timer(s, p);
    for (int tick = 0; tick < 200 && s.ThinkTimerOn; ++tick) tmrThink_Timer(s, p);
    CheckSound(s);
  }
  return 0;
}
