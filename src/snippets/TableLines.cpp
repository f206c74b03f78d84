// TableLines: table lines and cell widths.
#include "snippets/TableLines.h"

#include <algorithm>

#include "snippets/CappedLines.h"

namespace tw {

// Builds an empty table from a list of cell widths. AutoWidths or ManualWidths makes one text per
// column, and TableLines repeats that list in each row, so its length alone sets the cells per
// row.
std::vector<std::string> AutoWidths(std::int16_t columns) {
  // A negative count must become 0 before the cast, or it would turn into a huge unsigned size.
  return std::vector<std::string>(static_cast<std::size_t>(std::max<int>(columns, 0)), "auto");
}

std::vector<std::string> ManualWidths(std::int16_t columns,
                                      const std::array<std::string, kWidthBoxes>& boxes) {
  // Keeps the end iterator inside the array: 7 columns take 5 boxes, -2 take none.
  const int n = std::clamp<int>(columns, 0, kWidthBoxes);
  return {boxes.begin(), boxes.begin() + n};
}

std::vector<std::string> TableLines(const TableFrame& frame, const std::vector<std::string>& cellWidths,
                                    Pos limit) {
  CappedLines lines(limit);
  auto add = [&](std::string line) { return lines.Add(std::move(line)); };
  if (!add("<table border=" + std::to_string(frame.border) + " cellpadding=" +
           std::to_string(frame.padding) + " cellspacing=" + std::to_string(frame.spacing) + ">"))
    return lines.Take();
  // An int counter can step past 32767, the largest row count.
  for (int r = 0; r < frame.rows; ++r) {
    if (!add("<tr>")) return lines.Take();
    for (const auto& w : cellWidths)
      if (!add("<td width=" + w + "></td>")) return lines.Take();
    if (!add("</tr>")) return lines.Take();
  }
  add("</table>");
  return lines.Take();
}

}  // namespace tw
