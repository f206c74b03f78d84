// GapVector: a sequence with a gap where the last splice was, so inserting
// or removing lines near the caret moves only the entries between two
// edits, not every entry after the edit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tw {

template <class T>
class GapVector {
 public:
  std::ptrdiff_t Size() const { return static_cast<std::ptrdiff_t>(items_.size()) - gapLength_; }
  T& operator[](std::ptrdiff_t i) { return items_[Slot(i)]; }
  const T& operator[](std::ptrdiff_t i) const { return items_[Slot(i)]; }

  void Assign(std::ptrdiff_t count, const T& value) {
    items_.assign(static_cast<std::size_t>(count), value);
    gap_ = count;
    gapLength_ = 0;
  }
  // Replaces entries [first, last) by `count` copies of `value`.
  void Splice(std::ptrdiff_t first, std::ptrdiff_t last, std::ptrdiff_t count, const T& value) {
    MoveGap(last);
    gap_ = first;  // entries [first, last) join the gap
    gapLength_ += last - first;
    if (gapLength_ < count) Grow(count - gapLength_);
    std::fill(items_.begin() + gap_, items_.begin() + gap_ + count, value);
    gap_ += count;
    gapLength_ -= count;
  }

 private:
  std::size_t Slot(std::ptrdiff_t i) const { return static_cast<std::size_t>(i < gap_ ? i : i + gapLength_); }
  void MoveGap(std::ptrdiff_t to) {
    if (to < gap_) std::move_backward(items_.begin() + to, items_.begin() + gap_, items_.begin() + gap_ + gapLength_);
    else if (to > gap_)
      std::move(items_.begin() + gap_ + gapLength_, items_.begin() + to + gapLength_, items_.begin() + gap_);
    gap_ = to;
  }
  void Grow(std::ptrdiff_t atLeast) {
    const std::ptrdiff_t more = std::max<std::ptrdiff_t>(atLeast, static_cast<std::ptrdiff_t>(items_.size() / 8) + 64);
    items_.insert(items_.begin() + gap_ + gapLength_, static_cast<std::size_t>(more), T{});
    gapLength_ += more;
  }

  std::vector<T> items_;
  std::ptrdiff_t gap_ = 0;        // index of the first slot of the gap
  std::ptrdiff_t gapLength_ = 0;  // slots in it
};

}  // namespace tw
