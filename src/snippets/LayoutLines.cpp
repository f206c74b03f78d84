// LayoutLines: the multiple-column pair and the spacer line.
#include "snippets/LayoutLines.h"

namespace tw {

// Builds multiple-column and spacer tags from whole numbers, written in decimal without quotes. No
// range is checked, so zero or a negative number goes in as given.
std::vector<std::string> MultipleColumnsLines(std::int32_t columns, std::int32_t width,
                                              std::int32_t gutter) {
  return {"<multicol cols=" + std::to_string(columns) + " width=" + std::to_string(width) +
              " gutter=" + std::to_string(gutter) + ">",
          "</multicol>"};
}

std::vector<std::string> SpacerLines(bool horizontal, bool vertical, std::int32_t size) {
  std::vector<std::string> lines;
  // The two tests are independent: both flags would give two lines, horizontal first, and neither
  // gives an empty list.
  if (horizontal) lines.push_back("<spacer type=horizontal size=" + std::to_string(size) + ">");
  if (vertical) lines.push_back("<spacer type=vertical size=" + std::to_string(size) + ">");
  return lines;
}

}  // namespace tw
