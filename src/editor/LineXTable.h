// LineXTable: running x positions along one long display line, kept across
// edits, so the caret's x, the line's width and the first byte in view cost a
// short walk instead of a walk over the whole line on every key.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/GapText.h"
#include "editor/LineMap.h"

namespace tw {

// The advance of byte c drawn at x (pixels): the advance table's, or up to
// the next tab stop for a tab. The view and the table measure alike.
inline double AdvanceAt(const WrapMetrics& m, unsigned char c, double x) {
  if (c == '\t' && m.tabStop > 0) [[unlikely]]
    return (std::floor(x / m.tabStop) + 1) * m.tabStop - x;
  return m.advance[c];
}

class LineXTable {
 public:
  // Lines shorter than this are measured directly (bytes).
  static constexpr Pos kLongLine = 2048;
  // Bytes between two marks of the table.
  static constexpr Pos kStep = 256;

  // The x of byte p of the line [start, end) of `text` (pixels from the
  // line's start). A line other than the one the table holds replaces it.
  double XAt(const GapText& text, Pos start, Pos end, Pos p, const WrapMetrics& m);
  // The last byte at or before which x is at most `x`, and its x: where a
  // walk towards x can start.
  std::pair<Pos, double> MarkAtOrBefore(const GapText& text, Pos start, Pos end, double x,
                                        const WrapMetrics& m);
  // After `removed` bytes at `at` were replaced by the `inserted` bytes now in
  // `text`: keeps what the edit left true, when it stayed inside the line
  // without making or taking a line break; forgets the line otherwise.
  void Edited(const GapText& text, Pos at, Pos removed, Pos inserted, const WrapMetrics& m);
  // How many marks it keeps (for tests of its size).
  std::size_t MarkCount() const { return marks_.size(); }
  // Forgets the line (new metrics, new layout).
  void Reset() {
    start_ = end_ = -1;
    marks_.clear();
  }

 private:
  struct Mark {
    Pos pos;   // byte index
    double x;  // pixels from the line's start to the start of that byte
  };
  void Hold(Pos start, Pos end);
  // Walks on from the last mark, leaving a mark every kStep bytes, until
  // the last mark passes `pos` or `x`, or the line ends.
  void Extend(const GapText& text, Pos pos, double x, const WrapMetrics& m);
  double Walk(const GapText& text, Pos from, double x, Pos to, const WrapMetrics& m) const;

  Pos start_ = -1;            // byte index of the line held; -1: none
  Pos end_ = -1;              // byte index of its end (its break excluded)
  std::vector<Mark> marks_;   // by position; the first is {start_, 0}
};

}  // namespace tw
