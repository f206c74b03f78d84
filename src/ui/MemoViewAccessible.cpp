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
  // The text is encoded first and its line ends converted afterwards, on the bytes. That works in
  // both encodings, since an LF byte never occurs inside a UTF-8 sequence.
  return FromSystemLineEnds(EncodeDocumentText(text, encoding));
}

// Builds the reading and its map back to bytes in one pass: byteOf holds, for each UTF-16 unit of
// the text, the byte where its character starts. For "a\r\nb" the text is "a\nb" and byteOf is {0,
// 1, 3, 4}.
ReadableText ReadBuffer(std::string_view bytes, TextEncoding encoding) {
  ReadableText r;
  // Enough for the whole text, as no character takes more UTF-16 units than it has bytes: a
  // four-byte UTF-8 sequence becomes two.
  r.text.reserve(static_cast<qsizetype>(bytes.size()));
  r.byteOf.reserve(bytes.size() + 1);
  const std::string_view all(bytes);
  const Pos n = static_cast<Pos>(bytes.size());
  // A byte-order mark is stepped over, so offset 0 maps to the byte after it, and a caret set to
  // offset 0 never lands before the mark.
  Pos i = encoding == TextEncoding::Utf8 ? Utf8BomLength(all) : 0;
  while (i < n) {
    const auto at = static_cast<std::size_t>(i);
    // Only a CR directly followed by LF is folded into one character; a lone CR or LF goes through
    // the decoder below and keeps its own place.
    if (bytes[at] == '\r' && i + 1 < n && bytes[at + 1] == '\n') {
      r.text += QLatin1Char('\n');
      r.byteOf.push_back(i);
      i += 2;
      continue;
    }
    const DecodedChar c = DecodeCharAt(all, i, encoding);
    // A code point past U+FFFF needs two units in a QString. Both get the same starting byte, so
    // text and byteOf stay in step and ByteAt cannot point into the middle of the sequence.
    if (QChar::requiresSurrogates(c.codePoint)) {
      r.text += QChar(QChar::highSurrogate(c.codePoint));
      r.text += QChar(QChar::lowSurrogate(c.codePoint));
      r.byteOf.push_back(i);
      r.byteOf.push_back(i);
    } else {
      r.text += QChar(static_cast<char16_t>(c.codePoint));
      r.byteOf.push_back(i);
    }
    // Steps at least one byte, so the loop ends even if the decoder reports a length of zero.
    i += std::max(1, c.length);
  }
  // One entry more than the text has units: the end offset maps to the end of the bytes, and
  // byteOf is never empty, even for an empty text.
  r.byteOf.push_back(n);
  return r;
}

// Finds the last entry not past p, so a byte inside a character gives that character: with byteOf
// {0, 1, 3, 4}, byte 2, between CR and LF, gives 1, the line break. A position before the first
// entry, as in front of a byte-order mark, gives 0.
int ReadableText::CharacterAt(Pos p) const {
  const auto it = std::upper_bound(byteOf.begin(), byteOf.end(), p);
  return std::max(0, static_cast<int>(it - byteOf.begin()) - 1);
}

// Offsets come from outside the program, so out-of-range ones are clamped: negative gives the
// first character, too large gives the end of the text.
Pos ReadableText::ByteAt(int character) const {
  return byteOf[static_cast<std::size_t>(std::clamp(character, 0, Length()))];
}

// ------------------------------------------------------------ events

MemoAccessibleEvents::MemoAccessibleEvents(MemoView& view, EditBuffer& buffer)
    : view_(view),
      buffer_(buffer),
      sink_{[] { return QAccessible::isActive(); }, [](QAccessibleEvent* e) { QAccessible::updateAccessibility(e); }} {
  // The listener captures a bare `this`, so the subscription must not outlive this object.
  subscription_ = buffer_.AddListener([this](const BufferEvent& e) { OnBufferEvent(e); });
}

// Reads the whole buffer again only after a text change has cleared fresh_, so repeated questions
// between edits cost nothing more. The reference is to shown_, which the next reading overwrites:
// don't hold it across an edit.
const ReadableText& MemoAccessibleEvents::Current() {
  if (!fresh_) {
    shown_ = ReadBuffer(buffer_.Text(), buffer_.Encoding());
    fresh_ = true;
  }
  return shown_;
}

void MemoAccessibleEvents::OnBufferEvent(const BufferEvent& e) {
  if (!sink_.listening()) {
    // Nobody listens: read afresh when someone asks.
    if (e.textChanged) fresh_ = false;
    // The caret and selection last told are left alone, so once someone listens, the next event is
    // compared with those.
    return;
  }
  // The old reading is moved out before Current() fills shown_ again; it is all there is to
  // compare with, as the buffer already holds the new text. If the old reading was stale, no
  // difference can be worked out and a general update is sent instead.
  if (e.textChanged) {
    const bool knewOld = fresh_;
    const ReadableText old = knewOld ? std::move(shown_) : ReadableText{};
    fresh_ = false;
    const ReadableText& now = Current();
    if (knewOld) {
      // What changed, in characters: the text before the edit's first byte
      // is as it was (a break it split is compared too), the rest is found
      // from the end, never reaching back before that start.
      int from = std::max(0, old.CharacterAt(e.at) - 1);
      // The forward comparison begins one character before the edit and stops at it. Typing X
      // between the CR and LF of "a\r\n" (byte 2) turns "a\n" into "a\rX\n": from ends at 1, the
      // tail matches "\n", and "\rX" is told as inserted.
      const int limit = std::min({old.CharacterAt(e.at), old.Length(), now.Length()});
      while (from < limit && old.text[from] == now.text[from]) ++from;
      int tail = 0;
      // Keeps the tail from overlapping the matched start where characters repeat. When "aa"
      // becomes "aaa" by an edit at byte 1, from is 1 and room is 1, so exactly one "a" is told as
      // inserted.
      const int room = std::min(old.Length(), now.Length()) - from;
      while (tail < room && old.text[old.Length() - 1 - tail] == now.text[now.Length() - 1 - tail]) ++tail;
      const QString removed = old.text.mid(from, old.Length() - from - tail);
      const QString inserted = now.text.mid(from, now.Length() - from - tail);
      // A replacement goes out as one update rather than a removal and an insertion. If both
      // strings are empty, the reading is the same and no text event is sent.
      if (!removed.isEmpty() && !inserted.isEmpty()) {
        QAccessibleTextUpdateEvent ev(&view_, from, removed, inserted);
        Send(ev);
      } else if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent ev(&view_, from, removed);
        Send(ev);
      } else if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent ev(&view_, from, inserted);
        Send(ev);
      }
    } else {
      QAccessibleEvent ev(&view_, QAccessible::TextUpdated);
      Send(ev);
    }
  }
  // Caret and selection follow the text events, because their offsets count in the new text.
  const ReadableText& now = Current();
  const int caret = now.CharacterAt(buffer_.Caret());
  const int selStart = now.CharacterAt(buffer_.SelectionStart());
  const int selEnd = now.CharacterAt(buffer_.SelectionEnd());
  if (selStart != shownSelStart_ || selEnd != shownSelEnd_) {
    // A bare caret move changes both ends too, say from 3–3 to 4–4, but is no selection change.
    // The event is sent only if there is a selection now or there was one before, so that clearing
    // one is told as well.
    if (selStart != selEnd || shownSelStart_ != shownSelEnd_) {
      QAccessibleTextSelectionEvent ev(&view_, selStart, selEnd);
      // The caret may be at either end of the selection, so its offset is given explicitly.
      ev.setCursorPosition(caret);
      Send(ev);
    }
    shownSelStart_ = selStart;
    shownSelEnd_ = selEnd;
  }
  // A text change sends the caret even at an unchanged offset, as when Delete removes the
  // character after it.
  if (caret != shownCaret_ || e.textChanged) {
    QAccessibleTextCursorEvent ev(&view_, caret);
    Send(ev);
    shownCaret_ = caret;
  }
}

// ------------------------------------------------------------ interfaces

namespace {

// The editor view, read and edited as QPlainTextEdit's accessible is.
class AccessibleMemoView : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleMemoView(MemoView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

  // Qt casts the returned void* straight back to the interface asked for. With several base
  // classes their addresses differ, so each cast must name its exact interface; returning plain
  // `this` would give a wrong pointer.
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
    if (t == QAccessible::Value) return Text().text;
    return QAccessibleWidget::text(t);
  }

  // Selection and caret.
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // The buffer has a single selection, number 0. Any other index, or an empty selection, leaves
    // both offsets at 0.
    if (index != 0 || Buffer().SelectionLength() == 0) return;
    *startOffset = Text().CharacterAt(Buffer().SelectionStart());
    *endOffset = Text().CharacterAt(Buffer().SelectionEnd());
  }
  int selectionCount() const override { return Buffer().SelectionLength() > 0 ? 1 : 0; }
  // There is no second selection to add, so the new one replaces the current one.
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int index) override {
    // Collapses the selection onto the caret, which stays where it is; no text is removed.
    if (index == 0) Buffer().SetSelection(Buffer().Caret(), Buffer().Caret());
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index != 0) return;
    Buffer().SetSelection(Text().ByteAt(startOffset), Text().ByteAt(endOffset));
  }
  int cursorPosition() const override { return Text().CharacterAt(Buffer().Caret()); }
  void setCursorPosition(int position) override {
    const Pos p = Text().ByteAt(position);
    Buffer().SetSelection(p, p);
  }

  // Text.
  QString text(int startOffset, int endOffset) const override {
    const ReadableText& r = Text();
    startOffset = std::clamp(startOffset, 0, r.Length());
    // The end is clamped against the already clamped start, so a reversed range gives an empty
    // string and not a negative length, which mid() would take as "to the end".
    endOffset = std::clamp(endOffset, startOffset, r.Length());
    return r.text.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return Text().Length(); }

  // Lines are the lines the view shows, wrapped ones included; characters,
  // words and sentences as Qt finds them in the text.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
    return DisplayLine(Buffer().LineFromPosition(Text().ByteAt(offset)), startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
    const LineNo line = Buffer().LineFromPosition(Text().ByteAt(offset));
    // No line above the first: offsets of -1 and an empty string say so.
    if (line == 0) {
      *startOffset = *endOffset = -1;
      return {};
    }
    return DisplayLine(line - 1, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
    const LineNo line = Buffer().LineFromPosition(Text().ByteAt(offset));
    // LineOffset has no value for a line past the last one, which is how the end of the text is
    // noticed here.
    if (!Buffer().LineOffset(line + 1)) {
      *startOffset = *endOffset = -1;
      return {};
    }
    return DisplayLine(line + 1, startOffset, endOffset);
  }

  // Geometry, for magnifiers and braille displays that follow the caret.
  QRect characterRect(int offset) const override {
    const MemoView* v = View();
    const QRect r = v->CharacterRect(Text().ByteAt(offset));
    // The view answers in viewport coordinates while accessibility uses screen ones. Only the
    // corner is mapped; the size carries over.
    return QRect(v->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const MemoView* v = View();
    const QPoint at = v->viewport()->mapFromGlobal(point);
    // Points over the scroll bars or outside the view belong to no character.
    if (!v->viewport()->rect().contains(at)) return -1;
    return Text().CharacterAt(v->PositionAtPoint(at));
  }
  // Works by moving the caret to the substring's end, which also drops any selection.
  void scrollToSubstring(int, int endIndex) override { setCursorPosition(endIndex); }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    // One look for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    // The offset just past the last character is accepted, since the caret can stand there.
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
    // Backslashes are doubled before semicolons are escaped. In the other order the backslash
    // added for ";" would itself be doubled, and the semicolon would end the value again.
    family.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char(';'), QStringLiteral("\\;"));
    // A font sized in pixels has a pointSize() of -1, which is told as 0pt.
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
  // An empty range at the offset: nothing is removed, and the text goes in there.
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    // Both offsets are turned into bytes before the buffer changes, as they count in the reading
    // of the text before the edit. Whatever was selected until now is deselected, not replaced.
    Buffer().SetSelection(Text().ByteAt(startOffset), Text().ByteAt(endOffset));
    Buffer().ReplaceSelection(EncodeFromReading(text, Buffer().Encoding()));
  }

 private:
  // The cast is unchecked; it holds because the constructor takes nothing but a MemoView.
  MemoView* View() const { return static_cast<MemoView*>(widget()); }
  EditBuffer& Buffer() const { return View()->Buffer(); }
  const ReadableText& Text() const { return View()->AccessibleEvents().Current(); }

  QString DisplayLine(LineNo line, int* startOffset, int* endOffset) const {
    const ReadableText& r = Text();
    const Pos from = Buffer().LineOffset(line).value_or(Buffer().TextLength());
    const Pos to = Buffer().LineOffset(line + 1).value_or(Buffer().TextLength());
    *startOffset = r.CharacterAt(from);
    *endOffset = to >= Buffer().TextLength() ? r.Length() : r.CharacterAt(to);
    return r.text.mid(*startOffset, *endOffset - *startOffset);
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
  // A value that cannot be converted to an int becomes 0, as QVariant::toInt() gives.
  void setCurrentValue(const QVariant& value) override { Spin()->SetValue(value.toInt()); }
  QVariant maximumValue() const override { return INT_MAX; }
  QVariant minimumValue() const override { return INT_MIN; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  SpinEdit* Spin() const { return static_cast<SpinEdit*>(widget()); }
};

// Qt calls this with an object's class name and then those of its base classes; null leaves the
// object to other factories. The names must carry the namespace, as the meta-object reports them.
// Qt takes ownership of the interface returned.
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
  // Safe to call repeatedly or from several threads: the factory is registered by the first call
  // alone.
  std::call_once(installed, [] { QAccessible::installFactory(ProgramAccessibleFactory); });
}

}  // namespace tw
