// The font face and image lines.
#include <gtest/gtest.h>

#include "snippets/InputLines.h"

namespace tw {
namespace {

TEST(InputLines, LongNamesAreNeverCut) {
  const std::string name(300, 'x');
  EXPECT_EQ(FontFaceLine(name), "<font face=" + name + ">");
  EXPECT_EQ(ImageLine(name + ".gif"), "<img src=\"" + name + ".gif\">");
}

}  // namespace
}  // namespace tw
