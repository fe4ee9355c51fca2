// The seeds of a long run of games cut into parts of equal size, one test
// case each, so that the parts run side by side and none holds the end of
// the run; together they play every seed once.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::match {

struct SeedRange {
  std::uint32_t first;
  std::uint32_t last;
  std::uint32_t Count() const { return last - first + 1; }
};

// What a failing case prints of its range.
inline void PrintTo(const SeedRange& r, std::ostream* os) { *os << r.first << ".." << r.last; }

// Seeds 1 to games in the given number of parts.
inline std::vector<SeedRange> SeedParts(std::uint32_t games, std::uint32_t parts) {
  std::vector<SeedRange> out;
  for (std::uint32_t i = 0; i < parts; ++i)
    out.push_back({i * games / parts + 1, (i + 1) * games / parts});
  return out;
}

// "Seeds1To125": the case's name says which games it plays.
inline std::string SeedRangeName(const SeedRange& r) {
  return "Seeds" + std::to_string(r.first) + "To" + std::to_string(r.last);
}

}  // namespace velmora::match
