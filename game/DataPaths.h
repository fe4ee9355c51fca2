#pragma once
// Where the game's own files are found.
#include <string>
#include <vector>

namespace velmora {

// A bare file name (no folder in it) that is not in the current directory is
// taken from the first of the folders that holds it, since players start the
// game from a menu rather than from its folder. Any other name, and a bare
// name found nowhere, is returned unchanged, so that an error names it.
std::string ResolveDataPath(const std::string& name, const std::vector<std::string>& folders);

}  // namespace velmora
