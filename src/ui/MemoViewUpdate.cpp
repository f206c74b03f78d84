// MemoView: what the view repaints after a buffer event or a scroll, the
// scroll ranges and the widths they follow.
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "ui/MemoView.h"
#include "ui/MemoViewLayout.h"

namespace tw {

using namespace memoview;

namespace {

// A scroll bar that repaints only what moved. A scroll or an edit in a
// long text moves the slider by a pixel or none, yet a plain scroll bar
// repaints itself whole, which costs more than the lines the view paints.
class QuietScrollBar : public QScrollBar {
 public:
  QuietScrollBar(Qt::Orientation o, QStyle* style) : QScrollBar(o) {
    setStyle(style);
    // The flat style fills every pixel, so nothing under the bar is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void sliderChange(SliderChange change) override {
    Look now = Current();
    Look sameSlider = now;
    if (shown_) sameSlider.slider = shown_->slider;
    if (change == SliderOrientationChange || !shown_ || sameSlider != *shown_) {
      QScrollBar::sliderChange(change);
    } else if (now.slider != shown_->slider) {
      // The groove under the old and the new place of the slider, less the
      // middle of the slider, which looks the same in both places.
      const int grow = 2;  // pixels of the slider's frame and shadow
      QRect same = now.slider & shown_->slider;
      if (orientation() == Qt::Vertical)
        same.adjust(0, grow, 0, -grow);
      else
        same.adjust(grow, 0, -grow, 0);
      QRegion changed((now.slider | shown_->slider).adjusted(-grow, -grow, grow, grow));
      if (same.isValid()) changed -= same;
      update(changed);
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

}  // namespace

QScrollBar* memoview::NewQuietScrollBar(Qt::Orientation o, QStyle* style) { return new QuietScrollBar(o, style); }

// --------------------------------------------------- buffer events, scrolling

void MemoView::OnBufferEvent(const BufferEvent& e) {
  // Only a selection change carries an intent; any other change shows the
  // caret plainly and starts vertical moves afresh.
  const bool caretWasAtWrapEnd = wrapEnd_;
  wrapEnd_ = e.intent.atWrapEnd;
  if (!e.intent.keepGoalColumn) goalX_.reset();
  if (e.layoutChanged)
    longLine_.Reset();
  else if (e.textChanged)
    longLine_.Edited(buffer_.Content(), e.at, e.removed, e.inserted, metrics_);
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
  if (!buffer_.LayoutComplete() && !idleLayout_.isActive()) idleLayout_.start(0, this);
  StartMovingGapIfFar();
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
  const Pos delta = e.inserted - e.removed;
  const Pos oldCaret = shownCaret_ < e.at ? shownCaret_
                       : shownCaret_ > e.at + e.removed ? shownCaret_ + delta
                                                        : e.at;
  const LineNo top = FirstVisibleLine();
  const LineNo caretLine = buffer_.LineFromPosition(oldCaret);
  LineNo first = std::min(buffer_.LineFromPosition(e.changedFrom), caretLine - (caretWasAtWrapEnd ? 1 : 0));
  LineNo last = 0;
  // The first unchanged line starts at unchangedFrom, moved down by
  // linesAdded, whether the text is laid out to its end or not; where the
  // new layout did not meet the old one, everything below may have moved.
  const Pos from = e.unchangedFrom;
  const bool met = from <= buffer_.TextLength();
  if (!met || e.linesAdded != 0) {
    last = top + VisibleLines();
    const LineNo movedTo = met ? buffer_.LineFromPosition(from) : 0;
    if (met && viewStill && buffer_.LineOffset(movedTo) == from) {
      const LineNo by = e.linesAdded;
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
    const Pos brk = buffer_.Content().FindCrLf(edited, upTo);
    last = buffer_.LineFromPosition(brk < 0 ? upTo : brk);
    last = std::max(last, caretLine);
  }
  // On the edit's own line the bytes before it stay where they were when
  // that line starts where it did (at changedFrom) and the caret was at
  // the edit: only from the edit's x on does the line change. Typing in a
  // long wrapped line paints less of a line of glyphs so.
  const LineNo editLine = buffer_.LineFromPosition(e.at);
  if (first == editLine && oldCaret == e.at && !caretWasAtWrapEnd && buffer_.LineOffset(editLine) == e.changedFrom &&
      e.at > e.changedFrom) {
    UpdateLineFrom(editLine, XOfPosition(editLine, e.at));
    ++first;
  }
  UpdateLines(first, last);
}

void MemoView::UpdateLineFrom(LineNo line, double x) {
  // A pixel to the left for the caret and for a glyph's ink past its advance.
  UpdateLines(line, line, std::max(0, static_cast<int>(std::floor(kLeftMargin + x - HScroll())) - 1));
}

void MemoView::UpdateLines(LineNo first, LineNo last, int left) {
  const LineNo top = FirstVisibleLine();
  first = std::max(first, top);
  last = std::min(last, top + VisibleLines());
  if (last < first) return;
  const double y0 = static_cast<double>(first - top) * lineHeight_;
  const double y1 = static_cast<double>(last + 1 - top) * lineHeight_;
  viewport()->update(QRect(left, static_cast<int>(std::floor(y0)), viewport()->width() - left,
                           static_cast<int>(std::ceil(y1 - std::floor(y0)))));
}

void MemoView::RebuildWidths() {
  widths_.clear();
  contentWidth_ = 0;
  if (buffer_.LineWrap()) return;  // no sideways scrolling to measure for
  const LineNo n = buffer_.DisplayLineCount();
  widths_.resize(static_cast<std::size_t>(n));
  for (LineNo i = 0; i < n; ++i) {
    widths_[static_cast<std::size_t>(i)] = XOfPosition(i, buffer_.LineEnd(i));
    contentWidth_ = std::max(contentWidth_, widths_[static_cast<std::size_t>(i)]);
  }
}

// Only the lines an edit touched are measured again: from the edit's line to
// the one after its end, since an edit can make a CR LF whose LF follows it.
void MemoView::UpdateWidths(const BufferEvent& e) {
  if (buffer_.LineWrap()) return;
  const auto total = buffer_.DisplayLineCount();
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
  for (LineNo i = first; i <= last; ++i) fresh.push_back(XOfPosition(i, buffer_.LineEnd(i)));
  // In place when the edit kept the number of lines, as typing does: the
  // lines after it stay where they are in a page of any size.
  const auto freshCount = static_cast<LineNo>(fresh.size());
  if (freshCount < oldCount)
    widths_.erase(from + freshCount, from + oldCount);
  else if (freshCount > oldCount)
    widths_.insert(from + oldCount, fresh.begin() + oldCount, fresh.end());
  std::copy(fresh.begin(), fresh.begin() + std::min(freshCount, oldCount), widths_.begin() + first);
  const double widest = fresh.empty() ? 0 : *std::max_element(fresh.begin(), fresh.end());
  if (widest >= contentWidth_)
    contentWidth_ = widest;
  else if (lostWidest)
    contentWidth_ = *std::max_element(widths_.begin(), widths_.end());
}

// The scroll area answers every range change by laying out its children
// again, which raises both scroll bars and so repaints them whole: a key
// that widens the longest line would repaint both bars. Both policies are
// fixed, so that layout has nothing to do; the signal is kept back unless
// the value must move with the range, which the view has to hear.
void memoview::SetRangeQuietly(QScrollBar& bar, int minimum, int maximum) {
  if (bar.value() < minimum || bar.value() > maximum) {
    bar.setRange(minimum, maximum);
    return;
  }
  const QSignalBlocker quiet(bar);
  bar.setRange(minimum, maximum);
}

void MemoView::UpdateScrollBars() {
  const int visible = VisibleLines();
  auto* vbar = verticalScrollBar();
  // A guess past what is laid out, which the idle layout corrects.
  SetRangeQuietly(*vbar, 0, std::max(0, static_cast<int>(buffer_.DisplayLineEstimate()) - visible));
  vbar->setPageStep(visible);
  vbar->setSingleStep(1);
  auto* hbar = horizontalScrollBar();
  if (buffer_.LineWrap()) {
    SetRangeQuietly(*hbar, 0, 0);
    return;
  }
  const int width = viewport()->width();
  const int needed = static_cast<int>(std::ceil(contentWidth_)) + kLeftMargin + kRightMargin;
  // Past the end of the widest line the view goes one to two sideways jumps
  // further, so typing at that end jumps once in a while, as elsewhere,
  // instead of scrolling by a character on every key. The range moves in
  // whole jumps: a bar whose range changes repaints, and the widest line
  // widens by a character on every key typed at its end.
  const int over = needed - width;
  const int jump = std::max(1, SidewaysJump());
  SetRangeQuietly(*hbar, 0, over > 0 ? (over / jump + 2) * jump : 0);
  hbar->setPageStep(std::max(1, width));
  hbar->setSingleStep(scrollStep_);
}

void MemoView::EnsureCaretVisible() {
  const LineNo line = CaretLine();
  const int visible = VisibleLines();
  auto* vbar = verticalScrollBar();
  // Finding the caret's line may have laid out more than the range knew of.
  if (!buffer_.LayoutComplete() || vbar->maximum() < line) UpdateScrollBars();
  if (line < vbar->value())
    vbar->setValue(static_cast<int>(line));
  else if (line >= vbar->value() + visible)
    vbar->setValue(static_cast<int>(line) - visible + 1);
  if (buffer_.LineWrap()) return;
  // Sideways the view jumps by a quarter of its width, so typing at the
  // edge does not scroll on every key.
  auto* hbar = horizontalScrollBar();
  const double x = XOfPosition(line, buffer_.Caret());
  const int room = TextRoom();
  if (x < hbar->value())
    hbar->setValue(std::max(0, static_cast<int>(x) - SidewaysJump()));
  else if (x > hbar->value() + room)
    hbar->setValue(static_cast<int>(std::ceil(x)) - room + SidewaysJump());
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
