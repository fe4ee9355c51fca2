// A pattern is filled all at once: what an argument holds is never read as
// a placeholder, and the placeholders may stand in any order.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/CoreText.h"

namespace velmora {
namespace {

TEST(Fill, PutsEachArgumentInItsPlaceholderOnce) {
  struct Case {
    const char* pattern;
    std::string a, b;
    std::string expected;
  };
  const Case cases[] = {
      {"読み込みできません（%1）: %2", "理由", "/a/b", "読み込みできません（理由）: /a/b"},
      {"%2 then %1", "one", "two", "two then one"},
      // a path that holds a placeholder of its own
      {"%1：%2", "%2", "/tmp/%1.dat", "%2：/tmp/%1.dat"},
      // a placeholder with no argument, and a lone % at the end, stay
      {"%1 %3 100%", "x", "y", "x %3 100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, {c.a, c.b}), c.expected) << c.pattern;
}

}  // namespace
}  // namespace velmora
