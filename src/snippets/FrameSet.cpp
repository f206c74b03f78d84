// FrameSet: frame lines and frame-set documents.
#include "snippets/FrameSet.h"

namespace tw {

// Turns the boxes of up to three frames into the lines of a frame-set page. FrameDocument starts
// from a fixed head, adds the layout's tags with one FrameLine per frame used, and ends with the
// closing tag. Box texts go in as they stand.
std::string FrameLine(const FrameRow& row) {
  return "<FRAME SRC=\"" + row.source + "\" NAME=\"" + row.name + "\" SCROLLING=\"" +
         row.scrolling + "\"" + (row.noResize ? " NORESIZE" : "") + ">";
}

std::vector<std::string> FrameDocument(FrameLayout layout, const std::array<FrameRow, 3>& rows) {
  const FrameRow& f1 = rows[0];
  const FrameRow& f2 = rows[1];
  const FrameRow& f3 = rows[2];
  std::vector<std::string> doc = {"<HTML>", "<HEAD>", "<TITLE> Add Title Here </TITLE>",
                                  "</HEAD>"};
  // Captures the document by reference, so each case appends its lines after the head.
  auto add = [&doc](std::initializer_list<std::string> lines) {
    doc.insert(doc.end(), lines.begin(), lines.end());
  };
  // In the three-frame layouts frame 2's column width is typed into its
  // height box, the one box of that row those layouts show.
  switch (layout) {
    // Without a layout the page is just the head and the closing tag, five lines.
    case FrameLayout::None:
      break;
    case FrameLayout::TwoColumns:
      add({"<FRAMESET COLS=\"" + f1.width + "," + f2.width + "\">", FrameLine(f1), FrameLine(f2),
           "</FRAMESET>"});
      break;
    case FrameLayout::TwoRows:
      add({"<FRAMESET ROWS=\"" + f1.height + "," + f2.height + "\">", FrameLine(f1),
           FrameLine(f2), "</FRAMESET>"});
      break;
    // The column pair is nested as the first row and "*" gives it the height frame 3 leaves: a
    // height of "80" makes ROWS="*,80".
    case FrameLayout::ColumnsAboveRow:
      add({"<FRAMESET ROWS=\"*," + f3.height + "\">",
           "<FRAMESET COLS=\"" + f1.width + "," + f2.height + "\">", FrameLine(f1), FrameLine(f2),
           "</FRAMESET>", FrameLine(f3), "</FRAMESET>"});
      break;
    // Rows fill in the order written, so frame 3 and its height come first here.
    case FrameLayout::RowAboveColumns:
      add({"<FRAMESET ROWS=\"" + f3.height + ",*\">", FrameLine(f3),
           "<FRAMESET COLS=\"" + f1.width + "," + f2.height + "\">", FrameLine(f1), FrameLine(f2),
           "</FRAMESET>", "</FRAMESET>"});
      break;
  }
  doc.emplace_back("</HTML>");
  return doc;
}

}  // namespace tw
