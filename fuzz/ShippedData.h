#pragma once
// A game state with the shipped data file read, as start-up leaves it; the
// fuzz targets that play start from it. A data file that does not load is
// the fuzz run's fault, not an input's.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Startup.h"
#include "platform/files/Files.h"

namespace velmora::fuzz {

inline GameState WithShippedData() {
  GameState s;
  std::vector<std::string> lines;
  FileError error;
  std::string why;
  if (!files::ReadTextLines(VELMORA_SOURCE_DIR "/assets/easydata.dat", lines, error) ||
      !ReadDataFile(s, lines, why)) {
    std::fprintf(stderr, "fuzz: the shipped data file does not load\n");
    std::abort();
  }
  s.QuoteChar = "\"";
  return s;
}

}  // namespace velmora::fuzz
