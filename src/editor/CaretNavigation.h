// CaretNavigation: where the keyboard's moves take the caret and the anchor
// (arrows, Home/End, Ctrl+Home/End, PgUp/PgDn, word moves, Shift to extend),
// given how the view places the display lines.
#pragma once

#include <optional>

#include "editor/EditBuffer.h"

namespace tw {

enum class CaretMove {
  CharLeft, CharRight,      // a character (a CR LF pair is one)
  LineUp, LineDown,         // a display line, keeping the goal x
  PageUp, PageDown,         // a page of display lines, keeping the goal x
  LineStart, LineEnd,       // of the caret's display line
  TextStart, TextEnd,
  WordLeft, WordRight,
};

// What a move needs to know of the view that shows the lines.
class LineGeometry {
 public:
  virtual ~LineGeometry() = default;
  // Pixels from the start of display line `line` to position p on it.
  virtual double XOfPosition(LineNo line, Pos p) const = 0;
  // The position on display line `line` nearest to x pixels from its start.
  virtual Pos PositionAtX(LineNo line, double x) const = 0;
  // Display lines a page move goes by (at least 1).
  virtual LineNo LinesPerPage() const = 0;
};

// The caret as the view shows it before a move.
struct ShownCaret {
  bool atWrapEnd = false;        // shown at the end of the upper display line
  std::optional<double> goalX;   // pixels; where a run of vertical moves began
};

// Where a move goes.
struct CaretTarget {
  Pos anchor = 0;                // byte index
  Pos caret = 0;                 // byte index
  bool atWrapEnd = false;        // show the caret at the end of the upper display line
  std::optional<double> goalX;   // pixels; kept for the next vertical move, none after others
  LineNo scrollLines = 0;        // display lines the view scrolls by first (page moves)
};

// The display line a caret shows on: a caret at a wrap point shows at the
// end of the upper line when it was put there so.
LineNo CaretDisplayLine(const EditBuffer& buffer, bool atWrapEnd);

class CaretNavigator {
 public:
  CaretNavigator(const EditBuffer& buffer, const LineGeometry& geometry)
      : buffer_(buffer), geometry_(geometry) {}

  // Without `extend` the anchor follows the caret; a selection collapses to
  // its start or end on Left or Right.
  CaretTarget Target(CaretMove move, bool extend, const ShownCaret& shown) const;

 private:
  CaretTarget Vertically(LineNo delta, bool page, const ShownCaret& shown) const;

  const EditBuffer& buffer_;
  const LineGeometry& geometry_;
};

}  // namespace tw
