// TableLines: the lines of an empty table and the counts and widths that
// shape it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"

namespace tw {

// The frame of a table as the Table Data dialog holds it.
struct TableFrame {
  std::int32_t border = 0;   // written as it stands
  std::int32_t padding = 0;
  std::int32_t spacing = 0;
  std::int16_t rows = 0;     // a 16-bit count; negative builds no rows
};

// The Column Width dialog has this many width boxes; wider manual tables
// cannot be asked for.
inline constexpr int kWidthBoxes = 5;

// Column and row counts are kept as 16-bit values: a larger number wraps
// round as a 16-bit store does (65537 columns are 1 column).
constexpr std::int16_t As16Bit(std::int32_t v) { return static_cast<std::int16_t>(v); }

// Only 0 to 5 columns can have typed widths; any other count forces Auto.
constexpr bool ForcesAutoWidth(std::int16_t columns) { return columns < 0 || columns > kWidthBoxes; }

// The width text of each cell of a row: "auto" per column in automatic mode;
// the first `columns` boxes (at most five) in manual mode. A negative column
// count gives rows without cells.
std::vector<std::string> AutoWidths(std::int16_t columns);
std::vector<std::string> ManualWidths(std::int16_t columns,
                                      const std::array<std::string, kWidthBoxes>& boxes);

// The table's lines: the opening tag, per row "<tr>", one
// "<td width=" + w + "></td>" per cell width w and "</tr>", then "</table>".
// Building stops at the first line that takes the lines past `limit` bytes
// (each line counted with its CR LF): no memo could hold the rest, and the
// transfer then refuses that line as it would the whole table. Without the
// stop, 32767 x 32767 cells would be built in memory first.
std::vector<std::string> TableLines(const TableFrame& frame, const std::vector<std::string>& cellWidths,
                                    Pos limit = kEditCapacity);

}  // namespace tw
