// MemoView: the keyboard, mouse and input-method bindings of an EditBuffer
// (geometry and painting are in MemoViewPaint.cpp, what an edit or a scroll
// repaints in MemoViewUpdate.cpp).
#include "ui/MemoView.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "ui/Cp1252.h"
#include "ui/MemoViewLayout.h"

namespace tw {

using namespace memoview;

namespace {

constexpr int kAutoScrollMs = 50;

enum class CharClass { Blank, Word, Other };

CharClass ClassOf(unsigned char c) {
  if (c == ' ' || c == '\t') return CharClass::Blank;
  QChar u(Cp1252ToUnicode(c));
  if (u.isLetterOrNumber() || c == '_') return CharClass::Word;
  return CharClass::Other;
}

bool IsTypeable(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar ch : text)
    if (IsControl(ch.unicode())) return false;
  return true;
}

}  // namespace

MemoView::MemoView(EditBuffer& buffer, Clipboard& clipboard, QWidget* parent)
    : MemoView(buffer, clipboard, nullptr, parent) {}

MemoView::MemoView(EditBuffer& buffer, Clipboard& clipboard, const QFont& font, QWidget* parent)
    : MemoView(buffer, clipboard, &font, parent) {}

MemoView::MemoView(EditBuffer& buffer, Clipboard& clipboard, const QFont* font, QWidget* parent)
    : QAbstractScrollArea(parent),
      buffer_(buffer),
      clipboard_(clipboard),
      self_(std::make_shared<MemoView*>(this)),
      textColour_(palette().color(QPalette::Text)),
      backgroundColour_(palette().color(QPalette::Base)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setVerticalScrollBar(NewQuietScrollBar(Qt::Vertical));
  setHorizontalScrollBar(NewQuietScrollBar(Qt::Horizontal));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(buffer_.LineWrap() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);

  // The buffer may outlive the view and has no way to drop a listener.
  buffer_.AddListener([weak = std::weak_ptr<MemoView*>(self_)](const BufferEvent& e) {
    if (auto self = weak.lock(); self && *self) (*self)->OnBufferEvent(e);
  });
  SetEditorFont(font ? *font : this->font());
}

MemoView::~MemoView() { *self_ = nullptr; }

// ------------------------------------------------------------ presentation

void MemoView::SetEditorFont(const QFont& font) {
  font_ = font;
  font_.setKerning(false);
  font_.setStyleStrategy(QFont::StyleStrategy(font_.styleStrategy() | QFont::PreferNoShaping));
  raw_ = QRawFont::fromFont(font_);
  const QFontMetricsF fm(font_);
  lineHeight_ = std::max(1.0, std::ceil(fm.lineSpacing()));
  baseline_ = std::ceil(fm.leading() / 2 + fm.ascent());
  const double box = std::max(4.0, std::ceil(fm.ascent() * 0.5));
  double letters = 0;
  for (char c = 'a'; c <= 'z'; ++c)
    letters += fm.horizontalAdvance(QChar(c)) + fm.horizontalAdvance(QChar(c - 'a' + 'A'));
  const double average = letters / 52;

  for (int b = 0; b < 256; ++b) {
    const char16_t u = Cp1252ToUnicode(static_cast<unsigned char>(b));
    auto& kind = kind_[static_cast<std::size_t>(b)];
    auto& advance = metrics_.advance[static_cast<std::size_t>(b)];
    glyph_[static_cast<std::size_t>(b)] = 0;
    if (b == '\t') {
      kind = GlyphKind::Blank;
      advance = fm.horizontalAdvance(QChar(' '));
    } else if (IsControl(u)) {
      kind = GlyphKind::Box;
      advance = box;
    } else {
      advance = fm.horizontalAdvance(QChar(u));
      if (b == ' ') {
        kind = GlyphKind::Blank;
      } else if (raw_.isValid() && raw_.supportsCharacter(QChar(u))) {
        kind = GlyphKind::Glyph;
        glyph_[static_cast<std::size_t>(b)] = raw_.glyphIndexesForString(QString(QChar(u))).value(0);
      } else {
        kind = GlyphKind::Fallback;
      }
    }
  }
  // Tab stops every eight average letters, as a plain edit control has them.
  metrics_.tabStop = std::max(1.0, std::round(8 * average));
  breakWidth_ = std::max(2.0, metrics_.advance[' ']);
  scrollStep_ = std::max(1, static_cast<int>(std::ceil(average)));
  ApplyMetrics(true);
  viewport()->update();
  UpdateInputMethod();
}

void MemoView::SetTextColour(const QColor& colour) {
  textColour_ = colour;
  viewport()->update();
}

void MemoView::SetBackgroundColour(const QColor& colour) {
  backgroundColour_ = colour;
  viewport()->update();
}

// The wrap width follows the viewport; the byte at the top stays at the top.
void MemoView::ApplyMetrics(bool force) {
  const double width = std::max(0, viewport()->width() - kLeftMargin - kRightMargin);
  if (!force && width == buffer_.Metrics().width) return;
  metrics_.width = width;
  const Pos top = buffer_.LineOffset(FirstVisibleLine()).value_or(0);
  buffer_.SetWrapMetrics(metrics_);  // relays out (and notifies) only with wrap on
  if (!buffer_.LineWrap()) RebuildWidths();
  UpdateScrollBars();
  verticalScrollBar()->setValue(static_cast<int>(buffer_.LineFromPosition(top)));
}

// ------------------------------------------------------------- word motion

Pos MemoView::WordRight(Pos p) const {
  const std::string& t = buffer_.Text();
  const auto n = static_cast<Pos>(t.size());
  auto crlfAt = [&](Pos i) { return i + 1 < n && t[i] == '\r' && t[i + 1] == '\n'; };
  if (p >= n) return n;
  if (crlfAt(p)) return p + 2;
  if (p > 0 && t[p] == '\n' && t[p - 1] == '\r') return p + 1;
  const CharClass k = ClassOf(static_cast<unsigned char>(t[p]));
  if (k != CharClass::Blank)
    while (p < n && !crlfAt(p) && ClassOf(static_cast<unsigned char>(t[p])) == k) ++p;
  while (p < n && ClassOf(static_cast<unsigned char>(t[p])) == CharClass::Blank) ++p;
  return p;
}

Pos MemoView::WordLeft(Pos p) const {
  const std::string& t = buffer_.Text();
  const auto n = static_cast<Pos>(t.size());
  auto crlfEndsAt = [&](Pos i) { return i >= 2 && t[i - 2] == '\r' && t[i - 1] == '\n'; };
  if (p <= 0) return 0;
  if (crlfEndsAt(p)) return p - 2;
  if (p < n && t[p] == '\n' && t[p - 1] == '\r') return p - 1;
  while (p > 0 && ClassOf(static_cast<unsigned char>(t[p - 1])) == CharClass::Blank) --p;
  if (p == 0 || crlfEndsAt(p)) return p;
  const CharClass k = ClassOf(static_cast<unsigned char>(t[p - 1]));
  while (p > 0 && !crlfEndsAt(p) && ClassOf(static_cast<unsigned char>(t[p - 1])) == k) --p;
  return p;
}

// The run of one class around the character at p, within its display line.
std::pair<Pos, Pos> MemoView::WordAt(Pos p) const {
  const std::string& t = buffer_.Text();
  const LineNo line = buffer_.LineFromPosition(p);
  const Pos start = buffer_.LineOffset(line).value_or(0);
  const Pos end = buffer_.LineEnd(line);
  if (start == end) return {p, p};
  p = std::clamp(p, start, end - 1);
  const CharClass k = ClassOf(static_cast<unsigned char>(t[p]));
  Pos a = p, b = p + 1;
  while (a > start && ClassOf(static_cast<unsigned char>(t[a - 1])) == k) --a;
  while (b < end && ClassOf(static_cast<unsigned char>(t[b])) == k) ++b;
  return {a, b};
}

// ---------------------------------------------------------------- keyboard

MemoView::KeyAction MemoView::Classify(const QKeyEvent* e) {
  const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                      Qt::AltModifier | Qt::MetaModifier);
  const bool plain = (mods & ~Qt::ShiftModifier) == Qt::NoModifier;  // Shift extends
  const bool ctrl = (mods & ~Qt::ShiftModifier) == Qt::ControlModifier;
  const bool none = mods == Qt::NoModifier;
  const bool ctrlOnly = mods == Qt::ControlModifier;
  const bool shiftOnly = mods == Qt::ShiftModifier;
  switch (e->key()) {
    case Qt::Key_Left: return plain ? KeyAction::Left : ctrl ? KeyAction::WordLeft : KeyAction::None;
    case Qt::Key_Right: return plain ? KeyAction::Right : ctrl ? KeyAction::WordRight : KeyAction::None;
    case Qt::Key_Up: return plain ? KeyAction::Up : KeyAction::None;
    case Qt::Key_Down: return plain ? KeyAction::Down : KeyAction::None;
    case Qt::Key_Home: return plain ? KeyAction::Home : ctrl ? KeyAction::DocHome : KeyAction::None;
    case Qt::Key_End: return plain ? KeyAction::End : ctrl ? KeyAction::DocEnd : KeyAction::None;
    case Qt::Key_PageUp: return plain ? KeyAction::PageUp : KeyAction::None;
    case Qt::Key_PageDown: return plain ? KeyAction::PageDown : KeyAction::None;
    case Qt::Key_Backspace: return plain ? KeyAction::Backspace : KeyAction::None;
    case Qt::Key_Delete:
      return none ? KeyAction::Delete : shiftOnly ? KeyAction::Cut : KeyAction::None;
    case Qt::Key_Insert:
      return none ? KeyAction::Insert
             : ctrlOnly ? KeyAction::Copy
             : shiftOnly ? KeyAction::Paste
                         : KeyAction::None;
    case Qt::Key_Return:
    case Qt::Key_Enter: return plain ? KeyAction::Enter : KeyAction::None;
    case Qt::Key_C: if (ctrlOnly) return KeyAction::Copy; break;
    case Qt::Key_X: if (ctrlOnly) return KeyAction::Cut; break;
    case Qt::Key_V: if (ctrlOnly) return KeyAction::Paste; break;
    case Qt::Key_Z: if (ctrlOnly) return KeyAction::Undo; break;
    case Qt::Key_A: if (ctrlOnly) return KeyAction::SelectAll; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyAction::None;  // focus moves on
    default: break;
  }
  if (plain && IsTypeable(e->text())) return KeyAction::Type;
  return KeyAction::None;
}

// Editing keys belong to the editor even where a menu item claims them.
bool MemoView::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride &&
      Classify(static_cast<QKeyEvent*>(e)) != KeyAction::None) {
    e->accept();
    return true;
  }
  return QAbstractScrollArea::event(e);
}

void MemoView::keyPressEvent(QKeyEvent* e) {
  const KeyAction action = Classify(e);
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  switch (action) {
    case KeyAction::None: e->ignore(); return;
    case KeyAction::Backspace: buffer_.DeleteBackward(); break;
    case KeyAction::Delete: buffer_.DeleteForward(); break;
    case KeyAction::Enter: TypeBytes("\r\n"); break;
    case KeyAction::Type: TypeBytes(Cp1252Encode(e->text())); break;
    case KeyAction::Copy: buffer_.CopySelection(clipboard_); break;
    case KeyAction::Cut: buffer_.CutSelection(clipboard_); break;
    case KeyAction::Paste: Paste(); break;
    case KeyAction::Undo: buffer_.UndoLast(); break;
    case KeyAction::SelectAll: buffer_.SelectAllText(); break;
    case KeyAction::Insert: emit insertKeyPressed(); break;
    default: Navigate(action, shift); break;
  }
  e->accept();
}

void MemoView::TypeBytes(const std::string& bytes) {
  // A refusal at the capacity is the buffer's to report (onRefused).
  if (!bytes.empty()) buffer_.TypeText(bytes);
}

void MemoView::Paste() {
  buffer_.PasteClipboard(clipboard_);
}

void MemoView::Select(Pos anchor, Hit caret, bool keepGoal) {
  pendingWrapEnd_ = caret.wrapEnd;
  pendingKeepGoal_ = keepGoal;
  buffer_.SetSelection(anchor, caret.pos, ScrollRequest::ShowCaret);
  pendingWrapEnd_ = pendingKeepGoal_ = false;
}

void MemoView::Navigate(KeyAction action, bool extend) {
  const std::string& t = buffer_.Text();
  const Pos caret = buffer_.Caret();
  const Pos n = buffer_.TextLength();
  const bool collapse = !extend && buffer_.SelectionLength() > 0;
  Hit to{caret};
  switch (action) {
    case KeyAction::Left:
      if (collapse) to.pos = buffer_.SelectionStart();
      else if (caret >= 2 && t.compare(static_cast<std::size_t>(caret - 2), 2, "\r\n") == 0) to.pos = caret - 2;
      else to.pos = std::max<Pos>(0, caret - 1);
      break;
    case KeyAction::Right:
      if (collapse) to.pos = buffer_.SelectionEnd();
      else if (t.compare(static_cast<std::size_t>(caret), 2, "\r\n") == 0) to.pos = caret + 2;
      else to.pos = std::min(n, caret + 1);
      break;
    case KeyAction::Up: MoveVertically(-1, extend, false); return;
    case KeyAction::Down: MoveVertically(1, extend, false); return;
    case KeyAction::PageUp: MoveVertically(-VisibleLines(), extend, true); return;
    case KeyAction::PageDown: MoveVertically(VisibleLines(), extend, true); return;
    case KeyAction::Home: to.pos = buffer_.LineOffset(CaretLine()).value_or(0); break;
    case KeyAction::End: {
      const LineNo line = CaretLine();
      to = {buffer_.LineEnd(line), IsWrapPoint(line)};
      break;
    }
    case KeyAction::DocHome: to.pos = 0; break;
    case KeyAction::DocEnd: to.pos = n; break;
    case KeyAction::WordLeft: to.pos = WordLeft(caret); break;
    case KeyAction::WordRight: to.pos = WordRight(caret); break;
    default: return;
  }
  Select(extend ? buffer_.Anchor() : to.pos, to);
}

// Up and Down keep the x where vertical movement began.
void MemoView::MoveVertically(LineNo delta, bool extend, bool page) {
  const LineNo line = CaretLine();
  const double goal = goalX_.value_or(XOf(line, buffer_.Caret()));
  const LineNo last = buffer_.RawLineCount() - 1;
  LineNo target = line + delta;
  if (page) target = std::clamp<LineNo>(target, 0, last);
  Hit to;
  if (target < 0)
    to = {0, false};
  else if (target > last)
    to = {buffer_.TextLength(), false};
  else
    to = PosAtX(target, goal);
  if (page) {
    auto* bar = verticalScrollBar();
    bar->setValue(bar->value() + static_cast<int>(delta));
  }
  Select(extend ? buffer_.Anchor() : to.pos, to, true);
  goalX_ = goal;
}

// ----------------------------------------------------------- input methods

void MemoView::inputMethodEvent(QInputMethodEvent* e) {
  if (e->replacementLength() > 0) {
    const Pos from = std::clamp<Pos>(buffer_.Caret() + e->replacementStart(), 0, buffer_.TextLength());
    buffer_.SetSelection(from, from + e->replacementLength(), ScrollRequest::ShowCaret);
    if (e->commitString().isEmpty()) buffer_.ReplaceSelection({});
  }
  TypeBytes(Cp1252Encode(e->commitString()));
  preedit_ = e->preeditString();
  viewport()->update();
  e->accept();
}

QVariant MemoView::inputMethodQuery(Qt::InputMethodQuery query) const {
  const LineNo line = CaretLine();
  const Pos start = buffer_.LineOffset(line).value_or(0);
  const Pos end = buffer_.LineEnd(line);
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints: return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImFont: return font_;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: return CaretRect().translated(viewport()->pos());
    case Qt::ImCursorPosition: return static_cast<int>(std::clamp(buffer_.Caret(), start, end) - start);
    case Qt::ImAnchorPosition: return static_cast<int>(std::clamp(buffer_.Anchor(), start, end) - start);
    case Qt::ImSurroundingText:
      return Cp1252Decode(std::string_view(buffer_.Text()).substr(
          static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    case Qt::ImCurrentSelection: return Cp1252Decode(buffer_.SelectedText());
    case Qt::ImMaximumTextLength: return static_cast<int>(buffer_.Capacity());
    default: return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void MemoView::UpdateInputMethod() {
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

// ------------------------------------------------------------------- mouse

void MemoView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  const QPoint at = e->position().toPoint();
  const LineNo line = std::clamp<LineNo>(LineAtY(at.y()), 0, buffer_.RawLineCount() - 1);
  const Hit hit = PosAtX(line, at.x() - kLeftMargin + HScroll());
  const bool extend = e->modifiers() & Qt::ShiftModifier;
  Select(extend ? buffer_.Anchor() : hit.pos, hit);
  dragging_ = true;
  wordDrag_ = false;
  lastMouse_ = at;
}

void MemoView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  const QPoint at = e->position().toPoint();
  const LineNo line = std::clamp<LineNo>(LineAtY(at.y()), 0, buffer_.RawLineCount() - 1);
  dragWord_ = WordAt(CharAtX(line, at.x() - kLeftMargin + HScroll()));
  Select(dragWord_.first, {dragWord_.second, false});
  dragging_ = wordDrag_ = true;
  lastMouse_ = at;
}

void MemoView::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
  lastMouse_ = e->position().toPoint();
  DragTo(lastMouse_);
  if (viewport()->rect().contains(lastMouse_))
    autoScroll_.stop();
  else if (!autoScroll_.isActive())
    autoScroll_.start(kAutoScrollMs, this);
}

void MemoView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  dragging_ = wordDrag_ = false;
  autoScroll_.stop();
}

// Outside the viewport the drag reaches one line past the edge, so the view
// scrolls a line per tick of the auto-scroll timer.
void MemoView::DragTo(QPoint at) {
  const LineNo first = FirstVisibleLine();
  LineNo line = std::clamp<LineNo>(LineAtY(at.y()), first - 1, first + VisibleLines());
  line = std::clamp<LineNo>(line, 0, buffer_.RawLineCount() - 1);
  const double x = at.x() - kLeftMargin + HScroll();
  if (wordDrag_) {
    const auto word = WordAt(CharAtX(line, x));
    if (word.first < dragWord_.first)
      Select(dragWord_.second, {word.first, false});
    else
      Select(dragWord_.first, {std::max(word.second, dragWord_.second), false});
    return;
  }
  Select(buffer_.Anchor(), PosAtX(line, x));
}

// ------------------------------------------------------- focus and blinking

void MemoView::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  RestartBlink();
  viewport()->update();
}

void MemoView::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  blink_.stop();
  caretOn_ = false;
  dragging_ = wordDrag_ = false;
  autoScroll_.stop();
  viewport()->update();
}

void MemoView::RestartBlink() {
  blink_.stop();
  caretOn_ = hasFocus();
  const int flash = QApplication::cursorFlashTime();
  if (caretOn_ && flash > 0) blink_.start(flash / 2, this);
}

void MemoView::timerEvent(QTimerEvent* e) {
  if (e->timerId() == blink_.timerId()) {
    caretOn_ = !caretOn_;
    viewport()->update(CaretRect().adjusted(-1, 0, 1, 0));
  } else if (e->timerId() == autoScroll_.timerId()) {
    DragTo(lastMouse_);
  } else {
    QAbstractScrollArea::timerEvent(e);
  }
}

}  // namespace tw
