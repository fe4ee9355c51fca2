// Feeds arbitrary bytes to the picture loader through a temporary file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/TempFile.h"
#include "platform/PictureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const velmora::fuzz::TempFile file("velmora-picture-fuzz");
  if (!file.Write(data, size)) return 0;
  velmora::Surface s;
  std::string why;
  velmora::LoadPictureFile(file.Path(), s, why);
  return 0;
}
