#pragma once
// Loading a picture file (bitmap, JPEG, PNG, ...) into a Surface.
#include <string>

#include "platform/Surface.h"
#include "platform/files/CoreText.h"

namespace velmora {

// Why a picture does not load, each with the file's path.
inline constexpr const char* kPictureTooLargeText =
    VELMORA_TEXT("CoreText", "画像が大きすぎます: %1");
inline constexpr const char* kNotAPictureText =
    VELMORA_TEXT("CoreText", "画像ファイルではありません: %1");
inline constexpr const char* kPictureCutShortText =
    VELMORA_TEXT("CoreText", "画像ファイルが途中までしかありません（壊れています）: %1");
// A sprite sheet smaller than the pieces need: its least width and height.
inline constexpr const char* kSheetTooSmallText =
    VELMORA_TEXT("CoreText", "こまの画像が小さすぎます (%1 x %2 以上が必要です): %3");

// False, with the reason, when the file is missing or holds no picture.
bool LoadPictureFile(const std::string& path, Surface& out, std::string& why);

// The file beside `path` drawn at `scale` times its size: NAME@2x.EXT.
std::string ScaledPicturePath(const std::string& path, int scale);
// The picture `path` (whose size-one pixels are `picture`) at `scale`: the
// file drawn at that size beside it when there is one exactly `scale` times
// as wide and high, else `picture` enlarged pixel by pixel.
Surface PictureAtScale(const std::string& path, const Surface& picture, int scale);

}  // namespace velmora
