// Phases 9 and 1: the capture table, cleared at the start of a turn and then
// filled with every computer piece and the player pieces it would beat.
#include <bit>
#include <cstdint>

#include "computer/ThinkPhases.h"
#include "game/MoveGen.h"

namespace velmora {

bool ClearCaptureTable(GameState& s, Platform&, Trials&) {
  for (s.LoopA = 1; s.LoopA <= kMaxFleet; ++s.LoopA) {
    CaptureRec& e = s.CaptureList[static_cast<std::size_t>(s.LoopA)];
    e.KomaX = 0;
    e.KomaY = 0;
    e.Koma = 0;
    for (s.LoopB = 1; s.LoopB <= kMaxFleet; ++s.LoopB) {
      e.AtkX[static_cast<std::size_t>(s.LoopB)] = 0;
      e.AtkY[static_cast<std::size_t>(s.LoopB)] = 0;
    }
  }
  return false;
}

namespace {

int LowestBit(reach::Bits b) {
  const auto low = static_cast<std::uint64_t>(b);
  return low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(b >> 64));
}

// Writes the reach of the last piece listed into MoveMap and leaves it
// selected as the table's walk always has.
void LeaveLastSelected(GameState& s, Long x, Long y, reach::Bits marks) {
  s.CurX = s.SrcX = x;
  s.CurY = s.SrcY = y;
  for (Long cx = 1; cx <= kBoardSize; ++cx)
    reach::WriteColumn(s.MoveMap[cx],
                       static_cast<unsigned>(marks >> reach::Shift(cx)) & reach::kColumnBits);
}

}  // namespace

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
      const reach::Bits targets = marks & player.own;
      for (Long y = 1; y <= kBoardSize && targets; ++y) {
        reach::Bits row = targets & reach::RowMask(y);
        for (; row; row &= row - 1) {
          const int bit = LowestBit(row);
          const Long x = bit / 11 + 1;
          if (TrialBattle(s, mover, s.Ban[x][y]) == mover && s.AtkCount < kMaxFleet) {
            ++s.AtkCount;
            e.AtkX[static_cast<std::size_t>(s.AtkCount)] = x;
            e.AtkY[static_cast<std::size_t>(s.AtkCount)] = y;
          }
        }
      }
    }
  }
  if (listed) LeaveLastSelected(s, lastX, lastY, lastMarks);
  s.Selected = False;
  return false;
}

}  // namespace velmora
