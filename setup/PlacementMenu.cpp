#include "setup/PlacementMenu.h"

#include <cmath>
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

namespace velmora {
namespace {

// Int(r * n) + 1 for a fresh random value r in [0, 1).
Integer Draw(Platform& p, int n) {
  return static_cast<Integer>(static_cast<int>(std::floor(p.Rnd() * static_cast<float>(n))) + 1);
}

// Load: a file of any length other than 484 bytes is refused; otherwise its
// codes replace the sea, and a file with computer pieces leaves placement
// mode so that play goes on from the loaded position.
bool LoadPlacement(GameState& s, Platform& p, FileError& error) {
  const std::string path = p.ShowOpenDialog();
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
    return true;
  }
  RestartComputerTurn(s);  // also when the computer is in the middle of its turn
  EndPlacement(s, p);
  ClearDeduction(s);
  s.PlaceMode = True;
  s.Selected = False;
  return true;
}

// Save: only onto a new or empty file or an earlier placement file. The
// platform writes a temporary file and replaces the target only when all
// 484 bytes are written, so a failed save leaves the old file as it was.
bool SavePlacement(GameState& s, Platform& p, FileError& error) {
  const std::string path = p.ShowSaveDialog();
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
  return p.WriteBinaryFile(path, EncodePlacement(s.Ban), error);
}

// Random placement of the rest of the stock into rows 7..10. A piece finds
// no cell when every set-up cell is taken (a file loaded while pieces were
// still in the stock); it then stays in the stock, and the pieces left are
// moved up to the front so that the stock keeps no gaps.
void RandomPlacement(GameState& s, Platform& p) {
  int i = 0;
  for (; i <= s.OkiKomaLast && i <= kStockLastSlot; ++i) {
    if (s.OkiKomaList[i] == 0) break;
    if (FreePlayerSetupCells(s) == 0) break;
    Integer c = 0, d = 0;
    do {
      c = Draw(p, kBoardSize);
      d = Draw(p, kSetUpRows);
    } while (!IsPlayerSetUpCell(c, d + kPlayerSetUpFirstRow - 1) ||
             s.Ban[c][d + kPlayerSetUpFirstRow - 1] != 0);
    s.Ban[c][d + kPlayerSetUpFirstRow - 1] = s.OkiKomaList[i];
    s.OkiKomaList[i] = 0;
  }
  if (i > 0) {
    int to = 0;
    for (int from = i; from <= s.OkiKomaLast && from <= kStockLastSlot && s.OkiKomaList[from] != 0;
         ++from) {
      s.OkiKomaList[to++] = s.OkiKomaList[from];
      s.OkiKomaList[from] = 0;
    }
  }
  EndPlacement(s, p);
  s.Selected = False;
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

void MenuFile_Click(GameState& s, Platform& p, int index) {
  FileError error;
  bool ok = true;
  switch (index) {
    case kMenuFileLoad: ok = LoadPlacement(s, p, error); break;
    case kMenuFileSave: ok = SavePlacement(s, p, error); break;
    case kMenuFileRandom: RandomPlacement(s, p); break;
    case kMenuFileEnd: EndPlacement(s, p); break;
    case kMenuFileReset: BackToPlacement(s, p); break;
    default: break;
  }
  if (!ok) ReportFileError(p, error);
}

}  // namespace velmora
