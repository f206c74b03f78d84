// The multiple-column pair and the spacer line.
#include <gtest/gtest.h>

#include "snippets/LayoutLines.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

// Fixes the exact text of two layout builders that write their numbers unquoted and with their
// sign. The extreme 2147483647 shows that the largest 32-bit value is written out in full.
TEST(MultipleColumnsLines, OpeningWithItsNumbersAndTheClosingTag) {
  EXPECT_EQ(MultipleColumnsLines(0, 0, 0), (Lines{"<multicol cols=0 width=0 gutter=0>", "</multicol>"}));
  EXPECT_EQ(MultipleColumnsLines(3, -250, 2147483647),
            (Lines{"<multicol cols=3 width=-250 gutter=2147483647>", "</multicol>"}));
}

// The first flag selects horizontal and the second vertical; with neither set the result is an
// empty list, whatever the size.
TEST(SpacerLines, OneLineForTheChosenDirection) {
  EXPECT_EQ(SpacerLines(true, false, 0), Lines{"<spacer type=horizontal size=0>"});
  EXPECT_EQ(SpacerLines(false, true, 20), Lines{"<spacer type=vertical size=20>"});
  EXPECT_EQ(SpacerLines(false, true, -3), Lines{"<spacer type=vertical size=-3>"});
  EXPECT_EQ(SpacerLines(false, false, 5), Lines{});
}

}  // namespace
}  // namespace tw
