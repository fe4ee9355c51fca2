#pragma once
// A position written as the match runner's --show prints it: eleven rows,
// row 1 (the computer's home) on top, each optionally led by its number;
// the player's pieces as capitals by type (A the first type), the
// computer's in small letters, empty sea as '.', the island's closed cells
// as '#'; a '*' after a cell (the last move's end) is read past.
#include <string_view>

#include "game/GameState.h"

namespace velmora::testing {

// Sets every cell of the board from the text; a text that is not eleven
// rows of eleven cells fails the test that reads it and leaves the board
// as far as it was read.
void PutTextBoard(GameState& s, std::string_view text);

}  // namespace velmora::testing
