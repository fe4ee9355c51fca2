#include "setup/PlacementMenu.h"

#include <string>
#include <vector>

#include "game/Deduction.h"
#include "game/EndOfGame.h"
#include "game/GameState.h"
#include "game/Record.h"
#include "game/RecordFile.h"
#include "setup/BeginGame.h"
#include "setup/GameFlow.h"
#include "setup/Placement.h"
#include "setup/PlacementFile.h"
#include "setup/RandomPlacement.h"

namespace velmora {
namespace {

// Load: a file of any length other than 484 bytes is refused; otherwise its
// codes replace the sea, and a file with computer pieces leaves placement
// mode so that play goes on from the loaded position.
bool LoadPlacement(GameState& s, Platform& p, const std::string& path, FileError& error,
                   bool& loaded) {
  std::int64_t length = 0;
  if (!p.FileLength(path, length, error)) return false;
  std::vector<std::uint8_t> bytes;
  PlacementValues values{};
  if (length != static_cast<std::int64_t>(kPlacementFileSize)) {
    p.MsgBox(kMsgCannotRead);
    return true;
  }
  if (!p.ReadBinaryFile(path, bytes, error)) return false;
  if (!DecodePlacement(bytes, values)) {  // changed since its length was taken
    p.MsgBox(kMsgCannotRead);
    return true;
  }
  // A new game from the file's position, with the side to move as it was;
  // one without computer pieces is placed on.
  if (ApplyPlacement(s, values)) {
    BeginGame(s, p, {.from = BeginFrom::Position});
    loaded = true;
    return true;
  }
  RestartComputerTurn(s);  // also when the computer is in the middle of its turn
  EndPlacement(s, p);
  ClearDeduction(s);
  s.PlaceMode = True;
  s.Selected = False;
  loaded = true;
  return true;
}

// Save: only onto a new or empty file or an earlier placement file. The
// platform writes a temporary file and replaces the target only when all
// 484 bytes are written, so a failed save leaves the old file as it was.
bool SavePlacement(GameState& s, Platform& p, const std::string& path, FileError& error,
                   bool& written) {
  if (path.empty()) {  // cancelled
    error = {kPathFileAccessError, {}};
    return false;
  }
  // A path without a length (no such file yet, a folder, a device) goes on
  // to the write, which creates the file or says why it cannot write there.
  std::int64_t length = 0;
  FileError lengthError;
  if (p.FileLength(path, length, lengthError) && length != 0 &&
      length != static_cast<std::int64_t>(kPlacementFileSize)) {
    p.MsgBox(kMsgCannotWrite);
    return true;
  }
  written = p.WriteBinaryFile(path, EncodePlacement(s.Ban), error);
  return written;
}

// Back to placement at once, without asking. A game in play ends there
// without a result: its record and the statistics keep it as abandoned.
void BackToPlacement(GameState& s, Platform& p) {
  if (GameInProgress(s)) {
    EndGame(s, EndRule::Abandoned);
    RecordEnd(s);
  }
  ResetGame(s, p);
}

void ReportFileError(Platform& p, const FileError& error) {
  // The path/file access error is also what a cancelled dialog gives.
  if (error.number == kPathFileAccessError) return;
  p.MsgBox(error.description, Buttons::OK, std::to_string(error.number));
}

}  // namespace

int FreePlayerSetupCells(const GameState& s) {
  int n = 0;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = kPlayerSetUpFirstRow; y <= kPlayerSetUpLastRow; ++y)
      if (IsPlayerSetUpCell(x, y) && s.Ban[x][y] == 0) ++n;
  return n;
}

bool LoadPlacementFile(GameState& s, Platform& p, const std::string& path) {
  FileError error;
  bool loaded = false;
  if (!LoadPlacement(s, p, path, error, loaded)) ReportFileError(p, error);
  return loaded;
}

bool SavePlacementFile(GameState& s, Platform& p, const std::string& path) {
  FileError error;
  bool written = false;
  if (!SavePlacement(s, p, path, error, written)) ReportFileError(p, error);
  return written;
}

void MenuFile_Click(GameState& s, Platform& p, int index) {
  switch (index) {
    case kMenuFileLoad: LoadPlacementFile(s, p, p.ShowOpenDialog()); break;
    case kMenuFileSave: SavePlacementFile(s, p, p.ShowSaveDialog()); break;
    case kMenuFileRandom: RandomPlacement(s, p); break;
    case kMenuFileEnd: EndPlacement(s, p); break;
    case kMenuFileReset: BackToPlacement(s, p); break;
    default: break;
  }
}

}  // namespace velmora
