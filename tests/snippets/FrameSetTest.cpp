// The frame lines and the frame-set documents.
#include <gtest/gtest.h>

#include "snippets/FrameSet.h"

#include "../support/Lines.h"

namespace tw {
namespace {

using test::Lines;

// Checks single frame tags from FrameLine and whole documents from FrameDocument, which takes a
// layout and always three rows of box values. Doc wraps the expected middle lines in these four
// head lines and the closing HTML tag, so each case spells out only its frame sets. StartRow
// supplies untouched boxes, and the cases change single fields of it to show which boxes a layout
// reads.
const Lines kHead = {"<HTML>", "<HEAD>", "<TITLE> Add Title Here </TITLE>", "</HEAD>"};

// Copies the head first, so kHead stays unchanged between cases. An empty middle gives the five
// lines expected when no layout is chosen.
Lines Doc(const Lines& middle) {
  Lines d = kHead;
  d.insert(d.end(), middle.begin(), middle.end());
  d.emplace_back("</HTML>");
  return d;
}

// Start values of the boxes: sizes "*", scrolling "Auto", the rest empty.
FrameRow StartRow() { return {"", "", "*", "*", "Auto", false}; }

// The third and fourth fields, the width and height, leave no trace in the frame tag; they matter
// only to the enclosing frame set. Names and sources holding a single blank are kept, not trimmed.
TEST(FrameLine, joinsTheBoxesAndAddsNoResizeWhenTicked) {
  EXPECT_EQ(FrameLine(StartRow()), R"(<FRAME SRC="" NAME="" SCROLLING="Auto">)");
  EXPECT_EQ(FrameLine({"main.htm", "_top", "1", "2", "No", true}),
            R"(<FRAME SRC="main.htm" NAME="_top" SCROLLING="No" NORESIZE>)");
  EXPECT_EQ(FrameLine({" ", " ", "*", "*", "Auto", false}),
            R"(<FRAME SRC=" " NAME=" " SCROLLING="Auto">)");
}

// Two-frame layouts take both sizes from the same kind of box: widths for columns, heights for
// rows. In the three-frame layouts the inner columns are expected as "100,200", which is frame 1's
// width box and frame 2's height box, and the row's size 50 comes from frame 3's height box. The
// text W3 must not turn up in any expected document.
TEST(FrameDocument, buildsEachLayoutFromTheBoxesItUses) {
  const std::string start = FrameLine(StartRow());
  // Frame 1 100 wide, frame 2's height box 200, frame 3's height box 50;
  // frame 3's width box holds a value no layout may use.
  std::array<FrameRow, 3> sized = {
      FrameRow{"a.htm", "", "100", "*", "Auto", false},
      FrameRow{"b.htm", "", "*", "200", "Auto", false},
      FrameRow{"c.htm", "", "W3", "50", "Auto", false}};
  const std::string a = R"(<FRAME SRC="a.htm" NAME="" SCROLLING="Auto">)";
  const std::string b = R"(<FRAME SRC="b.htm" NAME="" SCROLLING="Auto">)";
  const std::string c = R"(<FRAME SRC="c.htm" NAME="" SCROLLING="Auto">)";
  std::array<FrameRow, 3> rows20 = {StartRow(), StartRow(), StartRow()};
  rows20[0].height = "20%";
  // Frame 3 is changed here while the layout has only two frames, so neither its source nor its
  // NORESIZE may reach the output.
  std::array<FrameRow, 3> hidden3 = {StartRow(), StartRow(), StartRow()};
  hidden3[2].noResize = true;
  hidden3[2].source = "never.htm";

  const struct {
    const char* what;
    FrameLayout layout;
    std::array<FrameRow, 3> rows;
    Lines expected;
  } cases[] = {
      {"no layout", FrameLayout::None, sized, Doc({})},
      {"two columns at start values", FrameLayout::TwoColumns,
       {StartRow(), StartRow(), StartRow()},
       Doc({R"(<FRAMESET COLS="*,*">)", start, start, "</FRAMESET>"})},
      {"two columns use the width boxes", FrameLayout::TwoColumns, sized,
       Doc({R"(<FRAMESET COLS="100,*">)", a, b, "</FRAMESET>"})},
      {"two rows use the height boxes", FrameLayout::TwoRows, rows20,
       Doc({R"(<FRAMESET ROWS="20%,*">)", start, start, "</FRAMESET>"})},
      {"frame 3 of a two-frame layout has no effect", FrameLayout::TwoRows, hidden3,
       Doc({R"(<FRAMESET ROWS="*,*">)", start, start, "</FRAMESET>"})},
      {"columns above a row", FrameLayout::ColumnsAboveRow, sized,
       Doc({R"(<FRAMESET ROWS="*,50">)", R"(<FRAMESET COLS="100,200">)", a, b, "</FRAMESET>", c,
            "</FRAMESET>"})},
      {"a row above columns", FrameLayout::RowAboveColumns, sized,
       Doc({R"(<FRAMESET ROWS="50,*">)", c, R"(<FRAMESET COLS="100,200">)", a, b, "</FRAMESET>",
            "</FRAMESET>"})},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    EXPECT_EQ(FrameDocument(tc.layout, tc.rows), tc.expected);
  }
}

TEST(FrameDocument, keepsLongLinesWhole) {
  std::array<FrameRow, 3> rows = {StartRow(), StartRow(), StartRow()};
  rows[0].source = std::string(300, 's');
  const Lines doc = FrameDocument(FrameLayout::TwoColumns, rows);
  EXPECT_EQ(doc[5], "<FRAME SRC=\"" + rows[0].source + R"(" NAME="" SCROLLING="Auto">)");
}

}  // namespace
}  // namespace tw
