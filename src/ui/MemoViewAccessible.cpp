// MemoViewAccessible: the accessible interfaces of the editor view and the
// spin edit, their factory, and the view's text events.
#include "ui/MemoViewAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>
#include <climits>
#include <mutex>

#include "editor/UnicodeText.h"
#include "ui/Cp1252.h"
#include "ui/DocumentText.h"
#include "ui/MemoView.h"
#include "ui/SpinEdit.h"

namespace tw {

// ------------------------------------------------------------ text

std::string EncodeFromReading(const QString& text, TextEncoding encoding) {
  return FromSystemLineEnds(EncodeDocumentText(text, encoding));
}

QString ReadableBytes(std::string_view bytes, TextEncoding encoding, bool atStart) {
  if (atStart && encoding == TextEncoding::Utf8) bytes.remove_prefix(static_cast<std::size_t>(Utf8BomLength(bytes)));
  QString text = DecodeDocumentText(bytes, encoding);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// ------------------------------------------------------------ events

MemoAccessibleEvents::MemoAccessibleEvents(MemoView& view, EditBuffer& buffer)
    : view_(view),
      buffer_(buffer),
      sink_{[] { return QAccessible::isActive(); }, [](QAccessibleEvent* e) { QAccessible::updateAccessibility(e); }} {
  index_.Assign(buffer_.Content(), buffer_.Encoding());
  count_ = Count();
  endedWithBreak_ = EndsWithBreak();
  subscription_ = buffer_.AddListener([this](const BufferEvent& e) { OnBufferEvent(e); });
}

bool MemoAccessibleEvents::EndsWithBreak() const {
  const GapText& text = buffer_.Content();
  const Pos size = text.Size();
  return size >= 2 && text.At(size - 2) == '\r' && text.At(size - 1) == '\n';
}

Pos MemoAccessibleEvents::ReadingEnd() const { return buffer_.TextLength() - (EndsWithBreak() ? 2 : 0); }

int MemoAccessibleEvents::Count() const {
  return static_cast<int>(index_.Count(buffer_.Content())) - (EndsWithBreak() ? 1 : 0);
}

int MemoAccessibleEvents::OffsetOf(Pos p) const {
  return std::min(static_cast<int>(index_.OffsetOf(buffer_.Content(), p)), Count());
}

Pos MemoAccessibleEvents::PositionOf(int offset) const {
  return index_.PositionOf(buffer_.Content(), std::clamp(offset, 0, Count()));
}

QString MemoAccessibleEvents::Text(int from, int to) const {
  const int count = Count();
  from = std::clamp(from, 0, count);
  to = std::clamp(to, from, count);
  if (from == to) return {};
  const Pos a = PositionOf(from);
  const Pos b = to >= count ? ReadingEnd() : PositionOf(to);
  return ReadableBytes(buffer_.Content().Window(a, b), buffer_.Encoding(), a == 0);
}

void MemoAccessibleEvents::OnBufferEvent(const BufferEvent& e) {
  const bool listening = sink_.listening();
  bool told = e.layoutChanged;
  if (e.textChanged && e.layoutChanged) {
    OnWholeText(listening);  // a new text: Open, a restore, New
  } else if (e.textChanged) {
    told = OnEdit(e, listening);
  } else if (index_.Encoding() != buffer_.Encoding()) {
    told = OnWholeText(listening);  // the same bytes read in another encoding
  }
  if (!listening) return;
  const int caret = OffsetOf(buffer_.Caret());
  const int selStart = OffsetOf(buffer_.SelectionStart());
  const int selEnd = OffsetOf(buffer_.SelectionEnd());
  if (selStart != shownSelStart_ || selEnd != shownSelEnd_) {
    if (selStart != selEnd || shownSelStart_ != shownSelEnd_) {
      QAccessibleTextSelectionEvent ev(&view_, selStart, selEnd);
      ev.setCursorPosition(caret);
      Send(ev);
    }
    shownSelStart_ = selStart;
    shownSelEnd_ = selEnd;
  }
  // An edit of the unread final break alone moves nothing a reader knows.
  if (caret != shownCaret_ || told) {
    QAccessibleTextCursorEvent ev(&view_, caret);
    Send(ev);
    shownCaret_ = caret;
  }
}

bool MemoAccessibleEvents::OnWholeText(bool listening) {
  // As Qt's text control tells a new content: the old characters counted
  // (as spaces, being gone), the new ones in full.
  const int before = count_;
  index_.Assign(buffer_.Content(), buffer_.Encoding());
  count_ = Count();
  endedWithBreak_ = EndsWithBreak();
  if (!listening || (before == 0 && count_ == 0)) return false;
  const QString removed(before, QLatin1Char(' '));
  if (before == 0) {
    QAccessibleTextInsertEvent ev(&view_, 0, Text(0, count_));
    Send(ev);
  } else if (count_ == 0) {
    QAccessibleTextRemoveEvent ev(&view_, 0, removed);
    Send(ev);
  } else {
    QAccessibleTextUpdateEvent ev(&view_, 0, removed, Text(0, count_));
    Send(ev);
  }
  return true;
}

bool MemoAccessibleEvents::OnEdit(const BufferEvent& e, bool listening) {
  const GapText& text = buffer_.Content();
  index_.Update(text, e.at, e.removedText, e.inserted);
  count_ = Count();
  const bool endedBefore = endedWithBreak_;
  endedWithBreak_ = EndsWithBreak();
  if (!listening) return false;
  // The edit's bytes read with what they may join or part: a CR before
  // them and an LF after them, which make one break or two characters.
  const Pos end = e.at + e.inserted;
  const bool crBefore = e.at > 0 && text.At(e.at - 1) == '\r';
  const bool lfAfter = end < text.Size() && text.At(end) == '\n';
  const Pos from = crBefore ? e.at - 1 : e.at;
  std::string old;
  old.reserve(e.removedText.size() + 2);
  if (crBefore) old += '\r';
  old.append(e.removedText);
  if (lfAfter) old += '\n';
  QString removed = ReadableBytes(old, buffer_.Encoding(), from == 0);
  QString inserted = ReadableBytes(text.Window(from, end + (lfAfter ? 1 : 0)), buffer_.Encoding(), from == 0);
  int position = static_cast<int>(index_.OffsetOf(text, from));
  if (crBefore && !removed.isEmpty() && !inserted.isEmpty() && removed.front() == inserted.front()) {
    removed.remove(0, 1);
    inserted.remove(0, 1);
    ++position;
  }
  Pos rest = end + (lfAfter ? 1 : 0);  // the bytes after the change told
  if (lfAfter && !removed.isEmpty() && !inserted.isEmpty() && removed.back() == inserted.back()) {
    removed.chop(1);
    inserted.chop(1);
    rest = end;
  }
  // Up to here the change of the texts with their final breaks. When the
  // edit reaches the text's end, or makes or unmakes a final CR LF (then
  // it ends in the last two bytes), it is told as the change of the texts
  // without them: the same edit with what follows it, less each one's
  // final break.
  if (rest >= text.Size() || endedBefore != endedWithBreak_) {
    const QString after = ReadableBytes(text.Window(rest, text.Size()), buffer_.Encoding(), rest == 0);
    removed += after;
    inserted += after;
    // A text that the edit left ending where it starts ends with the
    // break before the edit, the final one.
    if ((endedBefore && removed.isEmpty()) || (endedWithBreak_ && inserted.isEmpty())) {
      removed.prepend(QLatin1Char('\n'));
      inserted.prepend(QLatin1Char('\n'));
      --position;
    }
    if (endedBefore) removed.chop(1);
    if (endedWithBreak_) inserted.chop(1);
    qsizetype same = 0;
    while (same < removed.size() && same < inserted.size() && removed[same] == inserted[same]) ++same;
    removed.remove(0, same);
    inserted.remove(0, same);
    position += static_cast<int>(same);
    while (!removed.isEmpty() && !inserted.isEmpty() && removed.back() == inserted.back()) {
      removed.chop(1);
      inserted.chop(1);
    }
  }
  if (!removed.isEmpty() && !inserted.isEmpty()) {
    QAccessibleTextUpdateEvent ev(&view_, position, removed, inserted);
    Send(ev);
  } else if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent ev(&view_, position, removed);
    Send(ev);
  } else if (!inserted.isEmpty()) {
    QAccessibleTextInsertEvent ev(&view_, position, inserted);
    Send(ev);
  } else {
    return false;
  }
  return true;
}

// ------------------------------------------------------------ interfaces

namespace {

// A piece of text that Qt's own boundary finding reads as a whole text.
class TextWindow : public QAccessibleTextInterface {
 public:
  explicit TextWindow(QString text) : text_(std::move(text)) {}
  void selection(int, int* s, int* e) const override { *s = *e = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int s, int e) const override { return text_.mid(s, e - s); }
  int characterCount() const override { return static_cast<int>(text_.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* s, int* e) const override {
    *s = *e = -1;
    return {};
  }

 private:
  QString text_;
};

// The editor view, read and edited as QPlainTextEdit's accessible is.
class AccessibleMemoView : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleMemoView(MemoView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Reading().Text(0, Reading().Count());
    return QAccessibleWidget::text(t);
  }

  // Selection and caret.
  // A selection of the unread final break alone selects nothing read.
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || selectionCount() == 0) return;
    *startOffset = Reading().OffsetOf(Buffer().SelectionStart());
    *endOffset = Reading().OffsetOf(Buffer().SelectionEnd());
  }
  int selectionCount() const override {
    return Reading().OffsetOf(Buffer().SelectionStart()) < Reading().OffsetOf(Buffer().SelectionEnd()) ? 1 : 0;
  }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int index) override {
    if (index == 0) Buffer().SetSelection(Buffer().Caret(), Buffer().Caret());
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index != 0) return;
    Buffer().SetSelection(Reading().PositionOf(startOffset), Reading().PositionOf(endOffset));
  }
  int cursorPosition() const override { return Reading().OffsetOf(Buffer().Caret()); }
  void setCursorPosition(int position) override {
    const Pos p = Reading().PositionOf(position);
    Buffer().SetSelection(p, p);
  }

  // Text.
  QString text(int startOffset, int endOffset) const override {
    return Reading().Text(startOffset, endOffset);
  }
  int characterCount() const override { return Reading().Count(); }

  // Lines are the lines the view shows, wrapped ones included; characters,
  // words and sentences as Qt finds them in the text.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return Around(offset, type, startOffset, endOffset, [&](const QAccessibleTextInterface& w, int at, int* s, int* e) {
        return w.textAtOffset(at, type, s, e);
      });
    return DisplayLine(Buffer().LineFromPosition(Reading().PositionOf(offset)), startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return Around(offset, type, startOffset, endOffset, [&](const QAccessibleTextInterface& w, int at, int* s, int* e) {
        return w.textBeforeOffset(at, type, s, e);
      });
    const LineNo line = Buffer().LineFromPosition(Reading().PositionOf(offset));
    if (line == 0) {
      *startOffset = *endOffset = -1;
      return {};
    }
    return DisplayLine(line - 1, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return Around(offset, type, startOffset, endOffset, [&](const QAccessibleTextInterface& w, int at, int* s, int* e) {
        return w.textAfterOffset(at, type, s, e);
      });
    // The empty line after a final CR LF is not read.
    const LineNo line = Buffer().LineFromPosition(Reading().PositionOf(offset));
    if (line >= Buffer().LineFromPosition(Reading().PositionOf(Reading().Count()))) {
      *startOffset = *endOffset = -1;
      return {};
    }
    return DisplayLine(line + 1, startOffset, endOffset);
  }

  // Geometry, for magnifiers and braille displays that follow the caret.
  QRect characterRect(int offset) const override {
    const MemoView* v = View();
    const QRect r = v->CharacterRect(Reading().PositionOf(offset));
    return QRect(v->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const MemoView* v = View();
    const QPoint at = v->viewport()->mapFromGlobal(point);
    if (!v->viewport()->rect().contains(at)) return -1;
    return Reading().OffsetOf(v->PositionAtPoint(at));
  }
  void scrollToSubstring(int, int endIndex) override { setCursorPosition(endIndex); }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    // One look for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0 || offset > characterCount()) {
      *startOffset = *endOffset = -1;
      return {};
    }
    const MemoView* v = View();
    const QFont f = v->EditorFont();
    auto rgb = [](const QColor& c) {
      return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    QString family = f.family();
    family.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char(';'), QStringLiteral("\\;"));
    return QStringLiteral("background-color:%1;color:%2;font-family:\"%3\";font-size:%4pt;font-style:%5;"
                          "font-weight:%6;")
        .arg(rgb(v->BackgroundColour()), rgb(v->TextColour()), family)
        .arg(f.pointSize() > 0 ? f.pointSize() : 0)
        .arg(f.italic() ? QStringLiteral("italic") : QStringLiteral("normal"),
             f.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
  }

  // Editing, as typing would do it: through the buffer, so the undo step,
  // the modified flag and the capacity hold.
  void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Buffer().SetSelection(Reading().PositionOf(startOffset), Reading().PositionOf(endOffset));
    Buffer().ReplaceSelection(EncodeFromReading(text, Buffer().Encoding()));
  }

 private:
  MemoView* View() const { return static_cast<MemoView*>(widget()); }
  EditBuffer& Buffer() const { return View()->Buffer(); }
  const MemoAccessibleEvents& Reading() const { return View()->AccessibleEvents(); }

  QString DisplayLine(LineNo line, int* startOffset, int* endOffset) const {
    const Pos from = Buffer().LineOffset(line).value_or(Buffer().TextLength());
    const Pos to = Buffer().LineOffset(line + 1).value_or(Buffer().TextLength());
    *startOffset = Reading().OffsetOf(from);
    *endOffset = to >= Buffer().TextLength() ? Reading().Count() : Reading().OffsetOf(to);
    return Reading().Text(*startOffset, *endOffset);
  }

  // Characters, words, sentences and paragraphs as Qt finds them, looked
  // for in the characters about the offset rather than in the whole text.
  // A character or a word is found in the few characters about it; a
  // sentence or a paragraph in some thousands.
  template <typename Ask>
  QString Around(int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset, Ask ask) const {
    const int kReach = type == QAccessible::CharBoundary || type == QAccessible::WordBoundary ? 128 : 4096;
    const int count = Reading().Count();
    if (offset < 0 || offset > count) {
      *startOffset = *endOffset = -1;
      return {};
    }
    // Both ends on a character's start, so the window's offsets are the text's.
    const int from = Reading().OffsetOf(Reading().PositionOf(std::max(0, offset - kReach)));
    const int to = std::min(count, offset + kReach);
    const TextWindow window(Reading().Text(from, to));
    const QString found = ask(window, offset - from, startOffset, endOffset);
    if (*startOffset >= 0) *startOffset += from;
    if (*endOffset >= 0) *endOffset += from;
    return found;
  }
};

// A spin edit says its number and its range: any 32-bit whole number.
class AccessibleSpinEdit : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleSpinEdit(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Spin()->Text();
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return Spin()->Value(); }
  void setCurrentValue(const QVariant& value) override { Spin()->SetValue(value.toInt()); }
  QVariant maximumValue() const override { return INT_MAX; }
  QVariant minimumValue() const override { return INT_MIN; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  SpinEdit* Spin() const { return static_cast<SpinEdit*>(widget()); }
};

QAccessibleInterface* ProgramAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("tw::MemoView"))
    if (auto* view = qobject_cast<MemoView*>(object)) return new AccessibleMemoView(view);
  if (className == QLatin1String("tw::SpinEdit"))
    if (auto* spin = qobject_cast<SpinEdit*>(object)) return new AccessibleSpinEdit(spin);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(ProgramAccessibleFactory); });
}

}  // namespace tw
