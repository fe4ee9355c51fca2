// Feeds arbitrary bytes to the piece data file reader, as start-up reads it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Startup.h"
#include "platform/files/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines;
  velmora::FileError error;
  if (!velmora::files::SplitCp932Lines(std::string(data, data + size), lines, error)) return 0;
  velmora::GameState s;
  std::string why;
  velmora::ReadDataFile(s, lines, why);
  return 0;
}
