// LineStarts: a gap vector whose tail carries one shift for all its starts.
#include "editor/LineStarts.h"

#include <algorithm>

namespace tw {

// A start crossing the gap changes form: it loses shift_ on joining the tail and gains it on
// joining the front, so with shift_ 5 a start of 40 is stored as 35 behind the gap.
void LineStarts::MoveGap(std::ptrdiff_t to) {
  auto at = [&](std::ptrdiff_t i) -> Pos& { return values_[static_cast<std::size_t>(i)]; };
  if (to < gap_) {
    // Runs downwards because source and target overlap when more starts move than the gap has
    // slots.
    for (std::ptrdiff_t i = gap_ - 1; i >= to; --i) at(i + gapLength_) = at(i) - shift_;
  } else {
    for (std::ptrdiff_t i = gap_; i < to; ++i) at(i) = at(i + gapLength_) + shift_;
  }
  gap_ = to;
}

std::ptrdiff_t LineStarts::FirstAbove(Pos p, bool orEqual) const {
  std::ptrdiff_t lo = 0, hi = Size();
  while (lo < hi) {
    const std::ptrdiff_t mid = lo + (hi - lo) / 2;
    const Pos start = (*this)[mid];
    if (start < p || (start == p && !orEqual)) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

bool LineStarts::Contains(Pos p) const {
  const std::ptrdiff_t i = LowerBound(p);
  // LowerBound gives Size() when p is past every start, so the bound is tested before reading.
  return i < Size() && (*this)[i] == p;
}

void LineStarts::Reserve(std::ptrdiff_t more) {
  if (more <= gapLength_) return;
  const std::ptrdiff_t tail = Size() - gap_;
  const std::ptrdiff_t room = std::max<std::ptrdiff_t>(64, (Size() + more) / 16);
  std::vector<Pos> grown(static_cast<std::size_t>(Size() + more + room));
  // Both copies keep the stored form, so shift_ stays valid; members change only after the
  // allocation has succeeded.
  std::copy_n(values_.begin(), gap_, grown.begin());
  std::copy_n(values_.end() - tail, tail, grown.end() - tail);
  values_.swap(grown);
  gapLength_ = static_cast<std::ptrdiff_t>(values_.size()) - (gap_ + tail);
}

void LineStarts::Splice(std::ptrdiff_t first, std::ptrdiff_t last, const std::vector<Pos>& fresh, Pos delta) {
  const auto added = static_cast<std::ptrdiff_t>(fresh.size());
  Reserve(added - (last - first));  // the only step that can fail, and it changes no start
  MoveGap(last);
  gapLength_ += last - first;  // the replaced starts join the gap
  gap_ = first;
  std::copy(fresh.begin(), fresh.end(), values_.begin() + gap_);
  gap_ += added;
  gapLength_ -= added;
  // The tail now begins at old index `last`, so one addition moves all of it: Splice(1, 2, {12},
  // 3) turns 0, 10, 20, 30 into 0, 12, 23, 33.
  shift_ += delta;
}

void LineStarts::Assign(std::vector<Pos> starts) {
  values_ = std::move(starts);
  // With the gap at the end no start is in the tail, so shift_ can restart at 0.
  gap_ = static_cast<std::ptrdiff_t>(values_.size());
  gapLength_ = 0;
  shift_ = 0;
}

std::vector<Pos> LineStarts::Values() const {
  std::vector<Pos> out(static_cast<std::size_t>(Size()));
  for (std::ptrdiff_t i = 0; i < Size(); ++i) out[static_cast<std::size_t>(i)] = (*this)[i];
  return out;
}

}  // namespace tw
