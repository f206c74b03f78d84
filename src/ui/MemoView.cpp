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

#include "editor/WordMotion.h"
#include "platform/RunCommand.h"
#include "ui/Cp1252.h"
#include "ui/DocumentText.h"
#include "ui/MemoViewGlyphs.h"
#include "ui/MemoViewAccessible.h"
#include "ui/FlatScrollBarStyle.h"
#include "ui/MemoViewLayout.h"

namespace tw {

using namespace memoview;

namespace {

constexpr int kAutoScrollMs = 50;

// One control character rejects the whole text. Keys such as Shift or F5 carry no text at all, so
// they are not typed either.
bool IsTypeable(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar ch : text)
    if (IsControl(ch.unicode())) return false;
  return true;
}

}  // namespace

MemoView::MemoView(EditBuffer& buffer, Platform& platform, QWidget* parent)
    : MemoView(buffer, platform, nullptr, parent) {}

MemoView::MemoView(EditBuffer& buffer, Platform& platform, const QFont& font, QWidget* parent)
    : MemoView(buffer, platform, &font, parent) {}

// Both public constructors end here. A null `font` stands for the widget's own font, which can be
// read only once the base class is built, so the choice waits until the last line of the body.
MemoView::MemoView(EditBuffer& buffer, Platform& platform, const QFont* font, QWidget* parent)
    : QAbstractScrollArea(parent),
      buffer_(buffer),
      platform_(platform),
      clipboard_(platform.SystemClipboard()),
      textColour_(palette().color(QPalette::Text)),
      backgroundColour_(palette().color(QPalette::Base)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setAutoFillBackground(false);
  // Nothing clears the viewport before a paint, which avoids flicker but obliges the painting to
  // cover every pixel it is asked for.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // A child made after the scroll areas' bar containers, so it outlives the bars.
  auto* barStyle = new FlatScrollBarStyle;
  barStyle->setParent(this);
  setVerticalScrollBar(NewQuietScrollBar(Qt::Vertical, barStyle));
  setHorizontalScrollBar(NewQuietScrollBar(Qt::Horizontal, barStyle));
  // Each bar fills the box the scroll area keeps it in, so a moved slider
  // repaints nothing of the frame behind them.
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
    if (QWidget* box = bar->parentWidget()) box->setAttribute(Qt::WA_OpaquePaintEvent);
  // A vertical bar that came and went would change the viewport's width, and with it the wrapping
  // that decides whether a bar is needed.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(buffer_.LineWrap() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);

  bufferSubscription_ = buffer_.AddListener([this](const BufferEvent& e) { OnBufferEvent(e); });
  InstallAccessibleInterfaces();
  accessibleEvents_ = std::make_unique<MemoAccessibleEvents>(*this, buffer_);
  // Comes last because it hands the buffer its first metrics. With wrap on that notifies the
  // listeners, so the subscription and the scroll bars must already be in place.
  SetEditorFont(font ? *font : this->font());
}

MemoView::~MemoView() {
  // The colouring may outlive the view; it must not call back into it.
  if (colouring_) colouring_->onChanged = nullptr;
}

// ------------------------------------------------------------ presentation

void MemoView::SetEditorFont(const QFont& font) {
  font_ = font;
  // Advances are kept per character and added up, which is right only while no character's width
  // depends on its neighbours. Kerning and shaping would break that sum.
  font_.setKerning(false);
  font_.setStyleStrategy(QFont::StyleStrategy(font_.styleStrategy() | QFont::PreferNoShaping));
  raw_ = QRawFont::fromFont(font_);
  const QFontMetricsF fm(font_);
  // Whole pixels keep lines from blurring or drifting, and the lower bound of 1 keeps the height
  // usable as a divisor with an odd font.
  lineHeight_ = std::max(1.0, std::ceil(fm.lineSpacing()));
  // Half the leading goes above the text: a leading of 2 and an ascent of 11.3 put the baseline at
  // 13.
  baseline_ = std::ceil(fm.leading() / 2 + fm.ascent());
  const double box = std::max(4.0, std::ceil(fm.ascent() * 0.5));
  double letters = 0;
  for (char c = 'a'; c <= 'z'; ++c)
    letters += fm.horizontalAdvance(QChar(c)) + fm.horizontalAdvance(QChar(c - 'a' + 'A'));
  const double average = letters / 52;

  // Sorts each of the 256 byte values into one way of painting it, with its advance, so that
  // measuring a single-byte character is a table lookup.
  for (int b = 0; b < 256; ++b) {
    const char16_t u = Cp1252ToUnicode(static_cast<unsigned char>(b));
    auto& kind = kind_[static_cast<std::size_t>(b)];
    auto& advance = metrics_.advance[static_cast<std::size_t>(b)];
    // Cleared first because this runs again for each new font, and a glyph index of the previous
    // font would name another shape in this one.
    glyph_[static_cast<std::size_t>(b)] = 0;
    // Tested ahead of the control characters, so that a tab is left blank and does not become a
    // box.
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
        // The raw font lacks this character, so it has no glyph index to store. The advance above
        // still holds, since the font metrics take substitute fonts into account.
        kind = GlyphKind::Fallback;
      }
    }
  }
  wide_ = std::make_shared<WideGlyphs>(font_, raw_, box);
  // The function holds its own share of the glyphs, so a copy of the metrics stays usable after a
  // font change has replaced wide_ or the view is gone.
  metrics_.wideAdvance = [wide = wide_](char32_t c) { return wide->Of(c).advance; };
  // Tab stops every eight average letters, as a plain edit control has them.
  metrics_.tabStop = std::max(1.0, std::round(8 * average));
  breakWidth_ = std::max(2.0, metrics_.advance[' ']);
  scrollStep_ = std::max(1, static_cast<int>(std::ceil(average)));
  // Forced, because a new font usually leaves the viewport's width as it was, and the width test
  // would then skip the new advances.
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

void MemoView::SetColouring(std::shared_ptr<TextColouring> colouring) {
  // The old colouring is shared and may live on, so it is unhooked first. Done in this order,
  // passing the same colouring again still ends with its callback set.
  if (colouring_) colouring_->onChanged = nullptr;
  colouring_ = std::move(colouring);
  if (colouring_)
    colouring_->onChanged = [this](Pos from, Pos to) {
      // The bytes before `from` keep their colours, and on its line their place.
      const LineNo first = buffer_.LineFromPosition(from);
      UpdateLineFrom(first, XOfPosition(first, from));
      UpdateLines(first + 1, buffer_.LineFromPosition(to));
    };
  viewport()->update();
}

// The wrap width follows the viewport; the byte at the top stays at the top.
void MemoView::ApplyMetrics(bool force) {
  // A viewport narrower than its two margins counts as width 0, not as a negative one.
  const double width = std::max(0, viewport()->width() - kLeftMargin - kRightMargin);
  if (!force && width == buffer_.Metrics().width) return;
  metrics_.width = width;
  longLine_.Reset();  // its advances may have changed
  const Pos top = buffer_.LineOffset(FirstVisibleLine()).value_or(0);
  buffer_.SetWrapMetrics(metrics_);  // relays out (and notifies) only with wrap on
  if (!buffer_.LineWrap()) RebuildWidths();
  const LineNo topLine = buffer_.LineFromPosition(top);  // lays out as far as that
  // The bars need their new range before the value is set, since a scroll bar clamps a value to
  // the range it has.
  UpdateScrollBars();
  verticalScrollBar()->setValue(static_cast<int>(topLine));
}

// ---------------------------------------------------------------- keyboard

MemoView::KeyCommand MemoView::Classify(const QKeyEvent* e) {
  // Other modifier bits are dropped, notably the keypad one, so the arrows and Enter of the keypad
  // act like the main keys.
  const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                      Qt::AltModifier | Qt::MetaModifier);
  const bool plain = (mods & ~Qt::ShiftModifier) == Qt::NoModifier;  // Shift extends
  const bool ctrl = (mods & ~Qt::ShiftModifier) == Qt::ControlModifier;
  const bool none = mods == Qt::NoModifier;
  const bool ctrlOnly = mods == Qt::ControlModifier;
  const bool shiftOnly = mods == Qt::ShiftModifier;
  auto move = [](bool when, CaretMove m) {
    return when ? KeyCommand{KeyAction::Move, m} : KeyCommand{};
  };
  auto moveOr = [](bool plainKey, CaretMove plainMove, bool ctrlKey, CaretMove ctrlMove) {
    if (plainKey) return KeyCommand{KeyAction::Move, plainMove};
    if (ctrlKey) return KeyCommand{KeyAction::Move, ctrlMove};
    return KeyCommand{};
  };
  auto act = [](bool when, KeyAction a) { return when ? KeyCommand{a} : KeyCommand{}; };
  switch (e->key()) {
    case Qt::Key_Left: return moveOr(plain, CaretMove::CharLeft, ctrl, CaretMove::WordLeft);
    case Qt::Key_Right: return moveOr(plain, CaretMove::CharRight, ctrl, CaretMove::WordRight);
    case Qt::Key_Up: return move(plain, CaretMove::LineUp);
    case Qt::Key_Down: return move(plain, CaretMove::LineDown);
    case Qt::Key_Home: return moveOr(plain, CaretMove::LineStart, ctrl, CaretMove::TextStart);
    case Qt::Key_End: return moveOr(plain, CaretMove::LineEnd, ctrl, CaretMove::TextEnd);
    case Qt::Key_PageUp: return move(plain, CaretMove::PageUp);
    case Qt::Key_PageDown: return move(plain, CaretMove::PageDown);
    case Qt::Key_Backspace: return act(plain, KeyAction::Backspace);
    case Qt::Key_Delete:
      return none ? KeyCommand{KeyAction::Delete} : act(shiftOnly, KeyAction::Cut);
    // Insert and Delete double as clipboard keys: Ctrl+Insert copies, Shift+Insert pastes and
    // Shift+Delete cuts. The tests are exact, so Ctrl+Shift+Insert does none of these.
    case Qt::Key_Insert:
      return none ? KeyCommand{KeyAction::Insert}
             : ctrlOnly ? KeyCommand{KeyAction::Copy}
                        : act(shiftOnly, KeyAction::Paste);
    case Qt::Key_Return:
    case Qt::Key_Enter: return act(plain, KeyAction::Enter);
    // The letters leave the switch when Ctrl alone is not held, so a plain c still reaches the
    // typing test below, while Ctrl+Shift+C fails it.
    case Qt::Key_C: if (ctrlOnly) return {KeyAction::Copy}; break;
    case Qt::Key_X: if (ctrlOnly) return {KeyAction::Cut}; break;
    case Qt::Key_V: if (ctrlOnly) return {KeyAction::Paste}; break;
    case Qt::Key_Z: if (ctrlOnly) return {KeyAction::Undo}; break;
    case Qt::Key_A: if (ctrlOnly) return {KeyAction::SelectAll}; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return {};  // focus moves on
    default: break;
  }
  // Text typed with Ctrl, Alt or Meta held is not plain and yields no command, which leaves such
  // keys to menus and mnemonics.
  return act(plain && IsTypeable(e->text()), KeyAction::Type);
}

// Editing keys belong to the editor even where a menu item claims them.
bool MemoView::event(QEvent* e) {
  // Qt sends this event before it tries the shortcuts. Accepting it makes the key arrive as an
  // ordinary press in keyPressEvent().
  if (e->type() == QEvent::ShortcutOverride &&
      Classify(static_cast<QKeyEvent*>(e)).action != KeyAction::None) {
    e->accept();
    return true;
  }
  return QAbstractScrollArea::event(e);
}

// Every handler that changes the buffer runs through the command wrapper: an
// edit that throws (out of memory, a failing listener) shows the error box
// and leaves the text as it was, and no exception reaches the event loop.
void MemoView::keyPressEvent(QKeyEvent* e) {
  RunCommand(platform_, [this, e] {
    const KeyCommand command = Classify(e);
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    switch (command.action) {
      // Returns before the accept below, so that Qt offers the key to the parent widget.
      case KeyAction::None: e->ignore(); return;
      case KeyAction::Backspace: buffer_.DeleteBackward(); break;
      case KeyAction::Delete: buffer_.DeleteForward(); break;
      case KeyAction::Enter: TypeBytes("\r\n"); break;
      case KeyAction::Type: TypeBytes(EncodeDocumentText(e->text(), buffer_.Encoding())); break;
      case KeyAction::Copy: buffer_.CopySelection(clipboard_); break;
      case KeyAction::Cut: buffer_.CutSelection(clipboard_); break;
      case KeyAction::Paste: Paste(); break;
      case KeyAction::Undo: buffer_.UndoLast(); break;
      case KeyAction::SelectAll: buffer_.SelectAllText(); break;
      // No overwrite mode: the key only flips the Insert state the status
      // line shows, which its application-wide key watcher keeps.
      case KeyAction::Insert: break;
      case KeyAction::Move: Navigate(command.move, shift); break;
    }
    e->accept();
  });
}

// The bytes must already be in the buffer's encoding. Empty input is normal: an input method that
// merely updates its preedit commits an empty string.
void MemoView::TypeBytes(const std::string& bytes) {
  // A refusal at the capacity is the buffer's to report (onRefused).
  if (!bytes.empty()) buffer_.TypeText(bytes);
}

void MemoView::Paste() {
  buffer_.PasteClipboard(clipboard_);
}

void MemoView::Select(Pos anchor, Hit caret, bool keepGoal) {
  buffer_.SetSelection(anchor, caret.pos, ScrollRequest::ShowCaret, {caret.wrapEnd, keepGoal});
}

// The navigator works out the target from the buffer and this view's geometry; this method then
// carries it out. The wrap side and goal x of the previous move go in, so that vertical moves can
// keep their column across shorter lines.
void MemoView::Navigate(CaretMove move, bool extend) {
  const CaretTarget to = CaretNavigator(buffer_, *this).Target(move, extend, {wrapEnd_, goalX_});
  // Scrolls before selecting, since the selection asks for the caret to be shown and should start
  // from the new page. The bar clamps the sum, so near the end the view moves by what is left.
  if (to.scrollLines != 0) {
    auto* bar = verticalScrollBar();
    bar->setValue(bar->value() + static_cast<int>(to.scrollLines));
  }
  Select(to.anchor, {to.caret, to.atWrapEnd}, to.goalX.has_value());
  // Stored after the selection, so that the navigator's value stands whatever the buffer's event
  // did to the goal meanwhile.
  goalX_ = to.goalX;
}

// ----------------------------------------------------------- input methods

void MemoView::inputMethodEvent(QInputMethodEvent* e) {
  RunCommand(platform_, [this, e] {
    // The range is relative to the caret and in UTF-16 units: start -2 with length 2 names the two
    // units before it. It is selected so that the commit replaces it; an empty commit types
    // nothing, so the range is deleted here.
    if (e->replacementLength() > 0) {
      const Pos from = MoveByUtf16Units(buffer_.Caret(), e->replacementStart());
      buffer_.SetSelection(from, MoveByUtf16Units(from, e->replacementLength()), ScrollRequest::ShowCaret);
      if (e->commitString().isEmpty()) buffer_.ReplaceSelection({});
    }
    TypeBytes(EncodeDocumentText(e->commitString(), buffer_.Encoding()));
    // The unfinished composition is held by the view and stays out of the buffer until it is
    // committed.
    preedit_ = e->preeditString();
    viewport()->update();
    e->accept();
  });
}

// The surrounding text offered is the caret's line alone, and both positions count from that
// line's start. An anchor on another line is clamped: with a line at bytes 100 to 120, an anchor
// at 40 is reported as 0.
QVariant MemoView::inputMethodQuery(Qt::InputMethodQuery query) const {
  const LineNo line = CaretLine();
  const Pos start = buffer_.LineOffset(line).value_or(0);
  const Pos end = buffer_.LineEnd(line);
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints: return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImFont: return font_;
    case Qt::ImCursorRectangle:
    // The caret's rectangle is in viewport coordinates, but the query is answered for the whole
    // widget, so it is shifted by the viewport's place.
    case Qt::ImAnchorRectangle: return CaretRect().translated(viewport()->pos());
    case Qt::ImCursorPosition: return Utf16Units(start, std::clamp(buffer_.Caret(), start, end));
    case Qt::ImAnchorPosition: return Utf16Units(start, std::clamp(buffer_.Anchor(), start, end));
    case Qt::ImSurroundingText:
      return DecodeDocumentText(buffer_.Content().Copy(start, end), buffer_.Encoding());
    case Qt::ImCurrentSelection: return DecodeDocumentText(buffer_.SelectedText(), buffer_.Encoding());
    case Qt::ImMaximumTextLength: return static_cast<int>(buffer_.Capacity());
    default: return QAbstractScrollArea::inputMethodQuery(query);
  }
}

// In a single-byte encoding a byte is one unit. In UTF-8 the text is decoded to count: an a, an é
// and an emoji take 7 bytes but 4 units.
int MemoView::Utf16Units(Pos from, Pos to) const {
  if (!Utf8()) return static_cast<int>(to - from);
  return static_cast<int>(DecodeDocumentText(buffer_.Content().Copy(from, to), TextEncoding::Utf8).size());
}

Pos MemoView::MoveByUtf16Units(Pos from, qsizetype units) const {
  const Pos n = buffer_.TextLength();
  if (!Utf8()) return std::clamp<Pos>(from + units, 0, n);
  const GapText& t = buffer_.Content();
  // Code points from 0x10000 up are surrogate pairs in UTF-16.
  auto unitsOf = [&](Pos at) { return t.DecodeUtf8At(at).codePoint >= 0x10000 ? 2 : 1; };
  Pos p = std::clamp<Pos>(from, 0, n);
  // A count ending inside a surrogate pair lands before that character. One unit forward at an
  // emoji leaves units at -1 past it; the loop below then steps back over it and ends at 1.
  for (; units > 0 && p < n; p = t.NextCharStart(p, TextEncoding::Utf8)) units -= unitsOf(p);
  while (units < 0 && p > 0) {
    p = t.PrevCharStart(p, TextEncoding::Utf8);
    units += unitsOf(p);
  }
  return p;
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
  RunCommand(platform_, [this, e] {
    const QPoint at = e->position().toPoint();
    const LineNo line = buffer_.ClampLine(LineAtY(at.y()));
    // Turns viewport x into text x: with the view scrolled by 30, a click at 50 is at 80 less the
    // left margin.
    const Hit hit = PosAtX(line, at.x() - kLeftMargin + HScroll());
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    // With Shift the old anchor stays and the selection stretches to the click; otherwise both
    // ends meet there.
    Select(extend ? buffer_.Anchor() : hit.pos, hit);
    dragging_ = true;
    wordDrag_ = false;
    lastMouse_ = at;
  });
}

void MemoView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  RunCommand(platform_, [this, e] {
    const QPoint at = e->position().toPoint();
    const LineNo line = buffer_.ClampLine(LineAtY(at.y()));
    // The word is kept as the fixed part of a drag that follows, which DragTo() extends by whole
    // words.
    dragWord_ = WordAround(buffer_, CharAtX(line, at.x() - kLeftMargin + HScroll()));
    Select(dragWord_.first, {dragWord_.second, false});
    dragging_ = wordDrag_ = true;
    lastMouse_ = at;
  });
}

void MemoView::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
  lastMouse_ = e->position().toPoint();
  // The position is a member because the auto-scroll timer repeats this drag without a mouse event
  // of its own.
  RunCommand(platform_, [this] { DragTo(lastMouse_); });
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
  line = buffer_.ClampLine(line);
  const double x = at.x() - kLeftMargin + HScroll();
  if (wordDrag_) {
    const auto word = WordAround(buffer_, CharAtX(line, x));
    // The first word stays selected in both directions. From a word at 10 to 15, dragging back to
    // one at 3 to 7 selects from 15 to 3, and on to one at 20 to 24 from 10 to 24.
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
  // The button's release may go to another window, so a drag must not outlast the focus.
  dragging_ = wordDrag_ = false;
  autoScroll_.stop();
  viewport()->update();
}

void MemoView::RestartBlink() {
  blink_.stop();
  // The caret shows at once and a full phase passes before it first goes dark. The flash time
  // covers both phases, so 1000 ms gives a tick of 500; at zero or less the caret stays steady.
  caretOn_ = hasFocus();
  const int flash = QApplication::cursorFlashTime();
  if (caretOn_ && flash > 0) blink_.start(flash / 2, this);
}

// A slice small enough that a key pressed meanwhile waits for it unnoticed.
void MemoView::LayOutWhileIdle() {
  constexpr Pos kSlice = Pos{256} * 1024;  // bytes, about half a millisecond
  if (!buffer_.LayOutMore(kSlice)) idleLayout_.stop();
  // Laying out more text can change the number of known lines, so the bars follow after each
  // slice.
  UpdateScrollBars();
}

namespace {
// A gap this near the caret costs the next key a few microseconds to move.
constexpr Pos kGapNear = Pos{64} * 1024;  // bytes
}  // namespace

void MemoView::StartMovingGapIfFar() {
  // A timer of 0 ms fires when the event queue is empty, so the gap moves between keys. The far
  // end is reached in slices: 10 MB takes about 40 of them.
  if (!idleGap_.isActive() && buffer_.GapFarFromEdit(kGapNear)) idleGap_.start(0, this);
}

void MemoView::MoveGapWhileIdle() {
  constexpr Pos kSlice = Pos{256} * 1024;  // bytes, a few tens of microseconds
  if (!buffer_.MoveGapTowardEdit(kSlice)) idleGap_.stop();
}

void MemoView::timerEvent(QTimerEvent* e) {
  // A stopped timer has the id 0, which no running timer has, so the comparisons match active
  // timers alone.
  if (e->timerId() == blink_.timerId()) {
    RunCommand(platform_, [this] {
      caretOn_ = !caretOn_;
      // Repaints just the caret, with a pixel more on either side.
      viewport()->update(CaretRect().adjusted(-1, 0, 1, 0));
    });
  } else if (e->timerId() == autoScroll_.timerId()) {
    // Keeps the selection growing and the view scrolling while the mouse is held still outside the
    // viewport.
    RunCommand(platform_, [this] { DragTo(lastMouse_); });
  } else if (e->timerId() == idleLayout_.timerId()) {
    RunCommand(platform_, [this] { LayOutWhileIdle(); });
  } else if (e->timerId() == idleGap_.timerId()) {
    MoveGapWhileIdle();  // allocates nothing and cannot throw
  } else {
    QAbstractScrollArea::timerEvent(e);
  }
}

}  // namespace tw
