// CaretNavigation: the keyboard's caret moves over an EditBuffer.
#include "editor/CaretNavigation.h"

#include <algorithm>

#include "editor/WordMotion.h"

namespace tw {

LineNo CaretDisplayLine(const EditBuffer& buffer, bool atWrapEnd) {
  const Pos caret = buffer.Caret();
  const LineNo line = buffer.LineFromPosition(caret);
  if (atWrapEnd && line > 0 && buffer.LineOffset(line) == caret && buffer.LineEndsAtWrap(line - 1))
    return line - 1;
  return line;
}

CaretTarget CaretNavigator::Target(CaretMove move, bool extend, const ShownCaret& shown) const {
  const GapText& t = buffer_.Content();
  const Pos caret = buffer_.Caret();
  const Pos n = buffer_.TextLength();
  const bool collapse = !extend && buffer_.SelectionLength() > 0;
  auto crlfAt = [&](Pos i) { return t.CrLfAt(i); };
  // A word move stops inside the caret's hard line or at its line breaks,
  // so it reads that line and the breaks on either side of it.
  auto byWord = [&](auto move) {
    const auto [from, to] = buffer_.Lines().HardLineAround(caret);
    const Pos w0 = std::max<Pos>(from - 2, 0);
    return w0 + move(t.Window(w0, to), caret - w0, buffer_.Encoding());
  };
  CaretTarget to;
  to.caret = caret;
  switch (move) {
    case CaretMove::CharLeft:
      if (collapse) to.caret = buffer_.SelectionStart();
      else if (caret >= 2 && crlfAt(caret - 2)) to.caret = caret - 2;
      else to.caret = std::max(buffer_.TextStart(), t.PrevCharStart(caret, buffer_.Encoding()));
      break;
    case CaretMove::CharRight:
      if (collapse) to.caret = buffer_.SelectionEnd();
      else if (crlfAt(caret)) to.caret = caret + 2;
      else to.caret = t.NextCharStart(caret, buffer_.Encoding());
      break;
    case CaretMove::LineUp: to = Vertically(-1, false, shown); break;
    case CaretMove::LineDown: to = Vertically(1, false, shown); break;
    case CaretMove::PageUp: to = Vertically(-geometry_.LinesPerPage(), true, shown); break;
    case CaretMove::PageDown: to = Vertically(geometry_.LinesPerPage(), true, shown); break;
    case CaretMove::LineStart:
      to.caret = buffer_.LineOffset(CaretDisplayLine(buffer_, shown.atWrapEnd)).value_or(0);
      break;
    case CaretMove::LineEnd: {
      const LineNo line = CaretDisplayLine(buffer_, shown.atWrapEnd);
      to.caret = buffer_.LineEnd(line);
      to.atWrapEnd = buffer_.LineEndsAtWrap(line);
      break;
    }
    case CaretMove::TextStart: to.caret = buffer_.TextStart(); break;
    case CaretMove::TextEnd: to.caret = n; break;
    case CaretMove::WordLeft:
      to.caret = std::max(buffer_.TextStart(), byWord([](std::string_view w, Pos p, TextEncoding e) {
                            return WordLeft(w, p, e);
                          }));
      break;
    case CaretMove::WordRight:
      to.caret = byWord([](std::string_view w, Pos p, TextEncoding e) { return WordRight(w, p, e); });
      break;
  }
  to.anchor = extend ? buffer_.Anchor() : to.caret;
  return to;
}

// Up and Down keep the x where vertical movement began; past the first or
// the last line they go to the start or the end of the text, while a page
// move stops at the first or the last line.
CaretTarget CaretNavigator::Vertically(LineNo delta, bool page, const ShownCaret& shown) const {
  const LineNo line = CaretDisplayLine(buffer_, shown.atWrapEnd);
  const double goal = shown.goalX.value_or(geometry_.XOfPosition(line, buffer_.Caret()));
  LineNo target = line + delta;
  // Only as far as the move goes: a long text need not be laid out whole.
  const LineNo last = buffer_.ClampLine(target);
  if (page) target = std::clamp<LineNo>(target, 0, last);
  CaretTarget to;
  if (target < 0) {
    to.caret = buffer_.TextStart();
  } else if (target > last) {
    to.caret = buffer_.TextLength();
  } else {
    to.caret = geometry_.PositionAtX(target, goal);
    to.atWrapEnd = to.caret == buffer_.LineEnd(target) && buffer_.LineEndsAtWrap(target);
  }
  to.goalX = goal;
  if (page) to.scrollLines = delta;
  return to;
}

}  // namespace tw
