// EditBuffer: edits, undo, selection and the line view.
#include "editor/EditBuffer.h"

#include "editor/CommandError.h"
#include "editor/UnicodeText.h"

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

std::string_view EditBuffer::Admitted(std::string_view t, std::string& converted) const {
  if (encoding_ == TextEncoding::Windows1252 || IsValidUtf8(t)) return t;
  converted.clear();
  for (char c : t) AppendUtf8(converted, Windows1252ToUnicode(static_cast<unsigned char>(c)));
  return converted;
}

std::string EditBuffer::SelectedText() const {
  return text_.Copy(SelectionStart(), SelectionEnd());
}

// ---------------------------------------------------------------- line view

LineNo EditBuffer::LineCount() const {
  const LineNo shown = lines_.Count();
  // A last line holding only the byte-order mark counts as empty.
  return std::max(*lines_.Start(shown - 1), TextStart()) == TextLength() ? shown - 1 : shown;
}

Pos EditBuffer::LineLength(Pos p) const {
  LineNo line = LineFromPosition(p);
  return LineEnd(line) - *LineOffset(line);
}

std::string EditBuffer::LineText(LineNo i) const {
  auto start = LineOffset(i);
  if (!start) return {};
  return text_.Copy(*start, LineEnd(i));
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
  std::string removed = text_.Copy(at, at + len);
  text_.Replace(at, len, t);
  if (recordUndo) undo_ = UndoStep{at, std::move(removed), std::string(t)};
  modified_ = true;
  // An edit at the front can make a U+FEFF the text's first character, and
  // so its byte-order mark, which the caret stays behind.
  anchor_ = caret_ = std::max(at + ins, TextStart());
  const LineChange lines = lines_.Update(at, len, ins);
  BufferEvent e;
  e.textChanged = true;
  e.changedFrom = lines.changedFrom;
  e.unchangedFrom = lines.unchangedFrom;
  e.at = at;
  e.removed = len;
  e.inserted = ins;
  e.removedText = recordUndo ? std::string_view(undo_->removed) : std::string_view(removed);
  e.scroll = scroll;
  Notify(e);
  return true;
}

bool EditBuffer::ReplaceSelection(std::string_view t) {
  std::string converted;
  return Replace(SelectionStart(), SelectionLength(), Admitted(t, converted), true, ScrollRequest::ShowCaret);
}

bool EditBuffer::TypeText(std::string_view typed) {
  std::string converted;
  const std::string_view t = Admitted(typed, converted);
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
  if (caret_ <= TextStart()) return false;
  Pos n = text_.CrLfAt(caret_ - 2) ? 2 : caret_ - text_.PrevCharStart(caret_, encoding_);
  return Replace(caret_ - n, n, {}, true, ScrollRequest::ShowCaret);
}

bool EditBuffer::DeleteForward() {
  if (SelectionLength() > 0) return ReplaceSelection({});
  if (caret_ >= TextLength()) return false;
  Pos n = text_.CrLfAt(caret_) ? 2 : text_.NextCharStart(caret_, encoding_) - caret_;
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
  return ReplaceSelection(*t);  // bytes from elsewhere are admitted there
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

bool EditBuffer::AssignText(std::string_view t) { return AssignText(t, TextEncoding::Windows1252); }

bool EditBuffer::AssignText(std::string_view t, TextEncoding encoding) {
  if (Refuses(static_cast<Pos>(t.size()))) return false;
  if (encoding == TextEncoding::Utf8 && !IsValidUtf8(t)) encoding = TextEncoding::Windows1252;
  Pos oldLen = TextLength();
  text_.Assign(t);
  encoding_ = encoding;
  modified_ = false;
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = TextStart();
  lines_.SetEncoding(encoding);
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

void EditBuffer::InsertLine(LineNo i, std::string_view line) {
  if (i < 0) return;
  std::string converted;
  const std::string_view s = Admitted(line, converted);
  Pos at = 0;
  std::string ins;
  if (auto o = LineOffset(i)) {
    at = std::max(*o, TextStart());  // a first line goes after the byte-order mark
    ins.append(s).append("\r\n");
  } else if (auto prev = LineOffset(i - 1); prev && LineEnd(i - 1) > std::max(*prev, TextStart())) {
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

// ---------------------------------------------------------------- encoding

bool EditBuffer::SetEncoding(TextEncoding encoding) {
  if (encoding == encoding_) return true;
  if (encoding == TextEncoding::Utf8 && !IsValidUtf8(text_.View())) return false;
  encoding_ = encoding;
  undo_.reset();
  typingRun_ = false;
  lines_.SetEncoding(encoding);
  anchor_ = caret_ = TextStart();
  BufferEvent e;
  e.layoutChanged = true;
  e.scroll = ScrollRequest::Top;
  Notify(e);
  return true;
}

// --------------------------------------------------------------- word wrap

void EditBuffer::SetLineWrap(bool on) {
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = TextStart();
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
