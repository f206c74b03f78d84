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

// A length equal to the capacity still fits. Asking has a side effect, the onRefused call, so an
// edit should ask only once.
bool EditBuffer::Refuses(Pos newLength) const {
  if (newLength <= capacity_) return false;
  if (onRefused) onRefused();
  return true;
}

// The result views either t or converted, so both must outlive its use. Conversion can lengthen
// the text (the byte E9 becomes C3 A9), which is why Replace checks the capacity on the admitted
// bytes.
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
  // The last line is dropped when it starts at the text's end: "a\r\n" shows lines starting at 0
  // and 3, and 3 is also the length, so the count is 1.
  const LineNo shown = lines_.Count();
  // A last line holding only the byte-order mark counts as empty.
  return std::max(*lines_.Start(shown - 1), TextStart()) == TextLength() ? shown - 1 : shown;
}

// Takes a byte position, not a line number, and leaves the line break out of the length.
Pos EditBuffer::LineLength(Pos p) const {
  LineNo line = LineFromPosition(p);
  return LineEnd(line) - *LineOffset(line);
}

// A line that does not exist gives the same empty string as an empty line.
std::string EditBuffer::LineText(LineNo i) const {
  auto start = LineOffset(i);
  if (!start) return {};
  return text_.Copy(*start, LineEnd(i));
}

// ------------------------------------------------------ selection and caret

void EditBuffer::SetSelection(Pos anchor, Pos caret, ScrollRequest scroll, CaretIntent intent) {
  // TypeText compares only the caret's place with the run's end, so it could not notice a caret
  // that left and came back.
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

// In a UTF-8 text with a byte-order mark, clamping moves the 0 past the mark, so replacing the
// whole selection keeps it.
void EditBuffer::SelectAllText() { SetSelection(0, TextLength(), ScrollRequest::None); }

// -------------------------------------------------------------------- edits

bool EditBuffer::Replace(Pos at, Pos len, std::string_view t, UndoRecord undo, ScrollRequest scroll) {
  const auto ins = static_cast<Pos>(t.size());
  if (Refuses(TextLength() - len + ins)) return false;
  if (len == 0 && ins == 0) {
    typingRun_ = false;
    anchor_ = caret_ = at;
    BufferEvent e;
    e.scroll = scroll;
    Notify(e);
    return true;
  }
  // Every allocation comes before the first change, or is undone by steps
  // that allocate nothing, so a throw leaves the buffer as it was.
  UndoStep step;
  if (undo == UndoRecord::New) step = UndoStep{at, text_.Copy(at, at + len), std::string(t)};
  else if (undo == UndoRecord::Extend) undo_->inserted.reserve(undo_->inserted.size() + t.size());
  text_.Replace(at, len, t);
  LineChange lines;
  const LineNo laidOut = lines_.LaidOutCount();
  try {
    lines = lines_.Update(at, len, ins);
  } catch (...) {
    const std::string_view before = undo == UndoRecord::New    ? std::string_view(step.removed)
                                    : undo == UndoRecord::Swap ? std::string_view(undo_->inserted)
                                                               : std::string_view();
    text_.Replace(at, ins, before);
    throw;
  }
  // Nothing from here on can fail.
  switch (undo) {
    case UndoRecord::New: undo_ = std::move(step); break;
    case UndoRecord::Extend: undo_->inserted.append(t); break;
    case UndoRecord::Swap: std::swap(undo_->removed, undo_->inserted); break;
  }
  typingRun_ = false;
  modified_ = true;
  // An edit at the front can make a U+FEFF the text's first character, and
  // so its byte-order mark, which the caret stays behind.
  anchor_ = caret_ = std::max(at + ins, TextStart());
  BufferEvent e;
  e.textChanged = true;
  e.changedFrom = lines.changedFrom;
  e.unchangedFrom = lines.unchangedFrom;
  // Where the new layout met the old one, the lines laid out after the
  // meeting were kept as they were, so the count of laid-out lines changed
  // by what the edit added before it.
  if (lines.unchangedFrom <= TextLength()) e.linesAdded = lines_.LaidOutCount() - laidOut;
  e.at = at;
  e.removed = len;
  e.inserted = ins;
  // The step holds what went: the edit's own removed bytes (New), or the
  // step's inserted bytes that an undo took out (Swap); extending removes none.
  e.removedText = undo == UndoRecord::Extend ? std::string_view() : std::string_view(undo_->removed);
  e.scroll = scroll;
  Notify(e);
  return true;
}

bool EditBuffer::ReplaceSelection(std::string_view t) {
  std::string converted;
  return Replace(SelectionStart(), SelectionLength(), Admitted(t, converted), UndoRecord::New,
                 ScrollRequest::ShowCaret);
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
  if (!Replace(caret_, 0, t, UndoRecord::Extend, ScrollRequest::ShowCaret)) {
    typingRun_ = true;
    return false;
  }
  typingRun_ = true;
  return true;
}

bool EditBuffer::DeleteBackward() {
  if (SelectionLength() > 0) return ReplaceSelection({});
  if (caret_ <= TextStart()) return false;
  Pos n = text_.CrLfAt(caret_ - 2) ? 2 : caret_ - text_.PrevCharStart(caret_, encoding_);
  return Replace(caret_ - n, n, {}, UndoRecord::New, ScrollRequest::ShowCaret);
}

bool EditBuffer::DeleteForward() {
  if (SelectionLength() > 0) return ReplaceSelection({});
  if (caret_ >= TextLength()) return false;
  Pos n = text_.CrLfAt(caret_) ? 2 : text_.NextCharStart(caret_, encoding_) - caret_;
  return Replace(caret_, n, {}, UndoRecord::New, ScrollRequest::ShowCaret);
}

void EditBuffer::CopySelection(Clipboard& clipboard) const {
  // With nothing selected the clipboard keeps what it held.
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
  // Without this test an empty clipboard text would delete the selection.
  if (!t || t->empty()) return false;
  return ReplaceSelection(*t);  // bytes from elsewhere are admitted there
}

void EditBuffer::UndoLast() {
  if (!undo_) return;
  // The undone change becomes the step, so a second undo redoes it; the
  // step's two texts change places, neither is copied.
  Replace(undo_->at, static_cast<Pos>(undo_->inserted.size()), undo_->removed, UndoRecord::Swap,
          ScrollRequest::ShowCaret);
}

// --------------------------------------------------------- whole-text edits

void EditBuffer::ClearText() { AssignText({}); }

bool EditBuffer::AssignText(std::string_view t) { return AssignText(t, TextEncoding::Windows1252); }

bool EditBuffer::AssignText(std::string_view t, TextEncoding encoding) {
  if (Refuses(static_cast<Pos>(t.size()))) return false;
  if (encoding == TextEncoding::Utf8 && !IsValidUtf8(t)) encoding = TextEncoding::Windows1252;
  GapText fresh(t);
  SwapInText(fresh, encoding);
  return true;
}

bool EditBuffer::TakeText(std::string&& t, TextEncoding encoding) {
  if (Refuses(static_cast<Pos>(t.size()))) return false;
  if (encoding == TextEncoding::Utf8 && !IsValidUtf8(t)) encoding = TextEncoding::Windows1252;
  GapText fresh;
  fresh.Adopt(std::move(t));
  SwapInText(fresh, encoding);
  return true;
}

void EditBuffer::SwapInText(GapText& fresh, TextEncoding encoding) {
  const Pos oldLen = TextLength();
  // The new text and its layout are made whole before the old ones go.
  text_.Swap(fresh);
  try {
    lines_.SetEncoding(encoding);
  } catch (...) {
    text_.Swap(fresh);
    throw;
  }
  fresh = GapText();  // the old text goes before the listeners hear of the new
  encoding_ = encoding;
  modified_ = false;
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = TextStart();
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
  if (!Replace(at, 0, ins, UndoRecord::New, ScrollRequest::None) || caret_ != at + static_cast<Pos>(s.size()) + 2)
    throw CommandError("Unable to insert a line");
}

// ---------------------------------------------------------------- encoding

bool EditBuffer::SetEncoding(TextEncoding encoding) {
  if (encoding == encoding_) return true;
  if (encoding == TextEncoding::Utf8 && !IsValidUtf8(text_.View())) return false;
  lines_.SetEncoding(encoding);  // the one step that can fail comes first
  encoding_ = encoding;
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = TextStart();
  BufferEvent e;
  e.layoutChanged = true;
  e.scroll = ScrollRequest::Top;
  Notify(e);
  return true;
}

// --------------------------------------------------------------- word wrap

void EditBuffer::SetLineWrap(bool on) {
  lines_.SetWrap(on);  // the one step that can fail comes first
  undo_.reset();
  typingRun_ = false;
  anchor_ = caret_ = TextStart();
  BufferEvent e;
  e.layoutChanged = true;
  e.scroll = ScrollRequest::Top;
  Notify(e);
}

void EditBuffer::SetWrapMetrics(const WrapMetrics& m) {
  // Stored even while wrap is off, but listeners are told only when it is on, since hard lines do
  // not depend on the metrics.
  lines_.SetMetrics(m);
  if (!LineWrap()) return;
  BufferEvent e;
  e.layoutChanged = true;
  Notify(e);
}

}  // namespace tw
