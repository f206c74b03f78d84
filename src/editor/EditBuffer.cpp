// EditBuffer: edits, undo, the line view and the incremental display-line map.
#include "editor/EditBuffer.h"

#include <cmath>
#include <cstring>

#include "editor/CommandError.h"

namespace tw {

namespace {

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }

}  // namespace

EditBuffer::EditBuffer(std::string_view initial, Pos capacity) : capacity_(capacity) {
  if (static_cast<Pos>(initial.size()) <= capacity_) text_.assign(initial);
  RebuildAllLines();
}

std::string EditBuffer::SelectedText() const {
  return text_.substr(static_cast<std::size_t>(SelectionStart()),
                      static_cast<std::size_t>(SelectionLength()));
}

Pos EditBuffer::Clip(Pos p) const { return std::clamp<Pos>(p, 0, TextLength()); }

// ---------------------------------------------------------------- line view

LineNo EditBuffer::LineCount() const {
  auto raw = static_cast<LineNo>(lineStarts_.size());
  return lineStarts_.back() == TextLength() ? raw - 1 : raw;
}

std::optional<Pos> EditBuffer::LineOffset(LineNo i) const {
  if (i < 0 || i >= static_cast<LineNo>(lineStarts_.size())) return std::nullopt;
  return lineStarts_[static_cast<std::size_t>(i)];
}

LineNo EditBuffer::LineFromPosition(Pos p) const {
  p = Clip(p);
  auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), p);
  return static_cast<LineNo>(it - lineStarts_.begin()) - 1;
}

Pos EditBuffer::LineEnd(LineNo i) const {
  if (i < 0) return 0;
  auto n = static_cast<LineNo>(lineStarts_.size());
  if (i >= n - 1) return TextLength();
  Pos next = lineStarts_[static_cast<std::size_t>(i + 1)];
  // A display line that ends a hard line gives up its CR LF; a wrapped one
  // ends where the next begins.
  if (next >= 2 && text_[static_cast<std::size_t>(next - 2)] == '\r' &&
      text_[static_cast<std::size_t>(next - 1)] == '\n')
    return next - 2;
  return next;
}

Pos EditBuffer::LineLength(Pos p) const {
  LineNo line = LineFromPosition(p);
  return LineEnd(line) - lineStarts_[static_cast<std::size_t>(line)];
}

std::string EditBuffer::LineText(LineNo i) const {
  auto start = LineOffset(i);
  if (!start) return {};
  return text_.substr(static_cast<std::size_t>(*start),
                      static_cast<std::size_t>(LineEnd(i) - *start));
}

// ------------------------------------------------------ selection and caret

void EditBuffer::SetSelection(Pos anchor, Pos caret, ScrollRequest scroll) {
  typingRun_ = false;
  anchor_ = Clip(anchor);
  caret_ = Clip(caret);
  BufferEvent e;
  e.scroll = scroll;
  Notify(e);
}

void EditBuffer::SetCaret(Pos p) { SetSelection(p, p, ScrollRequest::ShowCaret); }

void EditBuffer::SetSelectionLength(Pos n) {
  Pos start = SelectionStart();
  SetSelection(start, start + std::max<Pos>(n, 0), ScrollRequest::None);
}

void EditBuffer::SelectAllText() { SetSelection(0, TextLength(), ScrollRequest::None); }

// -------------------------------------------------------------------- edits

bool EditBuffer::Replace(Pos at, Pos len, std::string_view t, bool recordUndo,
                         ScrollRequest scroll) {
  auto ins = static_cast<Pos>(t.size());
  if (TextLength() - len + ins > capacity_) {
    if (onRefused) onRefused();
    return false;
  }
  typingRun_ = false;
  if (len == 0 && ins == 0) {
    anchor_ = caret_ = at;
    BufferEvent e;
    e.scroll = scroll;
    Notify(e);
    return true;
  }
  std::string removed = text_.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(len));
  text_.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(len), t);
  if (recordUndo) undo_ = UndoStep{at, std::move(removed), std::string(t)};
  modified_ = true;
  anchor_ = caret_ = at + ins;
  Pos changedFrom = 0;
  const Pos unchangedFrom = Relayout(at, len, ins, changedFrom);
  BufferEvent e;
  e.textChanged = true;
  e.changedFrom = changedFrom;
  e.unchangedFrom = unchangedFrom;
  e.at = at;
  e.removed = len;
  e.inserted = ins;
  e.scroll = scroll;
  Notify(e);
  return true;
}

bool EditBuffer::ReplaceSelection(std::string_view t) {
  return Replace(SelectionStart(), SelectionLength(), t, true, ScrollRequest::ShowCaret);
}

bool EditBuffer::TypeText(std::string_view t) {
  bool extend = typingRun_ && undo_ && SelectionLength() == 0 &&
                caret_ == undo_->at + static_cast<Pos>(undo_->inserted.size());
  if (!extend) {
    if (!ReplaceSelection(t)) return false;
    typingRun_ = true;
    return true;
  }
  std::string keep = undo_->inserted;
  if (!Replace(caret_, 0, t, false, ScrollRequest::ShowCaret)) {
    typingRun_ = true;
    return false;
  }
  undo_->inserted = keep.append(t);
  typingRun_ = true;
  return true;
}

bool EditBuffer::DeleteBackward() {
  if (SelectionLength() > 0) return ReplaceSelection({});
  if (caret_ == 0) return false;
  Pos n = (caret_ >= 2 && text_.compare(static_cast<std::size_t>(caret_ - 2), 2, "\r\n") == 0) ? 2 : 1;
  return Replace(caret_ - n, n, {}, true, ScrollRequest::ShowCaret);
}

bool EditBuffer::DeleteForward() {
  if (SelectionLength() > 0) return ReplaceSelection({});
  if (caret_ >= TextLength()) return false;
  Pos n = text_.compare(static_cast<std::size_t>(caret_), 2, "\r\n") == 0 ? 2 : 1;
  return Replace(caret_, n, {}, true, ScrollRequest::ShowCaret);
}

void EditBuffer::CopySelection(Clipboard& clipboard) const {
  if (SelectionLength() == 0) return;
  clipboard.SetText(SelectedText());
}

void EditBuffer::CutSelection(Clipboard& clipboard) {
  if (SelectionLength() == 0) return;
  clipboard.SetText(SelectedText());
  ReplaceSelection({});
}

bool EditBuffer::PasteClipboard(const Clipboard& clipboard) {
  auto t = clipboard.Text();
  if (!t || t->empty()) return false;
  return ReplaceSelection(*t);
}

void EditBuffer::UndoLast() {
  if (!undo_) return;
  UndoStep step = *undo_;
  if (!Replace(step.at, static_cast<Pos>(step.inserted.size()), step.removed, false,
               ScrollRequest::ShowCaret))
    return;
  // The undone change becomes the step, so a second undo redoes it.
  undo_ = UndoStep{step.at, step.inserted, step.removed};
  modified_ = true;
}

// --------------------------------------------------------- whole-text edits

void EditBuffer::ClearText() { AssignText({}); }

void EditBuffer::AssignText(std::string_view t) {
  if (static_cast<Pos>(t.size()) > capacity_) return;  // callers check the load limit first
  Pos oldLen = TextLength();
  text_.assign(t);
  modified_ = false;
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = 0;
  RebuildAllLines();
  BufferEvent e;
  e.textChanged = true;
  e.layoutChanged = true;
  e.at = 0;
  e.removed = oldLen;
  e.inserted = TextLength();
  e.unchangedFrom = TextLength() + 1;
  e.scroll = ScrollRequest::Top;
  Notify(e);
}

// ---------------------------------------------------------- line operations

void EditBuffer::AppendLine(std::string_view s) { InsertLine(LineCount(), s); }

void EditBuffer::InsertLine(LineNo i, std::string_view s) {
  if (i < 0) return;
  Pos at = 0;
  std::string ins;
  if (auto o = LineOffset(i)) {
    at = *o;
    ins.append(s).append("\r\n");
  } else if (auto prev = LineOffset(i - 1); prev && LineEnd(i - 1) > *prev) {
    at = LineEnd(i - 1);
    ins.append("\r\n").append(s);
  } else {
    return;
  }
  // A refusal at the capacity changes nothing, the selection included.
  if (!Replace(at, 0, ins, true, ScrollRequest::None) || caret_ != at + static_cast<Pos>(s.size()) + 2)
    throw CommandError("Unable to insert a line");
}

// --------------------------------------------------------------- word wrap

void EditBuffer::SetLineWrap(bool on) {
  wrap_ = on;
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = 0;
  RebuildAllLines();
  BufferEvent e;
  e.layoutChanged = true;
  e.scroll = ScrollRequest::Top;
  Notify(e);
}

void EditBuffer::SetWrapMetrics(const WrapMetrics& m) {
  metrics_ = m;
  if (!wrap_) return;
  RebuildAllLines();
  BufferEvent e;
  e.layoutChanged = true;
  Notify(e);
}

Pos EditBuffer::WrapHardLine(Pos from, Pos to, std::vector<Pos>& out,
                             const std::function<bool(Pos)>& settled) const {
  auto start = [&](Pos p) {
    if (settled && settled(p)) return false;
    out.push_back(p);
    return true;
  };
  if (!start(from)) return from;
  const double width = metrics_.width;
  if (!wrap_ || width <= 0) return -1;
  Pos lineStart = from;
  Pos lastBreak = -1;  // just after the last blank of the current display line
  double x = 0;
  for (Pos i = from; i < to;) {
    auto c = static_cast<unsigned char>(text_[static_cast<std::size_t>(i)]);
    double adv = metrics_.advance[c];
    if (c == '\t' && metrics_.tabStop > 0)
      adv = (std::floor(x / metrics_.tabStop) + 1) * metrics_.tabStop - x;
    // Blanks may hang past the edge; anything else breaks the line, after
    // the last blank where there is one, inside an over-long word otherwise.
    if (x + adv > width && i > lineStart && !IsBlank(c)) {
      Pos brk = lastBreak > lineStart ? lastBreak : i;
      if (!start(brk)) return brk;
      lineStart = i = brk;
      lastBreak = -1;
      x = 0;
      continue;
    }
    x += adv;
    if (IsBlank(c)) lastBreak = i + 1;
    ++i;
  }
  return -1;
}

void EditBuffer::RebuildAllLines() {
  hardStarts_.assign(1, 0);
  lineStarts_.clear();
  const char* data = text_.data();
  const auto len = text_.size();
  std::size_t from = 0;
  for (std::size_t i = 0; i + 1 < len;) {
    const void* hit = std::memchr(data + i + 1, '\n', len - i - 1);
    if (!hit) break;
    auto lf = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    if (data[lf - 1] == '\r') {
      WrapHardLine(static_cast<Pos>(from), static_cast<Pos>(lf - 1), lineStarts_);
      from = lf + 1;
      hardStarts_.push_back(static_cast<Pos>(from));
    }
    i = lf;
  }
  WrapHardLine(static_cast<Pos>(from), static_cast<Pos>(len), lineStarts_);
}

Pos EditBuffer::Relayout(Pos at, Pos removed, Pos inserted, Pos& changedFrom) {
  const Pos delta = inserted - removed;
  // Old hard lines from the one before the edit to the one after its end
  // are in question: an edit can make or break a CR LF pair at either edge.
  auto firstHard = std::upper_bound(hardStarts_.begin(), hardStarts_.end(), std::max<Pos>(at - 1, 0)) -
                   hardStarts_.begin() - 1;
  auto lastHard = std::upper_bound(hardStarts_.begin(), hardStarts_.end(), at + removed + 1) -
                  hardStarts_.begin() - 1;
  const Pos from = hardStarts_[static_cast<std::size_t>(firstHard)];
  const bool hasTail = lastHard + 1 < static_cast<std::ptrdiff_t>(hardStarts_.size());
  const Pos oldEnd = hasTail ? hardStarts_[static_cast<std::size_t>(lastHard + 1)]
                             : TextLength() - delta;
  const Pos newEnd = oldEnd + delta;

  // Display lines before the one above the edit's cannot change: each break
  // is decided by text before the next line's end. So the new layout starts
  // there, which keeps typing in a long wrapped line from re-wrapping it all.
  Pos start = from;
  if (wrap_ && metrics_.width > 0) {
    const LineNo line = LineFromPosition(std::max<Pos>(at - 1, 0));
    if (line > 0) start = std::max(from, lineStarts_[static_cast<std::size_t>(line - 1)]);
  }
  const char* data = text_.data();
  // Past the edit, where a new line starts at an old one's place (shifted),
  // with the same kind of start, every line after it is as it was: a line
  // start carries nothing over from the lines before it.
  auto settled = [&](Pos p) {
    if (p <= at + inserted || (hasTail && p >= newEnd)) return false;
    const Pos old = p - delta;
    if (!std::binary_search(lineStarts_.begin(), lineStarts_.end(), old)) return false;
    const bool wasHard = std::binary_search(hardStarts_.begin(), hardStarts_.end(), old);
    const bool isHard = p >= 2 && data[p - 2] == '\r' && data[p - 1] == '\n';
    return wasHard == isHard;
  };

  // New hard and display starts of the rescanned region.
  std::vector<Pos> hard;  // after `from`, which stays
  std::vector<Pos> disp;
  Pos met = -1;           // where the new layout met the old one
  for (Pos lineFrom = start;;) {
    Pos lineEnd = newEnd;
    bool crlf = false;
    for (Pos j = lineFrom; j + 1 < newEnd;) {
      const void* hit = std::memchr(data + j + 1, '\n', static_cast<std::size_t>(newEnd - j - 1));
      if (!hit) break;
      const Pos lf = static_cast<const char*>(hit) - data;
      if (data[lf - 1] == '\r') {
        lineEnd = lf - 1;
        crlf = true;
        break;
      }
      j = lf;
    }
    met = WrapHardLine(lineFrom, lineEnd, disp, settled);
    if (met >= 0 || !crlf) break;
    lineFrom = lineEnd + 2;
    if (hasTail && lineFrom >= newEnd) break;  // the tail is kept
    hard.push_back(lineFrom);
  }
  // The line above the edit's changed only if its end moved.
  auto oldFirst = std::lower_bound(lineStarts_.begin(), lineStarts_.end(), start);
  changedFrom = disp.front();
  if (disp.size() > 1 && oldFirst + 1 != lineStarts_.end() && disp[1] == oldFirst[1] && disp[1] < at)
    changedFrom = disp[1];

  // Old starts from `start` up to the meeting point (or the tail, or the end).
  const bool bounded = met >= 0 || hasTail;
  const Pos newStop = met >= 0 ? met : newEnd;
  const Pos oldStop = newStop - delta;
  while (!hard.empty() && bounded && hard.back() >= newStop) hard.pop_back();

  auto dispFirst = oldFirst;
  auto dispEnd = bounded ? std::lower_bound(dispFirst, lineStarts_.end(), oldStop) : lineStarts_.end();
  auto dispTail = lineStarts_.erase(dispFirst, dispEnd);
  for (auto it = dispTail; it != lineStarts_.end(); ++it) *it += delta;
  lineStarts_.insert(dispTail, disp.begin(), disp.end());

  auto hardFirst = hardStarts_.begin() + firstHard + 1;
  auto hardEnd = bounded ? std::lower_bound(hardFirst, hardStarts_.end(), oldStop) : hardStarts_.end();
  auto hardTail = hardStarts_.erase(hardFirst, hardEnd);
  for (auto it = hardTail; it != hardStarts_.end(); ++it) *it += delta;
  hardStarts_.insert(hardTail, hard.begin(), hard.end());
  return bounded ? newStop : TextLength() + 1;
}

void EditBuffer::Notify(const BufferEvent& e) {
  for (auto& l : listeners_) l(e);
}

}  // namespace tw
