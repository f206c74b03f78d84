// LineXTable: marks every kStep bytes along the line, each the x its byte
// starts at, walked from the mark before it; an edit keeps the marks before
// it, and moves those after it by what it changed, up to the first tab.
#include "editor/LineXTable.h"

#include <algorithm>
#include <limits>

namespace tw {

void LineXTable::Hold(Pos start, Pos end) {
  if (start == start_ && end == end_ && !marks_.empty()) return;
  start_ = start;
  end_ = end;
  marks_.assign(1, Mark{start, 0});
}

double LineXTable::Walk(const GapText& text, Pos from, double x, Pos to, const WrapMetrics& m) const {
  for (Pos i = from; i < to; ++i) x += AdvanceAt(m, text.At(i), x);
  return x;
}

void LineXTable::Extend(const GapText& text, Pos pos, double x, const WrapMetrics& m) {
  for (;;) {
    const Mark last = marks_.back();
    if (last.pos >= end_ || (last.pos + kStep > pos && last.x >= x)) return;
    const Pos next = std::min(last.pos + kStep, end_);
    marks_.push_back({next, Walk(text, last.pos, last.x, next, m)});
  }
}

double LineXTable::XAt(const GapText& text, Pos start, Pos end, Pos p, const WrapMetrics& m) {
  Hold(start, end);
  p = std::clamp(p, start, end);
  Extend(text, p, -std::numeric_limits<double>::infinity(), m);
  auto after = std::upper_bound(marks_.begin(), marks_.end(), p, [](Pos q, const Mark& k) { return q < k.pos; });
  std::size_t at = static_cast<std::size_t>(after - marks_.begin()) - 1;
  // Typing in one place stretches the gap there: fill it in again.
  while (p - marks_[at].pos > kStep) {
    const Mark from = marks_[at];
    const Pos next = from.pos + kStep;
    marks_.insert(marks_.begin() + static_cast<std::ptrdiff_t>(at) + 1, Mark{next, Walk(text, from.pos, from.x, next, m)});
    ++at;
  }
  return Walk(text, marks_[at].pos, marks_[at].x, p, m);
}

std::pair<Pos, double> LineXTable::MarkAtOrBefore(const GapText& text, Pos start, Pos end, double x,
                                                  const WrapMetrics& m) {
  Hold(start, end);
  Extend(text, -1, x, m);
  // Strictly before x: a walk from there stops where one from the line's
  // start would.
  auto after = std::partition_point(marks_.begin(), marks_.end(), [x](const Mark& k) { return k.x < x; });
  const Mark& mark = after == marks_.begin() ? marks_.front() : *(after - 1);
  return {mark.pos, mark.x};
}

void LineXTable::Edited(const GapText& text, Pos at, Pos removed, Pos inserted, const WrapMetrics& m) {
  if (start_ < 0) return;
  const bool inside = at >= start_ && at + removed <= end_;
  if (!inside || text.Find('\r', at, at + inserted) >= 0 || text.Find('\n', at, at + inserted) >= 0) {
    Reset();
    return;
  }
  const Pos moved = inserted - removed;
  end_ += moved;
  const auto firstMoved = std::lower_bound(marks_.begin(), marks_.end(), at + removed,
                                           [](const Mark& k, Pos q) { return k.pos < q; });
  auto kept = std::upper_bound(marks_.begin(), marks_.end(), at, [](Pos q, const Mark& k) { return q < k.pos; });
  std::vector<Mark> after(firstMoved, marks_.end());
  marks_.erase(kept, marks_.end());
  if (after.empty()) return;
  // The first mark after the edit, walked to afresh; the rest move by as
  // much, as long as no tab (whose advance depends on x) lies between.
  const Mark from = marks_.back();
  const Pos first = after.front().pos + moved;
  const double x = Walk(text, from.pos, from.x, first, m);
  const double shift = x - after.front().x;
  const Pos tab = shift == 0 ? -1 : text.Find('\t', first, end_);
  const Pos tabAt = tab < 0 ? end_ : tab;
  for (const Mark& k : after) {
    if (k.pos + moved > tabAt) break;
    // A deletion can bring a moved mark back onto one kept: one is enough.
    if (k.pos + moved > marks_.back().pos) marks_.push_back({k.pos + moved, k.x + shift});
  }
}

}  // namespace tw
