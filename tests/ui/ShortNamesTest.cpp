/*
 * Checks that the short names made for the piece types stay distinct and readable, both for the
 * shipped data files and for awkward names a player may enter. The table of full names, indexed by
 * type from 1, goes through ShortNamesOf, and ExpectDistinct then looks for empty or repeated
 * results. The parameterised test first fills the table with names that differ in one letter, then
 * puts its row's names over them, so these have to hold against a full set.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "game/Startup.h"
#include "platform/files/Files.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/ShortNames.h"

namespace velmora {
namespace {

std::array<std::string, 16> NamesOf(const char* file) {
  return testing::ShippedDataFile(file).KomaName;
}

void ExpectDistinct(const ShortNameList& shortNames) {
  std::set<QString> seen;
  for (Long t = 1; t <= kLastType; ++t) {
    const QString& n = shortNames[static_cast<std::size_t>(t)];
    EXPECT_FALSE(n.isEmpty()) << "type " << t;
    EXPECT_TRUE(seen.insert(n).second) << "type " << t << " repeats " << n.toStdString();
  }
}

// The shipped files: the Japanese names are those on the pieces' pictures,
// the English ones all different (their first two letters make "Li" of both
// light ships and "Ba" of both battleships).
TEST(ShortNames, TheShippedFilesKeepThePicturesNamesAndTellEveryTypeApart) {
  const ShortNameList japanese = ShortNamesOf(NamesOf("easydata.dat"));
  // Counted from 0 while types count from 1, hence pictures[t - 1]: type 1 is 正空.
  const char* const pictures[] = {"正空", "軽空", "ド戦", "戦艦", "巡戦", "巡洋", "軽巡",
                                  "駆逐", "工作", "潜水", "機雷", "戦闘", "雷撃", "輸送"};
  for (Long t = 1; t <= kLastType; ++t)
    EXPECT_EQ(japanese[static_cast<std::size_t>(t)].toStdString(), pictures[t - 1]) << t;
  ExpectDistinct(japanese);
  ExpectDistinct(ShortNamesOf(NamesOf("easydata-en.dat")));
}

// A player's own names: each row puts a few names in, the other types keep
// names of their own; the short names must all differ, and the listed ones
// read as given.
struct OwnNames {
  const char* what;
  std::vector<std::pair<Long, const char*>> names;
  // May be empty; the row then checks distinctness alone.
  std::vector<std::pair<Long, const char*>> expected;
};

void PrintTo(const OwnNames& n, std::ostream* os) { *os << n.what; }

class ShortNamesOfOwnFiles : public ::testing::TestWithParam<OwnNames> {};

TEST_P(ShortNamesOfOwnFiles, DifferAndStayShort) {
  std::array<std::string, 16> names{};
  // Type 1 becomes "Type b" and type 14 "Type o", so the names left in place are alike up to their
  // last letter.
  for (Long t = 1; t <= kLastType; ++t) names[t] = "Type " + std::string(1, char('a' + t));
  for (const auto& [t, name] : GetParam().names) names[t] = name;
  const ShortNameList shortNames = ShortNamesOf(names);
  ExpectDistinct(shortNames);
  for (const auto& [t, expected] : GetParam().expected)
    EXPECT_EQ(shortNames[static_cast<std::size_t>(t)].toStdString(), expected) << t;
}

// Two words give letters of both: Small carrier and Small cruiser become SmCa and SmCr. One word
// grows until it differs: Battleships and Battlecruisers share Battle, so seven letters are
// needed. Trailing padding, including the full-width space, has no effect on the result.
INSTANTIATE_TEST_SUITE_P(
    Tricky, ShortNamesOfOwnFiles,
    ::testing::Values(OwnNames{"two words alike at first",
                               {{2, "Small carrier"}, {7, "Small cruiser"}},
                               {{2, "SmCa"}, {7, "SmCr"}}},
                      OwnNames{"one word alike far in",
                               {{4, "Battleships"}, {5, "Battlecruisers"}},
                               {{4, "Battles"}, {5, "Battlec"}}},
                      OwnNames{"a name of one letter's word",
                               {{12, "A bomber"}, {13, "A boat"}},
                               {{12, "ABom"}, {13, "ABoa"}}},
                      OwnNames{"names unlike keep two characters",
                               {{1, "Carrier"}, {14, "Transport"}},
                               {{1, "Ca"}, {14, "Tr"}}},
                      OwnNames{"Japanese alike in their first two",
                               {{5, "巡洋戦艦隊"}, {6, "巡洋艦"}},
                               {{5, "巡洋戦"}, {6, "巡洋艦"}}},
                      OwnNames{"a name that is another's shipped short name",
                               {{5, "巡洋戦艦"}, {6, "巡戦艦"}, {7, "重巡洋艦"}},
                               {}},
                      OwnNames{"the same name twice", {{8, "Destroyers"}, {9, "Destroyers"}}, {}},
                      OwnNames{"empty names", {{10, ""}, {11, ""}, {3, "  "}}, {}},
                      OwnNames{"a shipped name with the file's padding",
                               {{1, "正規空母　"}, {2, "Light carrier   "}},
                               {{1, "正空"}, {2, "LCar"}}}),
    [](const auto& c) {
      // A test name may hold only letters, digits and underscores, so each other character of the
      // phrase becomes an underscore.
      std::string name;
      for (const char ch : std::string(c.param.what)) name += std::isalnum(ch) ? ch : '_';
      return name;
    });

}  // namespace
}  // namespace velmora
