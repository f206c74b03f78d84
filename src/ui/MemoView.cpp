// MemoView: scrolling and the keyboard, mouse and input-method bindings of
// an EditBuffer (geometry and painting are in MemoViewPaint.cpp).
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
#include <QStyle>
#include <QStyleOptionSlider>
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

// A scroll bar that repaints only what moved. A scroll or an edit in a
// long text moves the slider by a pixel or none, yet a plain scroll bar
// repaints itself whole, which costs more than the lines the view paints.
class QuietScrollBar : public QScrollBar {
 public:
  explicit QuietScrollBar(Qt::Orientation o) : QScrollBar(o) {}

 protected:
  void sliderChange(SliderChange change) override {
    Look now = Current();
    Look sameSlider = now;
    if (shown_) sameSlider.slider = shown_->slider;
    if (change == SliderOrientationChange || !shown_ || sameSlider != *shown_) {
      QScrollBar::sliderChange(change);
    } else if (now.slider != shown_->slider) {
      // The groove under the old and the new place of the slider.
      const int grow = 2;  // pixels of the slider's frame and shadow
      update((now.slider | shown_->slider).adjusted(-grow, -grow, grow, grow));
    }
    shown_ = now;
  }
  void paintEvent(QPaintEvent* e) override {
    shown_ = Current();
    QScrollBar::paintEvent(e);
  }

 private:
  struct Look {
    QRect slider;       // pixels
    int state = 0;      // the style's state flags
    int active = 0;     // the sub-controls shown pressed or hovered
    bool atMin = false, atMax = false, empty = false;  // arrows shown enabled or not
    bool operator==(const Look&) const = default;
  };
  Look Current() const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this),
            static_cast<int>(opt.state), static_cast<int>(opt.activeSubControls), value() == minimum(),
            value() == maximum(), minimum() == maximum()};
  }
  std::optional<Look> shown_;
};

bool IsTypeable(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar ch : text)
    if (IsControl(ch.unicode())) return false;
  return true;
}

}  // namespace

MemoView::MemoView(EditBuffer& buffer, Clipboard& clipboard, QWidget* parent)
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
  setVerticalScrollBar(new QuietScrollBar(Qt::Vertical));
  setHorizontalScrollBar(new QuietScrollBar(Qt::Horizontal));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(buffer_.LineWrap() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);

  // The buffer may outlive the view and has no way to drop a listener.
  buffer_.AddListener([weak = std::weak_ptr<MemoView*>(self_)](const BufferEvent& e) {
    if (auto self = weak.lock(); self && *self) (*self)->OnBufferEvent(e);
  });
  SetEditorFont(font());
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

// --------------------------------------------------- buffer events, scrolling

void MemoView::OnBufferEvent(const BufferEvent& e) {
  const bool ours = !e.textChanged && !e.layoutChanged;
  const bool caretWasAtWrapEnd = wrapEnd_;
  wrapEnd_ = pendingWrapEnd_ && ours;
  if (!(pendingKeepGoal_ && ours)) goalX_.reset();
  if (e.layoutChanged) {
    setHorizontalScrollBarPolicy(buffer_.LineWrap() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    RebuildWidths();
  } else if (e.textChanged) {
    UpdateWidths(e);
  }
  const LineNo topBefore = FirstVisibleLine();
  const int sidewaysBefore = HScroll();
  UpdateScrollBars();
  if (e.scroll == ScrollRequest::ShowCaret) {
    EnsureCaretVisible();
  } else if (e.scroll == ScrollRequest::Top) {
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
  }
  RestartBlink();
  RepaintEdit(e, FirstVisibleLine() == topBefore && HScroll() == sidewaysBefore, caretWasAtWrapEnd);
  shownLines_ = buffer_.RawLineCount();
  shownCaret_ = buffer_.Caret();
  shownAnchor_ = buffer_.Anchor();
  shownSelection_ = buffer_.SelectionLength() > 0;
  shownKnown_ = true;
  UpdateInputMethod();
}

// A typed key must not repaint the whole viewport, only the lines the edit
// changed: from the first line the re-wrap changed to the end of the last
// hard line the edit touched (or of the re-wrapped lines, when they end
// sooner), with the line the old caret showed on (the end of the upper line
// for a caret at a wrap point). A move of the caret or the selection
// repaints the lines they were and are on. When the number of display
// lines changed, the unchanged lines below are moved to their new place if
// the view stood still (else everything below is repainted). A scroll has
// already moved what stays by itself.
void MemoView::RepaintEdit(const BufferEvent& e, bool viewStill, bool caretWasAtWrapEnd) {
  if (!e.textChanged && !e.layoutChanged && shownKnown_ && preedit_.isEmpty()) {
    // The caret or the selection moved: the lines they were and are on.
    auto lines = [&](Pos anchor, Pos caret, bool atWrapEnd) {
      const LineNo caretLine = buffer_.LineFromPosition(caret) - (atWrapEnd ? 1 : 0);
      return std::pair{std::min(buffer_.LineFromPosition(std::min(anchor, caret)), caretLine),
                       std::max(buffer_.LineFromPosition(std::max(anchor, caret)), caretLine)};
    };
    const auto [wasFirst, wasLast] = lines(shownAnchor_, shownCaret_, caretWasAtWrapEnd);
    const auto [isFirst, isLast] = lines(buffer_.Anchor(), buffer_.Caret(), wrapEnd_);
    UpdateLines(wasFirst, wasLast);
    UpdateLines(isFirst, isLast);
    return;
  }
  if (!e.textChanged || e.layoutChanged || shownSelection_ || !preedit_.isEmpty()) {
    viewport()->update();
    return;
  }
  const std::string& t = buffer_.Text();
  const Pos delta = e.inserted - e.removed;
  const Pos oldCaret = shownCaret_ < e.at ? shownCaret_
                       : shownCaret_ > e.at + e.removed ? shownCaret_ + delta
                                                        : e.at;
  const LineNo top = FirstVisibleLine();
  const LineNo caretLine = buffer_.LineFromPosition(oldCaret);
  LineNo first = std::min(buffer_.LineFromPosition(e.changedFrom), caretLine - (caretWasAtWrapEnd ? 1 : 0));
  LineNo last = 0;
  if (buffer_.RawLineCount() != shownLines_) {
    last = top + VisibleLines();
    const Pos from = e.unchangedFrom;  // the first unchanged line starts here
    const LineNo movedTo = buffer_.LineFromPosition(from);
    if (viewStill && from <= buffer_.TextLength() && buffer_.LineOffset(movedTo) == from) {
      const LineNo by = buffer_.RawLineCount() - shownLines_;
      const LineNo upper = std::min(movedTo, movedTo - by);
      if (upper >= top) {
        const int y = static_cast<int>(static_cast<double>(upper - top) * lineHeight_);
        const QSize size = viewport()->size();
        if (y < size.height())
          viewport()->scroll(0, static_cast<int>(by) * static_cast<int>(lineHeight_),
                             QRect(0, y, size.width(), size.height() - y));
        last = std::max(movedTo - 1, caretLine);
      }
    }
  } else {
    const Pos edited = e.at + e.inserted;
    const Pos upTo = std::clamp(e.unchangedFrom - 1, edited, buffer_.TextLength());
    const auto brk = std::string_view(t).substr(static_cast<std::size_t>(edited),
                                                static_cast<std::size_t>(upTo - edited))
                         .find("\r\n");
    last = buffer_.LineFromPosition(brk == std::string_view::npos ? upTo : edited + static_cast<Pos>(brk));
    last = std::max(last, caretLine);
  }
  UpdateLines(first, last);
}

void MemoView::UpdateLines(LineNo first, LineNo last) {
  const LineNo top = FirstVisibleLine();
  first = std::max(first, top);
  last = std::min(last, top + VisibleLines());
  if (last < first) return;
  const double y0 = static_cast<double>(first - top) * lineHeight_;
  const double y1 = static_cast<double>(last + 1 - top) * lineHeight_;
  viewport()->update(QRect(0, static_cast<int>(std::floor(y0)), viewport()->width(),
                           static_cast<int>(std::ceil(y1 - std::floor(y0)))));
}

void MemoView::RebuildWidths() {
  widths_.clear();
  contentWidth_ = 0;
  if (buffer_.LineWrap()) return;  // no sideways scrolling to measure for
  const LineNo n = buffer_.RawLineCount();
  widths_.resize(static_cast<std::size_t>(n));
  for (LineNo i = 0; i < n; ++i) {
    widths_[static_cast<std::size_t>(i)] = XOf(i, buffer_.LineEnd(i));
    contentWidth_ = std::max(contentWidth_, widths_[static_cast<std::size_t>(i)]);
  }
}

// Only the lines an edit touched are measured again: from the edit's line to
// the one after its end, since an edit can make a CR LF whose LF follows it.
void MemoView::UpdateWidths(const BufferEvent& e) {
  if (buffer_.LineWrap()) return;
  const auto total = buffer_.RawLineCount();
  const auto oldTotal = static_cast<LineNo>(widths_.size());
  const LineNo first = buffer_.LineFromPosition(e.at);
  const LineNo last = buffer_.LineFromPosition(e.at + e.inserted + 1);
  const LineNo oldCount = oldTotal - first - (total - 1 - last);
  if (first > oldTotal || oldCount < 0 || first + oldCount > oldTotal) {
    RebuildWidths();
    return;
  }
  const auto from = widths_.begin() + first;
  const bool lostWidest = std::any_of(from, from + oldCount, [&](double w) { return w >= contentWidth_; });
  std::vector<double> fresh;
  for (LineNo i = first; i <= last; ++i) fresh.push_back(XOf(i, buffer_.LineEnd(i)));
  widths_.erase(from, from + oldCount);
  widths_.insert(widths_.begin() + first, fresh.begin(), fresh.end());
  const double widest = fresh.empty() ? 0 : *std::max_element(fresh.begin(), fresh.end());
  if (widest >= contentWidth_)
    contentWidth_ = widest;
  else if (lostWidest)
    contentWidth_ = *std::max_element(widths_.begin(), widths_.end());
}

void MemoView::UpdateScrollBars() {
  const int visible = VisibleLines();
  auto* vbar = verticalScrollBar();
  vbar->setRange(0, std::max(0, static_cast<int>(buffer_.RawLineCount()) - visible));
  vbar->setPageStep(visible);
  vbar->setSingleStep(1);
  auto* hbar = horizontalScrollBar();
  if (buffer_.LineWrap()) {
    hbar->setRange(0, 0);
    return;
  }
  const int width = viewport()->width();
  const int needed = static_cast<int>(std::ceil(contentWidth_)) + kLeftMargin + kRightMargin;
  hbar->setRange(0, std::max(0, needed - width));
  hbar->setPageStep(std::max(1, width));
  hbar->setSingleStep(scrollStep_);
}

void MemoView::EnsureCaretVisible() {
  const LineNo line = CaretLine();
  const int visible = VisibleLines();
  auto* vbar = verticalScrollBar();
  if (line < vbar->value())
    vbar->setValue(static_cast<int>(line));
  else if (line >= vbar->value() + visible)
    vbar->setValue(static_cast<int>(line) - visible + 1);
  if (buffer_.LineWrap()) return;
  // Sideways the view jumps by a quarter of its width, so typing at the
  // edge does not scroll on every key.
  auto* hbar = horizontalScrollBar();
  const double x = XOf(line, buffer_.Caret());
  const int room = std::max(1, viewport()->width() - kLeftMargin - kRightMargin);
  if (x < hbar->value())
    hbar->setValue(std::max(0, static_cast<int>(x) - room / 4));
  else if (x > hbar->value() + room)
    hbar->setValue(static_cast<int>(std::ceil(x)) - room + room / 4);
}

// The pixels that stay on screen are moved; only the lines that come into
// view are painted. A jump of a whole viewport or more has nothing to keep.
void MemoView::scrollContentsBy(int dx, int dy) {
  const int down = dy * static_cast<int>(lineHeight_);  // dy counts display lines
  const QSize size = viewport()->size();
  if (!preedit_.isEmpty() || std::abs(down) >= size.height() || std::abs(dx) >= size.width())
    viewport()->update();
  else
    viewport()->scroll(dx, down);
  UpdateInputMethod();
}

void MemoView::resizeEvent(QResizeEvent*) {
  ApplyMetrics(false);
  UpdateScrollBars();
}

}  // namespace tw
