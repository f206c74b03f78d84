// CaretPosition: the caret's hard line and column as the status line shows
// them ("Ln 12, Col 5"), kept up to date edit by edit so that typing and
// caret moves cost the bytes they pass, not the line they are in.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "editor/EditBuffer.h"

namespace tw {

struct LineAndColumn {
  LineNo line = 1;    // hard line, from 1
  Pos column = 1;     // characters from the line's start, from 1
  bool operator==(const LineAndColumn&) const = default;
};

// Where `caret` stands in `buffer`. A UTF-8 sequence is one column; the
// byte-order mark is none; a caret between CR and LF stands where the line's
// text ends.
LineAndColumn CaretLineAndColumn(const EditBuffer& buffer, Pos caret);

// "Ln 12, Col 5".
QString LineAndColumnText(const LineAndColumn& at);

// CaretLineAndColumn of the buffer's caret, remembering the last answer so
// that the next one counts only the bytes between the two carets when the
// text before the last caret is unchanged, and the column at every
// kCheckpointBytes of the caret's line, so that an edit before the last
// caret (a Backspace) counts from the checkpoint before it, not from the
// line's start. Only a caret that comes to another line counts that line.
class CaretPositionTracker {
 public:
  explicit CaretPositionTracker(const EditBuffer& buffer) : buffer_(buffer) {}

  // To be told of every change of the buffer, before Current() is asked.
  void Changed(const BufferEvent& e);
  LineAndColumn Current();

  static constexpr Pos kCheckpointBytes = 4096;

 private:
  // The column at `end` of the line starting at `start`, from the nearest
  // checkpoint before it, adding checkpoints on the way.
  Pos ColumnFromCheckpoints(Pos end);

  const EditBuffer& buffer_;
  bool known_ = false;
  Pos lineStart_ = 0;  // byte index of the hard line the last answer was in
  Pos counted_ = 0;    // byte index the last answer was counted to
  LineAndColumn last_;
  // (byte index, column there) along the line at lineStart_, ascending; the
  // first is the line's first column. Valid up to the last edit.
  std::vector<std::pair<Pos, Pos>> checkpoints_;
};

}  // namespace tw
