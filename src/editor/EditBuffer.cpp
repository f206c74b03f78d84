// EditBuffer: edits, undo, selection and the line view.
#include "editor/EditBuffer.h"

#include "editor/CommandError.h"

namespace tw {

namespace {

// A memo starts with a text its maker chose, so one that does not fit is a
// fault to report, not an edit to refuse quietly.
std::string_view FittingText(std::string_view initial, Pos capacity) {
  if (static_cast<Pos>(initial.size()) > capacity)
    throw CommandError("Text greater than the memo can hold");
  return initial;
}

}  // namespace

EditBuffer::EditBuffer(std::string_view initial, Pos capacity)
    : text_(FittingText(initial, capacity)), capacity_(capacity) {}

bool EditBuffer::Refuses(Pos newLength) const {
  if (newLength <= capacity_) return false;
  if (onRefused) onRefused();
  return true;
}

std::string EditBuffer::SelectedText() const {
  return text_.substr(static_cast<std::size_t>(SelectionStart()),
                      static_cast<std::size_t>(SelectionLength()));
}

// ---------------------------------------------------------------- line view

LineNo EditBuffer::LineCount() const {
  const LineNo shown = lines_.Count();
  return lines_.DisplayStarts().back() == TextLength() ? shown - 1 : shown;
}

Pos EditBuffer::LineLength(Pos p) const {
  LineNo line = LineFromPosition(p);
  return LineEnd(line) - *LineOffset(line);
}

std::string EditBuffer::LineText(LineNo i) const {
  auto start = LineOffset(i);
  if (!start) return {};
  return text_.substr(static_cast<std::size_t>(*start),
                      static_cast<std::size_t>(LineEnd(i) - *start));
}

// ------------------------------------------------------ selection and caret

void EditBuffer::SetSelection(Pos anchor, Pos caret, ScrollRequest scroll, CaretIntent intent) {
  typingRun_ = false;
  anchor_ = ClampToText(anchor);
  caret_ = ClampToText(caret);
  BufferEvent e;
  e.scroll = scroll;
  e.intent = intent;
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
  if (Refuses(TextLength() - len + ins)) return false;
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
  const LineChange lines = lines_.Update(at, len, ins);
  BufferEvent e;
  e.textChanged = true;
  e.changedFrom = lines.changedFrom;
  e.unchangedFrom = lines.unchangedFrom;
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

bool EditBuffer::AssignText(std::string_view t) {
  if (Refuses(static_cast<Pos>(t.size()))) return false;
  Pos oldLen = TextLength();
  text_.assign(t);
  modified_ = false;
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = 0;
  lines_.Rebuild();
  BufferEvent e;
  e.textChanged = true;
  e.layoutChanged = true;
  e.at = 0;
  e.removed = oldLen;
  e.inserted = TextLength();
  e.unchangedFrom = TextLength() + 1;
  e.scroll = ScrollRequest::Top;
  Notify(e);
  return true;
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
  // A refusal at the capacity changes nothing, the selection included; the
  // error it throws is its report, so onRefused is not told as well.
  if (TextLength() + static_cast<Pos>(ins.size()) > capacity_) throw CommandError(kCapacityRefusal);
  if (!Replace(at, 0, ins, true, ScrollRequest::None) || caret_ != at + static_cast<Pos>(s.size()) + 2)
    throw CommandError("Unable to insert a line");
}

// --------------------------------------------------------------- word wrap

void EditBuffer::SetLineWrap(bool on) {
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = 0;
  lines_.SetWrap(on);
  BufferEvent e;
  e.layoutChanged = true;
  e.scroll = ScrollRequest::Top;
  Notify(e);
}

void EditBuffer::SetWrapMetrics(const WrapMetrics& m) {
  lines_.SetMetrics(m);
  if (!LineWrap()) return;
  BufferEvent e;
  e.layoutChanged = true;
  Notify(e);
}

}  // namespace tw
