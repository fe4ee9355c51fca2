#pragma once
// The platforms' random source as text, for a saved game that goes on with
// the draws it would have had.
#include <random>
#include <sstream>
#include <string>

namespace velmora {

inline std::string DrawsText(const std::mt19937& rng) {
  std::ostringstream out;
  out << rng;
  return out.str();
}

// False, and `rng` as it was, for text that is no generator's state.
inline bool DrawsFromText(const std::string& text, std::mt19937& rng) {
  std::istringstream in(text);
  std::mt19937 read;
  in >> read;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  rng = read;
  return true;
}

}  // namespace velmora
