// MemoView: the widget that paints an EditBuffer and turns keyboard, mouse
// and input-method events into its operations; it owns no text.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/CaretNavigation.h"
#include "editor/Clipboard.h"
#include "editor/EditBuffer.h"
#include "editor/LineXTable.h"
#include "platform/Platform.h"
#include "ui/TextColouring.h"

class QPainter;

namespace tw {

class MemoAccessibleEvents;

// The view tells the caret moves where its lines stand (LineGeometry) and
// leaves the moves themselves to CaretNavigator.
class MemoView : public QAbstractScrollArea, private LineGeometry {
  Q_OBJECT

 public:
  // The platform gives the clipboard and the error box: a key, mouse or
  // timer handler that throws shows the box, and the program goes on.
  MemoView(EditBuffer& buffer, Platform& platform, QWidget* parent = nullptr);
  // Starts in `font` (see SetEditorFont), which spares measuring the
  // inherited font first: measuring a font is most of a view's cost.
  MemoView(EditBuffer& buffer, Platform& platform, const QFont& font, QWidget* parent);
  ~MemoView() override;

  EditBuffer& Buffer() const { return buffer_; }

  // Presentation. The font is used with kerning and shaping off, so every
  // byte (in UTF-8, every character) has one advance and the buffer's
  // display lines are what is drawn.
  void SetEditorFont(const QFont& font);
  QFont EditorFont() const { return font_; }
  void SetTextColour(const QColor& colour);
  QColor TextColour() const { return textColour_; }
  void SetBackgroundColour(const QColor& colour);
  QColor BackgroundColour() const { return backgroundColour_; }
  // Paints the text in the colours `colouring` gives, or (null) in the
  // font's colour alone, as plain text costs.
  void SetColouring(std::shared_ptr<TextColouring> colouring);
  TextColouring* Colouring() const { return colouring_.get(); }

  // The caret's rectangle in viewport coordinates (logical pixels).
  QRect CaretRect() const;
  // Display line shown at the top of the viewport.
  LineNo FirstVisibleLine() const;
  // Where byte p is drawn (viewport coordinates; a line break is as wide as
  // a blank), and the byte under a viewport point, for assistive technology.
  QRect CharacterRect(Pos p) const;
  Pos PositionAtPoint(QPoint viewportPos) const;
  // The text as assistive technology reads it, and its change events.
  MemoAccessibleEvents& AccessibleEvents() const { return *accessibleEvents_; }

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void LayOutWhileIdle();
  void MoveGapWhileIdle();
  void StartMovingGapIfFar();
  void scrollContentsBy(int dx, int dy) override;

 private:
  MemoView(EditBuffer& buffer, Platform& platform, const QFont* font, QWidget* parent);
  enum class KeyAction {
    None, Move, Backspace, Delete, Enter, Copy, Cut, Paste, Undo, SelectAll, Insert, Type,
  };
  struct KeyCommand {
    KeyAction action = KeyAction::None;
    CaretMove move = CaretMove::CharLeft;  // what a KeyAction::Move does
  };
  enum class GlyphKind : std::uint8_t {
    Glyph,     // drawn from the raw font at the table's x
    Blank,     // nothing to draw
    Box,       // control character: a hollow box
    Fallback,  // the raw font lacks it: drawn with font fallback
  };
  // How a character past U+007F of a UTF-8 text is drawn; each is measured
  // once per font, when first met (MemoViewGlyphs.h).
  struct WideGlyph {
    double advance = 0;                // pixels
    quint32 glyph = 0;                 // raw-font glyph index
    GlyphKind kind = GlyphKind::Blank;
  };
  class WideGlyphs;
  // A position the mouse lands on; wrapEnd shows a caret at a wrap point at
  // the end of the upper display line.
  struct Hit {
    Pos pos = 0;        // byte index
    bool wrapEnd = false;
  };

  static KeyCommand Classify(const QKeyEvent* e);
  void Navigate(CaretMove move, bool extend);
  void Select(Pos anchor, Hit caret, bool keepGoal = false);
  void TypeBytes(const std::string& bytes);
  void Paste();

  // Geometry: x in pixels from the start of a display line. Advance is
  // here to be inlined: it runs for every byte of a long line.
  double Advance(unsigned char c, double x) const {
    // The same rule as the buffer's line breaking, so both agree to the bit.
    if (c == '\t' && metrics_.tabStop > 0) [[unlikely]]
      return (std::floor(x / metrics_.tabStop) + 1) * metrics_.tabStop - x;
    return metrics_.advance[c];
  }
  // The advance of the character at i and, in `next`, where the next one
  // starts: one byte in Windows-1252 and for ASCII, a sequence in UTF-8.
  double CharAdvance(const GapText& t, Pos i, Pos& next, double x, bool utf8) const {
    const unsigned char c = t.At(i);
    if (c < 0x80 || !utf8) [[likely]] {
      next = i + 1;
      return Advance(c, x);
    }
    return WideAt(i, next).advance;
  }
  const WideGlyph& WideAt(Pos i, Pos& next) const;
  bool Utf8() const { return buffer_.Encoding() == TextEncoding::Utf8; }
  // Input methods count UTF-16 units; the buffer counts bytes.
  int Utf16Units(Pos from, Pos to) const;
  Pos MoveByUtf16Units(Pos from, qsizetype units) const;
  double XOfPosition(LineNo line, Pos p) const override;
  Pos PositionAtX(LineNo line, double x) const override { return PosAtX(line, x).pos; }
  LineNo LinesPerPage() const override { return VisibleLines(); }
  Hit PosAtX(LineNo line, double x) const;
  Pos CharAtX(LineNo line, double x) const;
  LineNo CaretLine() const { return CaretDisplayLine(buffer_, wrapEnd_); }
  LineNo LineAtY(double y) const;
  int VisibleLines() const;
  // Pixels of text the viewport shows across, and a quarter of them: how far
  // the view jumps sideways when the caret leaves it.
  int TextRoom() const;
  int SidewaysJump() const { return TextRoom() / 4; }
  int HScroll() const;

  void DragTo(QPoint viewportPos);

  void OnBufferEvent(const BufferEvent& e);
  void RepaintEdit(const BufferEvent& e, bool viewStill, bool caretWasAtWrapEnd);
  // Display lines, clipped to the view, from `left` (viewport pixels) across.
  void UpdateLines(LineNo first, LineNo last, int left = 0);
  void UpdateLineFrom(LineNo line, double x);    // display line `line` from x (pixels) on
  void ApplyMetrics(bool force);
  void RebuildWidths();
  void UpdateWidths(const BufferEvent& e);
  void UpdateScrollBars();
  void EnsureCaretVisible();
  void RestartBlink();
  void UpdateInputMethod();

  // The glyphs of every painted line, plain and selected, drawn as two runs
  // once the lines are laid out: one call per paint instead of per line.
  struct GlyphRuns {
    QList<quint32> glyphs[2];
    QList<QPointF> positions[2];
    std::vector<Pos> bytes;     // of each plain glyph, when coloured
    bool recordBytes = false;
    void Clear() {  // keeps the capacity for the next paint
      for (int s = 0; s < 2; ++s) {
        glyphs[s].clear();
        positions[s].clear();
      }
      bytes.clear();
    }
  };
  // The plain glyphs in their colours, one run per colour.
  void DrawColouredGlyphs(QPainter& p);
  void DrawFrames(QPainter& p, LineNo from, LineNo to);
  // `across`: the viewport x range (pixels) to paint.
  void PaintLine(class QPainter& p, LineNo line, double y, std::pair<double, double> across, const QColor& highlight,
                 const QColor& highlightText, GlyphRuns& runs) const;

  EditBuffer& buffer_;
  Platform& platform_;
  Clipboard& clipboard_;  // the platform's
  Subscription bufferSubscription_;  // dropped with the view, whichever of the two goes first
  std::unique_ptr<MemoAccessibleEvents> accessibleEvents_;  // tells screen readers every change

  QFont font_;
  QColor textColour_;
  QColor backgroundColour_;
  QRawFont raw_;
  WrapMetrics metrics_;                       // advance table, tab stop, wrap width (pixels)
  std::array<quint32, 256> glyph_{};          // raw-font glyph index per byte value
  std::array<GlyphKind, 256> kind_{};         // how each byte value is drawn
  std::shared_ptr<WideGlyphs> wide_;          // shared with the buffer's wrap metrics, which may outlive the view
  double lineHeight_ = 1;                     // pixels
  double baseline_ = 0;                       // pixels below a line's top
  double breakWidth_ = 4;                     // pixels shown for a selected line break
  int scrollStep_ = 8;                        // pixels per horizontal scroll step

  // Wrap off only: width of each display line and the widest, for the
  // horizontal scroll range.
  std::vector<double> widths_;                // pixels, one per display line
  double contentWidth_ = 0;                   // pixels
  // Wrap off: the x positions along the long line last measured, so typing
  // in it does not walk it whole for the caret, its width and its paint.
  mutable LineXTable longLine_;

  std::optional<double> goalX_;               // pixels; kept by Up/Down/PgUp/PgDn
  bool wrapEnd_ = false;                      // caret shown at the end of the upper line

  bool caretOn_ = false;                      // blink phase
  QBasicTimer blink_;
  // Lays out the rest of a long wrapped text a slice at a time while the
  // event loop has nothing else to do.
  QBasicTimer idleLayout_;
  // Moves the text's gap to the caret a slice at a time while idle, when a
  // load or a jump left it far away, so the next key moves few bytes.
  QBasicTimer idleGap_;
  bool dragging_ = false;
  bool wordDrag_ = false;                     // a double-click drag extends by words
  std::pair<Pos, Pos> dragWord_;              // byte range of the double-clicked word
  QPoint lastMouse_;                          // viewport coordinates
  QBasicTimer autoScroll_;
  QString preedit_;                           // input-method text not yet committed
  GlyphRuns runs_;                            // kept between paints for their capacity
  std::shared_ptr<TextColouring> colouring_;  // null: the font's colour only
  std::vector<TextColouring::Run> colourRuns_;   // kept between paints for their capacity
  struct ColourBucket {
    QColor colour;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<ColourBucket> buckets_;            // kept between paints for their capacity

  // What the viewport showed after the last buffer event, so an edit can
  // repaint only what it changed.
  Pos shownCaret_ = 0;                        // byte index
  Pos shownAnchor_ = 0;                       // byte index
  bool shownSelection_ = true;                // a highlight may be anywhere: repaint all
  bool shownKnown_ = false;                   // the fields above describe the screen
};

}  // namespace tw
