/*
 * Builds the text in one pass over the pattern, appending arguments straight to the output.
 */
#include "platform/files/CoreText.h"

namespace velmora {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto n = static_cast<std::size_t>(next - '1');
    // With two arguments, %2 gives n = 1 and is replaced; %3 stays as written.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
      out += *(args.begin() + n);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace velmora
