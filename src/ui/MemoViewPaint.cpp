// MemoView: where each byte stands and how the visible lines are painted.
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "ui/Contrast.h"
#include "ui/Cp1252.h"
#include "ui/DocumentText.h"
#include "ui/MemoView.h"
#include "ui/MemoViewGlyphs.h"
#include "ui/MemoViewLayout.h"

namespace tw {

using namespace memoview;

// ---------------------------------------------------------------- geometry

const MemoView::WideGlyph& MemoView::WideAt(Pos i, Pos& next) const {
  // A position inside a multi-byte character is decoded as it stands, so callers step from one
  // character start to the next.
  const DecodedChar d = buffer_.Content().DecodeUtf8At(i);
  // At least one byte is passed over, so a loop driven by next still ends if the decoder reports a
  // length of 0.
  next = i + std::max(1, d.length);
  return wide_->Of(d.codePoint);
}

// Adds up advances from the line's start, handing each one the x reached so far. A p before the
// line gives 0 and a p past its end gives the line's full width, so the line break has no width
// here.
double MemoView::XOfPosition(LineNo line, Pos p) const {
  const Pos start = buffer_.LineOffset(line).value_or(0);
  // PaintLine takes the long-line table under the same condition, so the caret and the glyphs of a
  // long line get their x from the same source.
  if (!Utf8() && !buffer_.LineWrap() && buffer_.LineEnd(line) - start >= LineXTable::kLongLine)
    return longLine_.XAt(buffer_.Content(), start, buffer_.LineEnd(line), p, metrics_);
  const Pos end = std::clamp(p, start, buffer_.LineEnd(line));
  const GapText& t = buffer_.Content();
  const bool utf8 = Utf8();
  double x = 0;
  // The whole advance is added for a character that starts before end, so a p in the middle of a
  // UTF-8 character gives the x after it.
  for (Pos i = start, next = 0; i < end; i = next) x += CharAdvance(t, i, next, x, utf8);
  return x;
}

// Rounds to the nearer edge of a character, as placing a caret needs: with advances of 8, x = 3
// gives the first position and x = 5 the second.
MemoView::Hit MemoView::PosAtX(LineNo line, double x) const {
  const Pos start = buffer_.LineOffset(line).value_or(0);
  const Pos end = buffer_.LineEnd(line);
  const GapText& t = buffer_.Content();
  const bool utf8 = Utf8();
  double cx = 0;
  for (Pos i = start, next = 0; i < end; i = next) {
    const double a = CharAdvance(t, i, next, cx, utf8);
    if (x < cx + a / 2) return {i, false};
    cx += a;
  }
  // At a wrap this line's end and the next line's start are the same position; the flag tells that
  // the upper line was meant.
  return {end, buffer_.LineEndsAtWrap(line)};
}

// Unlike PosAtX this does not round: with advances of 8, x = 5 still gives the first character. An
// x left of the line gives its first character, one past the last character gives the line's end.
Pos MemoView::CharAtX(LineNo line, double x) const {
  const Pos start = buffer_.LineOffset(line).value_or(0);
  const Pos end = buffer_.LineEnd(line);
  const GapText& t = buffer_.Content();
  const bool utf8 = Utf8();
  double cx = 0;
  for (Pos i = start, next = 0; i < end; i = next) {
    cx += CharAdvance(t, i, next, cx, utf8);
    if (x < cx) return i;
  }
  return end;
}

// floor, not a plain cast, so a y just above the viewport gives the line before the first one
// instead of the first. The result is not clamped; PositionAtPoint and paintEvent do that
// themselves.
LineNo MemoView::LineAtY(double y) const {
  return FirstVisibleLine() + static_cast<LineNo>(std::floor(y / lineHeight_));
}

// Counts whole lines only: a height of 100 with lines of 16 gives 6, though part of a seventh
// shows. UpdateLines therefore counts one line further when it repaints.
int MemoView::VisibleLines() const {
  return std::max(1, static_cast<int>(viewport()->height() / lineHeight_));
}

int MemoView::TextRoom() const { return std::max(1, viewport()->width() - kLeftMargin - kRightMargin); }

// Wrapped text does not move sideways, so the bar's value is left out of account there.
int MemoView::HScroll() const { return buffer_.LineWrap() ? 0 : horizontalScrollBar()->value(); }

// The vertical bar counts display lines, not pixels.
LineNo MemoView::FirstVisibleLine() const { return verticalScrollBar()->value(); }

// In viewport pixels, and outside the viewport when the caret is scrolled out of sight.
QRect MemoView::CaretRect() const {
  const LineNo line = CaretLine();
  const double x = kLeftMargin + XOfPosition(line, buffer_.Caret()) - HScroll();
  const double y = static_cast<double>(line - FirstVisibleLine()) * lineHeight_;
  // Rounded down, so an x of -0.5 becomes -1 and not 0, which would show a caret that is off the
  // left edge.
  return QRect(static_cast<int>(std::floor(x)), static_cast<int>(y), kCaretWidth,
               static_cast<int>(lineHeight_));
}

QRect MemoView::CharacterRect(Pos p) const {
  p = std::clamp<Pos>(p, 0, buffer_.TextLength());
  const LineNo line = buffer_.LineFromPosition(p);
  const double x = kLeftMargin + XOfPosition(line, p) - HScroll();
  const double y = static_cast<double>(line - FirstVisibleLine()) * lineHeight_;
  // On a line break or at the end of the text there is no character to measure, so the width of a
  // selected break is used.
  const bool inLine = p < buffer_.LineEnd(line);
  const double w = inLine ? Advance(buffer_.Content().At(p),
                                    XOfPosition(line, p))
                          : breakWidth_;
  return QRect(static_cast<int>(std::floor(x)), static_cast<int>(y), std::max(1, static_cast<int>(std::ceil(w))),
               static_cast<int>(lineHeight_));
}

// Undoes the offsets of painting: with the margin of 2 and a scroll of 30, a point at 12 is x = 40
// in the line.
Pos MemoView::PositionAtPoint(QPoint at) const {
  const LineNo line = buffer_.ClampLine(LineAtY(at.y()));
  return CharAtX(line, at.x() - kLeftMargin + HScroll());
}

// ---------------------------------------------------------------- painting

void MemoView::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  const QRect area = e->rect();
  p.fillRect(area, backgroundColour_);
  const LineNo first = FirstVisibleLine();
  // The area's top is counted from the first visible line, so a small area starts at its own line
  // and not at the top of the view.
  const LineNo from = first + static_cast<LineNo>(std::floor(area.top() / lineHeight_));
  // As far as the text goes, which lays out no more than is shown.
  const LineNo to = buffer_.ClampLine(first + static_cast<LineNo>(std::floor(area.bottom() / lineHeight_))) + 1;
  // Chosen for the ground, so a selection reads on any colour the user picks.
  const SelectionColours selection = SelectionColoursOn(backgroundColour_);
  const QColor highlight = selection.ground;
  const QColor highlightText = selection.text;
  runs_.Clear();
  // Byte positions are needed only to look up colours, so they are gathered only when there is a
  // colouring.
  runs_.recordBytes = colouring_ != nullptr;
  // Only the glyphs that reach into the area across: a caret's blink or a
  // key typed late in a long line paints a few glyphs, not the line. The
  // margin takes in a glyph whose ink runs past its advance.
  // A region of several pieces (an edit's line from the edit on, the lines
  // below it whole) is taken line by line.
  const double margin = lineHeight_;
  const QRegion& region = e->region();
  const bool pieces = region.rectCount() > 1;
  for (LineNo line = from; line < to; ++line) {
    const double y = static_cast<double>(line - first) * lineHeight_;
    QRect band = area;
    if (pieces)
      band = (region & QRect(area.left(), static_cast<int>(std::floor(y)), area.width(),
                             static_cast<int>(std::ceil(lineHeight_)) + 1))
                 .boundingRect();
    // A line that lies between two pieces of the region has nothing to paint.
    if (band.isEmpty()) continue;
    // PaintLine fills highlights and draws boxes and fallback text at once, but only collects the
    // glyphs, which are drawn together after the loop. QRect::right() is the last pixel inside,
    // hence the + 1.
    PaintLine(p, line, y, {band.left() - margin, band.right() + 1 + margin}, highlight, highlightText, runs_);
  }
  // Index 0 is plain text and 1 selected text, matching the bool that PaintLine uses as index.
  const QColor colours[2] = {textColour_, highlightText};
  for (int s = 0; s < 2; ++s) {
    // DrawColouredGlyphs relies on this test, since it reads the first and last recorded byte.
    if (runs_.glyphs[s].isEmpty()) continue;
    if (s == 0 && colouring_) {
      DrawColouredGlyphs(p);
      continue;
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(runs_.glyphs[s]);
    run.setPositions(runs_.positions[s]);
    p.setPen(colours[s]);
    // The positions are already in viewport pixels, so the run is drawn from the origin.
    p.drawGlyphRun(QPointF(0, 0), run);
  }

  if (colouring_) DrawFrames(p, from, to);

  const QRect caret = CaretRect();
  if (!preedit_.isEmpty()) {
    // Uncommitted input-method text, shown over the text at the caret.
    const QFontMetricsF fm(font_);
    const QRectF box(caret.x(), caret.y(), fm.horizontalAdvance(preedit_) + 1, lineHeight_);
    p.fillRect(box, backgroundColour_);
    p.setPen(textColour_);
    p.setFont(font_);
    p.drawText(QPointF(box.x(), box.y() + baseline_), preedit_);
    p.drawLine(QLineF(box.left(), box.bottom() - 1, box.right(), box.bottom() - 1));
  }
  if (caretOn_) p.fillRect(caret, textColour_);
}

// Each byte goes at the x the advance table gives it, starting with the
// first byte that reaches into the painted range and stopping at its end.
void MemoView::PaintLine(QPainter& p, LineNo line, double y, std::pair<double, double> across,
                         const QColor& highlight, const QColor& highlightText, GlyphRuns& runs) const {
  const GapText& t = buffer_.Content();
  const Pos start = buffer_.LineOffset(line).value_or(0);
  const Pos end = buffer_.LineEnd(line);
  const Pos selStart = buffer_.SelectionStart();
  const Pos selEnd = buffer_.SelectionEnd();
  // With no scroll this is -2, so a character at line x 0 lands 2 pixels into the viewport.
  const double viewLeft = HScroll() - kLeftMargin;  // line x at the viewport's left edge
  const double left = viewLeft + std::max(0.0, across.first);
  const double right = viewLeft + std::min<double>(viewport()->width(), across.second);
  const double baseline = y + baseline_;

  const bool utf8 = Utf8();
  Pos i = start;
  double x = 0;
  // A long line's running table of x positions holds Windows-1252 advances.
  if (!utf8 && !buffer_.LineWrap() && end - start >= LineXTable::kLongLine)
    std::tie(i, x) = longLine_.MarkAtOrBefore(t, start, end, left, metrics_);
  // Skips characters that end left of the range. If all of them do, i reaches end and x is the
  // line's width, which the selected break below needs.
  for (Pos next = 0; i < end; i = next) {
    const double a = CharAdvance(t, i, next, x, utf8);
    if (x + a >= left) break;
    x += a;
  }

  struct Box { QRectF rect; bool selected; };
  struct Single { QPointF at; QString text; bool selected; };
  // Boxes and fallback texts wait until the highlight is filled, which would otherwise cover them.
  std::vector<Box> boxes;
  std::vector<Single> singles;
  double selLeft = -1, selRight = -1;
  // Three fifths of the baseline: 13 gives 7.8, rounded to 8.
  const double boxHeight = std::max(3.0, std::round(baseline_ * 0.6));
  for (Pos next = 0; i < end && x < right; i = next) {
    const unsigned char c = t.At(i);
    next = i + 1;
    double a = 0;
    GlyphKind kind = kind_[c];
    quint32 glyph = glyph_[c];
    // The byte tables hold for ASCII in either encoding. Any other byte of a UTF-8 text starts a
    // longer character, so WideAt replaces next and the table's values.
    if (c < 0x80 || !utf8) [[likely]] {
      a = Advance(c, x);
    } else {
      const WideGlyph& wide = WideAt(i, next);
      a = wide.advance;
      kind = wide.kind;
      glyph = wide.glyph;
    }
    const bool sel = i >= selStart && i < selEnd;
    const double vx = x - viewLeft;
    if (sel) {
      if (selLeft < 0) selLeft = vx;
      selRight = vx + a;
    }
    switch (kind) {
      case GlyphKind::Glyph:
        runs.glyphs[sel].append(glyph);
        runs.positions[sel].append(QPointF(vx, baseline));
        // Kept in step with glyphs[0], one byte position for each unselected glyph, because
        // DrawColouredGlyphs pairs them by index.
        if (runs.recordBytes && !sel) runs.bytes.push_back(i);
        break;
      case GlyphKind::Box:
        // An advance of 8 gives a rectangle 5 wide, set in by 1, so neighbouring boxes stay apart.
        boxes.push_back({QRectF(vx + 1, baseline - boxHeight, std::max(1.0, a - 3), boxHeight), sel});
        break;
      case GlyphKind::Fallback:
        singles.push_back({QPointF(vx, baseline),
                           utf8 ? DecodeDocumentText(t.Copy(i, next), TextEncoding::Utf8)
                                : QString(QChar(Cp1252ToUnicode(c))),
                           sel});
        break;
      case GlyphKind::Blank: break;
    }
    x += a;
  }
  // A selected line break shows as a little highlight past the line's end.
  const bool breakSelected = i == end && selStart <= end && selEnd > end &&
                             t.CrLfAt(end);
  // On an empty line no character has been highlighted, so the strip starts at the line's end. A
  // line cut off at the right edge never gets here, as i stops short of end.
  if (breakSelected) {
    if (selLeft < 0) selLeft = x - viewLeft;
    selRight = x - viewLeft + breakWidth_;
  }
  if (selLeft >= 0) p.fillRect(QRectF(selLeft, y, selRight - selLeft, lineHeight_), highlight);

  const QColor colours[2] = {textColour_, highlightText};
  if (!boxes.empty()) {
    p.setBrush(Qt::NoBrush);
    for (const Box& b : boxes) {
      p.setPen(colours[b.selected]);
      p.drawRect(b.rect);
    }
  }
  if (!singles.empty()) {
    p.setFont(font_);
    for (const Single& s : singles) {
      p.setPen(colours[s.selected]);
      p.drawText(s.at, s.text);
    }
  }
}

// The colouring is asked once, for the bytes from the first plain glyph to
// the last: the scanner reads no further than the screen.
void MemoView::DrawColouredGlyphs(QPainter& p) {
  // In ascending order, since the lines were painted from top to bottom.
  const std::vector<Pos>& bytes = runs_.bytes;
  colourRuns_.clear();
  colouring_->Runs(bytes.front(), bytes.back() + 1, backgroundColour_, textColour_, colourRuns_);
  // Only the glyph lists are emptied; the buckets and their colours stay for the next paint.
  for (ColourBucket& b : buckets_) {
    b.glyphs.clear();
    b.positions.clear();
  }
  std::size_t r = 0;
  std::size_t bucket = 0;
  bool haveBucket = false;
  const auto n = static_cast<qsizetype>(bytes.size());
  for (qsizetype k = 0; k < n; ++k) {
    const Pos at = bytes[static_cast<std::size_t>(k)];
    while (r < colourRuns_.size() && colourRuns_[r].to <= at) ++r;
    // Runs are half-open and r only moves forward. With one run from 3 to 5, bytes 3 and 4 take
    // its colour, while 2 and 5 take the text colour.
    const QColor& c = r < colourRuns_.size() && colourRuns_[r].from <= at ? colourRuns_[r].colour : textColour_;
    // A glyph coloured like the one before it goes into the same bucket without a search.
    if (!haveBucket || buckets_[bucket].colour != c) {
      bucket = 0;
      while (bucket < buckets_.size() && buckets_[bucket].colour != c) ++bucket;
      if (bucket == buckets_.size()) buckets_.push_back({c, {}, {}});
      haveBucket = true;
    }
    buckets_[bucket].glyphs.append(runs_.glyphs[0][k]);
    buckets_[bucket].positions.append(runs_.positions[0][k]);
  }
  for (const ColourBucket& b : buckets_) {
    // A colour kept from an earlier paint may have no glyphs in this one.
    if (b.glyphs.isEmpty()) continue;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(b.glyphs);
    run.setPositions(b.positions);
    p.setPen(b.colour);
    p.drawGlyphRun(QPointF(0, 0), run);
  }
  // A page whose colours change often must not keep every colour ever met.
  if (buckets_.size() > 64) buckets_.clear();
}

// A one-pixel outline around each framed range, line by line.
void MemoView::DrawFrames(QPainter& p, LineNo from, LineNo to) {
  // The same list served the glyph colours, which are drawn by now.
  colourRuns_.clear();
  colouring_->Frames(backgroundColour_, textColour_, colourRuns_);
  if (colourRuns_.empty() || from >= to) return;
  const LineNo first = FirstVisibleLine();
  p.setBrush(Qt::NoBrush);
  for (const TextColouring::Run& f : colourRuns_) {
    if (f.to <= f.from) continue;
    const LineNo a = std::max(from, buffer_.LineFromPosition(f.from));
    // The range's end is exclusive, so a frame that stops at the start of a line does not reach
    // into that line.
    const LineNo b = std::min(to - 1, buffer_.LineFromPosition(f.to - 1));
    p.setPen(QPen(f.colour, 1));
    for (LineNo line = a; line <= b; ++line) {
      const Pos start = buffer_.LineOffset(line).value_or(0);
      const Pos s = std::max(f.from, start), e = std::min(f.to, buffer_.LineEnd(line));
      // Where the range covers nothing but the line break there is no text to outline.
      if (e <= s) continue;
      const int x0 = static_cast<int>(std::floor(kLeftMargin + XOfPosition(line, s) - HScroll()));
      const int x1 = static_cast<int>(std::ceil(kLeftMargin + XOfPosition(line, e) - HScroll()));
      const int y = static_cast<int>(std::floor(static_cast<double>(line - first) * lineHeight_));
      const int h = static_cast<int>(std::floor(lineHeight_));
      // A one-pixel pen draws a rectangle one pixel larger each way than its size. From x0 = 10 to
      // x1 = 30 the width given is 19, and pixels 10 to 29 are covered.
      p.drawRect(QRect(x0, y, std::max(1, x1 - x0) - 1, h - 1));
    }
  }
}

}  // namespace tw
