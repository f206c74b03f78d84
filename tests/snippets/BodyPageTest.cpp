// The body tag builder.
#include <gtest/gtest.h>

#include "snippets/BodyPage.h"

namespace tw {
namespace {

// Feeds sets of body values to BodyLine and compares the whole returned tag, so quoting, attribute
// order and blanks are all fixed. The five colour attributes appear even when empty, while the
// image and the fixed flag add text only when given. Without an image its place stays empty
// between two blanks, so bgcolor="" is followed by two blanks before text.
struct BodyLineCase {
  const char* what;
  BodyValues values;
  const char* expected;
};

TEST(BodyLine, writesEveryColourAndOnlyTheChosenExtras) {
  const BodyLineCase cases[] = {
      {"all empty: two blanks after bgcolor", {},
       R"(<body bgcolor=""  text="" link="" vlink="" alink="">)"},
      {"image and fixed background",
       {"#FFFFFF", "#000000", "#0000FF", "#800080", "#FF0000", "back.gif", true},
       R"(<body bgcolor="#FFFFFF" background="back.gif" BGPROPERTIES=FIXED text="#000000" link="#0000FF" vlink="#800080" alink="#FF0000">)"},
      {"fixed without image keeps both blanks", {"#C0C0C0", "", "", "", "", "", true},
       R"(<body bgcolor="#C0C0C0"  BGPROPERTIES=FIXED text="" link="" vlink="" alink="">)"},
      {"image without fixed", {"", "", "", "", "", "a b.jpg", false},
       R"(<body bgcolor="" background="a b.jpg" text="" link="" vlink="" alink="">)"},
      {"values go in as typed", {"navy", "x\"y", "", "", "#12", "", false},
       R"(<body bgcolor="navy"  text="x"y" link="" vlink="" alink="#12">)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BodyLine(c.values), c.expected);
  }
}

// A 300-character text colour must come back whole, with the link, vlink and alink attributes
// still closing the tag after it.
TEST(BodyLine, isNeverCutShort) {
  BodyValues v;
  v.text = std::string(300, 't');
  EXPECT_EQ(BodyLine(v), R"(<body bgcolor=""  text=")" + v.text + R"(" link="" vlink="" alink="">)");
}

}  // namespace
}  // namespace tw
