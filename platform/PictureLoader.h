#pragma once
// Loading a picture file (bitmap, JPEG, PNG, ...) into a Surface.
#include <string>

#include "platform/Surface.h"

namespace velmora {

// False, with the reason, when the file is missing or holds no picture.
bool LoadPictureFile(const std::string& path, Surface& out, std::string& why);

}  // namespace velmora
