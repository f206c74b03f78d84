// MemoViewLayout: the view's margins, what counts as a control byte and its
// scroll bars, shared by the files of the view.
#pragma once

#include <QtCore/qnamespace.h>

class QScrollBar;
class QStyle;

namespace tw::memoview {

inline constexpr int kLeftMargin = 2;   // pixels between the viewport edge and the text
inline constexpr int kRightMargin = 3;  // pixels kept free on the right, caret included
inline constexpr int kCaretWidth = 1;   // pixels

// Bytes drawn as boxes rather than glyphs, and never typed.
inline bool IsControl(char16_t u) { return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0); }

// A scroll bar that repaints only where its slider was and is when nothing
// else about it changed, painted in `style` (which must outlive it).
QScrollBar* NewQuietScrollBar(Qt::Orientation o, QStyle* style);
// Sets a bar's range without the scroll area's relayout, unless the value
// has to move with it.
void SetRangeQuietly(QScrollBar& bar, int minimum, int maximum);

}  // namespace tw::memoview
