#pragma once
// The types' short names, as the notes' bands and the reveal without its
// pictures draw them: no two types alike, whatever the data file calls them.
#include <QString>
#include <array>
#include <string>

#include "game/GameState.h"

namespace velmora {

using ShortNameList = std::array<QString, kLastType + 1>;  // types 1..14; 0 unused

// The shipped names keep the short names the pieces' pictures show (the
// English ones theirs); any other name begins as its first two characters,
// and names that begin alike grow word by word until they differ.
ShortNameList ShortNamesOf(const std::array<std::string, 16>& names);

// A type's short name under the data file in use; empty for no type.
QString ShortName(const GameState& s, Integer type);

}  // namespace velmora
