// The horizontal rule line.
#include <gtest/gtest.h>

#include "snippets/RuleLine.h"

namespace tw {
namespace {

// Passes size, width and align as free text and expects each between quotes, even when empty or
// not a known alignment such as "justify me". The noshade flag adds a bare word just before the
// closing bracket.
TEST(RuleLine, QuotesEveryValueAndAddsNoshadeWhenAsked) {
  struct Case {
    std::string size, width, align;
    bool noshade;
    std::string expected;
  } cases[] = {
      {"1", "100%", "center", false, "<hr size=\"1\" width=\"100%\" align=\"center\">"},
      {"1", "100%", "left", true, "<hr size=\"1\" width=\"100%\" align=\"left\" noshade>"},
      {"", "", "", false, "<hr size=\"\" width=\"\" align=\"\">"},
      {"3px", "50", "justify me", true, "<hr size=\"3px\" width=\"50\" align=\"justify me\" noshade>"},
  };
  for (const auto& c : cases) EXPECT_EQ(RuleLine(c.size, c.width, c.align, c.noshade), c.expected);
}

}  // namespace
}  // namespace tw
