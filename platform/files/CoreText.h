#pragma once
// The texts the core shows are plain UTF-8 Japanese, each marked where it is
// written: VELMORA_TEXT(context, text) is the literal itself here, and the
// ui's lupdate reads it as QT_TRANSLATE_NOOP, so that a text reworded has no
// translation until its English is written. The ui translates a core text
// where it reaches Qt: whole, line by line, or, for a text put together with
// numbers, names or paths, by the marked pattern it was filled from.
#include <initializer_list>
#include <string>
#include <string_view>

#define VELMORA_TEXT(context, text) text

namespace velmora {

// The context of the core's boxes, menus, log and file texts.
inline constexpr const char* kCoreTextContext = "CoreText";

// The pattern with %1 ... %9 put in, all at once: a "%1" inside an argument
// (a path) stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace velmora
