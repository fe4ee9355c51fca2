#pragma once
// A failed file operation: the number and text of the platform's error.
// Number 75 is the path/file access error (raised for an empty path, which a
// cancelled dialog gives); 53 a missing file, 76 a missing folder, 70 no access.
#include <string>

namespace velmora {

struct FileError {
  int number = 0;
  std::string description;
};

constexpr int kPathFileAccessError = 75;
constexpr int kFileNotFoundError = 53;  // the folder exists, the file does not

}  // namespace velmora
