// CappedLines: built lines collected up to a byte limit, so a builder asked
// for millions of lines stops as soon as the result could not be pasted.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "editor/EditBuffer.h"

namespace tw {

// Collects built lines until they pass a byte limit (each counted with its
// CR LF); the line that passes it is kept, so the scratch memo refuses the
// whole at once rather than after millions of lines were built.
class CappedLines {
 public:
  explicit CappedLines(Pos limit) : limit_(limit) {}
  // False once the limit is passed: stop building.
  bool Add(std::string line) {
    bytes_ += static_cast<Pos>(line.size()) + 2;
    lines_.push_back(std::move(line));
    return bytes_ <= limit_;
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  Pos limit_;
  Pos bytes_ = 0;  // bytes of the lines so far, line breaks included
  std::vector<std::string> lines_;
};

}  // namespace tw
