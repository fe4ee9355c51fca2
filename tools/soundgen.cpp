// Writes the game's sounds into a folder, one WAV file each:
//   build/velmora-soundgen build/data/sounds
// The build runs it; the files are never kept in the source tree.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/SoundSynth.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (std::size_t i = 0; i < velmora::kSoundCount; ++i) {
    const auto sound = static_cast<velmora::Sound>(i);
    const std::vector<std::uint8_t> bytes =
        velmora::soundgen::WavFile(velmora::soundgen::Synthesise(sound));
    const std::filesystem::path path = folder / velmora::kSoundFiles[i];
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.string().c_str());
      return 1;
    }
  }
  return 0;
}
