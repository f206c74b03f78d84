// FrameSet: the frame lines and the frame-set document of two or three frames.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tw {

enum class FrameLayout {
  None,             // no layout chosen yet
  TwoColumns,       // frame 1 left, frame 2 right
  TwoRows,          // frame 1 above frame 2
  ColumnsAboveRow,  // frames 1 and 2 side by side, frame 3 across the bottom
  RowAboveColumns,  // frame 3 across the top, frames 1 and 2 side by side below
};

// One frame's boxes, as bytes.
struct FrameRow {
  std::string source;
  std::string name;
  std::string width;
  std::string height;
  std::string scrolling;
  bool noResize = false;
};

// "<FRAME SRC=... NAME=... SCROLLING=...>", with " NORESIZE" when ticked.
std::string FrameLine(const FrameRow& row);

// The whole document for the layout; frame 3 is read only by the layouts
// that have three frames, and its width never.
std::vector<std::string> FrameDocument(FrameLayout layout, const std::array<FrameRow, 3>& rows);

}  // namespace tw
