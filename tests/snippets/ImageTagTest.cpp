// The image tag line.
#include <gtest/gtest.h>

#include "snippets/ImageTag.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

// Passes a horizontal alignment and the text fields to ImageLines and compares the list of lines
// it returns. The tag carries two align attributes, the first from the enum and the second from
// the fourth field, so a left photo with "top" gets both. Empty fields still write their
// attributes with empty quotes.
TEST(ImageLines, WritesEveryAttributeWithBothAligns) {
  const ImageFields photo{"photo.gif", "", "Me", "top", "0", "", ""};
  const std::string longAlt(300, 'a');
  const struct {
    const char* what;
    // None yields an empty list rather than a tag without alignment, even when the other fields
    // are filled in.
    HorizontalAlign align;
    ImageFields fields;
    Lines expected;
  } cases[] = {
      {"a photo aligned left", HorizontalAlign::Left, photo,
       {R"(<img src="photo.gif" lowsrc="" alt="Me" align="left" align="top" border="0" hspace="" vspace="">)"}},
      {"right, every field", HorizontalAlign::Right, {"a.gif", "b.gif", "A b", "none", "1", "2", "3"},
       {R"(<img src="a.gif" lowsrc="b.gif" alt="A b" align="right" align="none" border="1" hspace="2" vspace="3">)"}},
      {"all empty", HorizontalAlign::Left, {},
       {R"(<img src="" lowsrc="" alt="" align="left" align="" border="" hspace="" vspace="">)"}},
      {"neither alignment checked: no line", HorizontalAlign::None, photo, {}},
      // Past 255 characters the tag still ends whole.
      {"a long alternative text keeps the tag's end", HorizontalAlign::Left, {"p", "", longAlt, "top", "", "", ""},
       {"<img src=\"p\" lowsrc=\"\" alt=\"" + longAlt +
        R"(" align="left" align="top" border="" hspace="" vspace="">)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ImageLines(c.align, c.fields), c.expected) << c.what;
}

}  // namespace
}  // namespace tw
