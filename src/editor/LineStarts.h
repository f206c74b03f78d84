// LineStarts: the ascending byte indices where lines start, kept so that an
// edit costs the lines between it and the edit before, not every line after
// it. The starts after a gap are stored without the shift the edits since
// they were last touched gave them; the shift is added on reading.
#pragma once

#include <cstddef>
#include <vector>

#include "editor/Encoding.h"

namespace tw {

class LineStarts {
 public:
  LineStarts() { Assign({0}); }

  std::ptrdiff_t Size() const { return static_cast<std::ptrdiff_t>(values_.size()) - gapLength_; }
  Pos operator[](std::ptrdiff_t i) const {
    return i < gap_ ? values_[static_cast<std::size_t>(i)]
                    : values_[static_cast<std::size_t>(i + gapLength_)] + shift_;
  }
  Pos Back() const { return (*this)[Size() - 1]; }
  // The first index whose start is greater than p / at least p (Size() if none).
  std::ptrdiff_t UpperBound(Pos p) const { return FirstAbove(p, false); }
  std::ptrdiff_t LowerBound(Pos p) const { return FirstAbove(p, true); }
  bool Contains(Pos p) const;

  // Makes room for `more` starts beyond those there are, so that a Splice
  // adding no more than that cannot fail. Changes no start.
  void Reserve(std::ptrdiff_t more);
  // Replaces starts [first, last) by `fresh` and moves every start from
  // `last` on by `delta`. When it throws (out of memory) nothing changed.
  void Splice(std::ptrdiff_t first, std::ptrdiff_t last, const std::vector<Pos>& fresh, Pos delta);
  void Assign(std::vector<Pos> starts);
  std::vector<Pos> Values() const;

 private:
  void MoveGap(std::ptrdiff_t to);
  // The first index whose start is above p, or at it too when orEqual.
  std::ptrdiff_t FirstAbove(Pos p, bool orEqual) const;

  std::vector<Pos> values_;        // before the gap as they are; after it, less shift_
  std::ptrdiff_t gap_ = 0;         // index of the first start after the gap
  std::ptrdiff_t gapLength_ = 0;   // unused slots
  Pos shift_ = 0;
};

}  // namespace tw
