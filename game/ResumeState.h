#pragma once
// What it takes to go on with a game exactly, as lines of its record: the
// game's flags, cursors and counters, its grids and lists, the computer's
// capture table and the texts, each field once in a table.
#include <string>

#include "game/GameState.h"
#include "game/RecordLines.h"

namespace velmora::record {

void WriteResumeState(Writer& out, const GameState& s, const std::string& draws);
// Fills the fields into `s`; false, with the reader's why, on the first
// line that does not fit.
bool ReadResumeState(Reader& in, GameState& s, std::string& draws);
// Copies the fields from one state into another.
void CopyResumeState(const GameState& from, GameState& to);

bool IsPieceCode(Long c);
// Piece codes on the sea only (and on the two scratch cells, if allowed),
// at most a fleet a side.
bool FleetsFit(const RecordBoard& ban, bool scratchAllowed);

}  // namespace velmora::record
