// Phases 9 and 1: the capture table, cleared at the start of a turn and then
// filled with every computer piece and the player pieces it would beat.
#include <algorithm>

#include "computer/ThinkPhases.h"
#include "game/MoveGen.h"

namespace velmora {

bool ClearCaptureTable(GameState& s, Platform&, Trials&) {
  // Entries 1..30 at once (no entry's target 0 is ever written, so it is 0
  // already); the loop counters end where the step machine's loops over the
  // table always left them.
  std::fill(s.CaptureList.begin() + 1, s.CaptureList.end(), CaptureRec{});
  s.LoopA = kMaxFleet + 1;
  s.LoopB = kMaxFleet + 1;
  return false;
}

// The table has room for 30 pieces and 30 targets each, a full fleet; a board
// that holds more (a loaded position with a second fleet placed on it) leaves
// the pieces beyond out of the table. The board is read once: each piece's
// reach and the player's pieces are words of the sea, and the targets are
// taken row by row, column by column, the order the table has always had.
bool BuildCaptureTable(GameState& s, Platform&, Trials&) {
  s.CaptureCount = 0;
  const Occupancy board = ReadOccupancy(s, true);
  const Occupancy player = ReadOccupancy(s, false);
  const bool island = s.IslandIgnored;
  bool listed = false;
  Long lastX = 0, lastY = 0;
  reach::Bits lastMarks = 0;
  for (s.ThinkY = 1; s.ThinkY <= kBoardSize; ++s.ThinkY) {
    for (s.ThinkX = 1; s.ThinkX <= kBoardSize; ++s.ThinkX) {
      if (!IsComKoma(s, s.ThinkX, s.ThinkY) || s.CaptureCount >= kMaxFleet) continue;
      ++s.CaptureCount;
      CaptureRec& e = s.CaptureList[static_cast<std::size_t>(s.CaptureCount)];
      e.KomaX = s.ThinkX;
      e.KomaY = s.ThinkY;
      e.Koma = s.Ban[s.ThinkX][s.ThinkY];
      const reach::Bits marks =
          Reach(s, board, s.ThinkX, s.ThinkY, island, true, ReachKeeps::Moves);
      listed = true;
      lastX = s.ThinkX;
      lastY = s.ThinkY;
      lastMarks = marks;
      s.AtkCount = 0;
      const Long mover = s.Ban[s.ThinkX][s.ThinkY];
      reach::ForEachCellByRows(marks & player.own, [&](Long x, Long y) {
        if (TrialBattle(s, mover, s.Ban[x][y]) == mover && s.AtkCount < kMaxFleet) {
          ++s.AtkCount;
          e.AtkX[static_cast<std::size_t>(s.AtkCount)] = x;
          e.AtkY[static_cast<std::size_t>(s.AtkCount)] = y;
        }
      });
    }
  }
  // The last piece listed stays as the walk left it, its reach in MoveMap.
  if (listed) {
    s.CurX = s.SrcX = lastX;
    s.CurY = s.SrcY = lastY;
    WriteMoveMap(s, lastMarks);
  }
  s.Selected = False;
  return false;
}

}  // namespace velmora
