// The table lines, the cell widths and the 16-bit counts.
#include <gtest/gtest.h>

#include "snippets/TableLines.h"

#include "../support/Lines.h"

namespace tw {
namespace {

using test::Joined;
using test::Lines;

// Builds tables from a TableFrame, which holds border, padding, spacing and row count in that
// order, and a list of cell widths whose length sets the number of columns. AutoWidths fills that
// list with "auto", while ManualWidths takes texts from the five width boxes. Every row repeats
// the same widths. Further tests cover the byte limit and the step that squeezes typed counts into
// 16 bits.
TEST(TableLines, BuildsEveryRowAndCellInOrder) {
  const std::array<std::string, kWidthBoxes> boxes{"40%", "60%", "10", "20", "30"};
  const std::array<std::string, kWidthBoxes> cleared{};
  struct Case {
    const char* what;
    TableFrame frame;
    // Negative counts give an empty width list, so rows are written without cells. Asking
    // ManualWidths for 8 columns yields five cells, as there are only five boxes to read from.
    std::vector<std::string> widths;
    Lines expected;
  } cases[] = {
      {"2 x 2, border 1, automatic",
       {1, 0, 0, 2},
       AutoWidths(2),
       {"<table border=1 cellpadding=0 cellspacing=0>", "<tr>", "<td width=auto></td>",
        "<td width=auto></td>", "</tr>", "<tr>", "<td width=auto></td>", "<td width=auto></td>",
        "</tr>", "</table>"}},
      {"2 x 2 manual takes the first two boxes",
       {1, 0, 0, 2},
       ManualWidths(2, boxes),
       {"<table border=1 cellpadding=0 cellspacing=0>", "<tr>", "<td width=40%></td>",
        "<td width=60%></td>", "</tr>", "<tr>", "<td width=40%></td>", "<td width=60%></td>",
        "</tr>", "</table>"}},
      {"untouched dialog", {0, 0, 0, 0}, AutoWidths(0),
       {"<table border=0 cellpadding=0 cellspacing=0>", "</table>"}},
      {"no columns, three rows", {0, 0, 0, 3}, AutoWidths(0),
       {"<table border=0 cellpadding=0 cellspacing=0>", "<tr>", "</tr>", "<tr>", "</tr>", "<tr>",
        "</tr>", "</table>"}},
      {"negative numbers are written with their sign", {-3, 12, -40, 1}, AutoWidths(1),
       {"<table border=-3 cellpadding=12 cellspacing=-40>", "<tr>", "<td width=auto></td>", "</tr>",
        "</table>"}},
      {"negative rows build no rows", {0, 0, 0, -2}, AutoWidths(3),
       {"<table border=0 cellpadding=0 cellspacing=0>", "</table>"}},
      {"negative columns build rows without cells", {0, 0, 0, 1}, AutoWidths(-4),
       {"<table border=0 cellpadding=0 cellspacing=0>", "<tr>", "</tr>", "</table>"}},
      {"cleared boxes give empty widths", {0, 0, 0, 1}, ManualWidths(3, cleared),
       {"<table border=0 cellpadding=0 cellspacing=0>", "<tr>", "<td width=></td>",
        "<td width=></td>", "<td width=></td>", "</tr>", "</table>"}},
      {"more than five columns use the five boxes", {0, 0, 0, 1}, ManualWidths(8, boxes),
       {"<table border=0 cellpadding=0 cellspacing=0>", "<tr>", "<td width=40%></td>",
        "<td width=60%></td>", "<td width=10></td>", "<td width=20></td>", "<td width=30></td>",
        "</tr>", "</table>"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TableLines(c.frame, c.widths), c.expected) << c.what;
}

TEST(TableLines, LongWidthTextIsNeverCut) {
  const std::string wide(300, '9');
  const Lines lines = TableLines({0, 0, 0, 1}, ManualWidths(1, {wide, "", "", "", ""}));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "<td width=" + wide + "></td>");
}

TEST(TableLines, StopsAtTheFirstLinePastTheLimit) {
  // 32767 x 32767 cells would be about 22 GB of lines.
  const Lines lines = TableLines({0, 0, 0, 32767}, AutoWidths(32767));
  // The line that passes the limit is kept as the last one, so the text must fit without it and
  // exceed the limit with it.
  Lines allButLast(lines.begin(), lines.end() - 1);
  EXPECT_LE(static_cast<Pos>(Joined(allButLast).size()), kEditCapacity);
  EXPECT_GT(static_cast<Pos>(Joined(lines).size()), kEditCapacity);

  // A table that fits exactly is built whole.
  const Lines whole = TableLines({0, 0, 0, 2}, AutoWidths(2));
  // The limit is set to exactly the joined size of the finished table, which shows that reaching
  // the limit is allowed and only passing it stops the building.
  EXPECT_EQ(TableLines({0, 0, 0, 2}, AutoWidths(2), static_cast<Pos>(Joined(whole).size())), whole);
}

// Counts wrap modulo 65536 into the signed 16-bit range: 70000 becomes 4464, and 32768 becomes
// -32768.
TEST(TableCounts, WrapAsSixteenBitValuesAndForceAutoOutsideZeroToFive) {
  struct Case {
    std::int32_t typed;
    std::int16_t stored;
    bool forcesAuto;
  } cases[] = {
      {0, 0, false},       {5, 5, false},          {6, 6, true},           {-1, -1, true},
      {32767, 32767, true}, {32768, -32768, true}, {65536, 0, false},      {65537, 1, false},
      {65544, 8, true},     {-65535, 1, false},    {70000, 4464, true},    {-32769, 32767, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(As16Bit(c.typed), c.stored) << c.typed;
    // The width rule looks at the wrapped count, not the typed one. 65537 is stored as 1 and
    // leaves manual widths possible, while 65544 is stored as 8 and forces automatic ones.
    EXPECT_EQ(ForcesAutoWidth(As16Bit(c.typed)), c.forcesAuto) << c.typed;
  }
}

}  // namespace
}  // namespace tw
