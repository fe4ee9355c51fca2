#pragma once
// A position written as the match runner's --show prints it: the rows of
// the sea, row 1 (the computer's home) on top, each led by its number or
// following the row before;
// the player's pieces as capitals by type (A the first type), the
// computer's in small letters, empty sea as '.', the island's closed cells
// as '#'; a '*' after a cell (the last move's end) is read past.
#include <string_view>

#include "game/GameState.h"

namespace velmora::testing {

// Sets every cell of the sea: the rows written as the text says, the rest
// empty. A row that is not eleven cells, a letter of no type or a row past
// the eleventh fails the test that reads it.
void PutTextBoard(GameState& s, std::string_view text);

}  // namespace velmora::testing
