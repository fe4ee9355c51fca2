#pragma once
// What it takes to go on with a game exactly, as lines of its record: the
// game's flags, cursors and counters, its grids and lists, the computer's
// capture table and the texts, each field once in a table.
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/RecordLines.h"

namespace velmora::record {

void WriteResumeState(Writer& out, const GameState& s, const std::string& draws);
// Fills the fields into `s` from a record of `version` whose game lines are
// `r`; false, with the reader's why, on the first line that does not fit,
// or when the state is none the game could have stood in between two of
// its steps (one side to move, a sound board, a selection of the player's
// own piece, a step of the level).
bool ReadResumeState(Reader& in, int version, const GameRecord& r, GameState& s,
                     std::string& draws);
// Copies the fields from one state into another.
void CopyResumeState(const GameState& from, GameState& to);

bool IsPieceCode(Long c);

// The names of the state's fields written today, each with its line's
// keyword ("value placemode", "grid ban"): for the format's description.
std::vector<std::string> ResumeFieldNames();

}  // namespace velmora::record
