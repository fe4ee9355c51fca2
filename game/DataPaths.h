#pragma once
// Where the game's own files are found.
#include <string>
#include <vector>

#include "game/Platform.h"

namespace velmora {

// A bare file name (no folder in it) that is not in the current directory is
// taken from the first of the folders that holds it, since players start the
// game from a menu rather than from its folder. Any other name, and a bare
// name found nowhere, is returned unchanged, so that an error names it.
std::string ResolveDataPath(const std::string& name, const std::vector<std::string>& folders);

// The shipped file a bare shipped name stands for in a language: in English
// the sheets, the sea, the banner and the data file drawn or written in
// English, so that a player who chooses English reads English on the board
// without touching the file settings. A player's own file is itself.
std::string InLanguage(const std::string& name, Language language);

// The file a path in use opens: in the game's language, beside the program.
std::string FileToOpen(const Platform& p, const std::string& path);

}  // namespace velmora
