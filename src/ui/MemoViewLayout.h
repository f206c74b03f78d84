// MemoViewLayout: the view's margins and what counts as a control byte,
// shared by its input and painting halves.
#pragma once

namespace tw::memoview {

inline constexpr int kLeftMargin = 2;   // pixels between the viewport edge and the text
inline constexpr int kRightMargin = 3;  // pixels kept free on the right, caret included
inline constexpr int kCaretWidth = 1;   // pixels

// Bytes drawn as boxes rather than glyphs, and never typed.
inline bool IsControl(char16_t u) { return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0); }

}  // namespace tw::memoview
