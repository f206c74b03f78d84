// CaretPosition: the caret's hard line and column as the status line shows
// them ("Ln 12, Col 5"), kept up to date edit by edit so that typing and
// caret moves cost the bytes they pass, not the line they are in.
#pragma once

#include <QString>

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
// text before the last caret is unchanged.
class CaretPositionTracker {
 public:
  explicit CaretPositionTracker(const EditBuffer& buffer) : buffer_(buffer) {}

  // To be told of every change of the buffer, before Current() is asked.
  void Changed(const BufferEvent& e);
  LineAndColumn Current();

 private:
  const EditBuffer& buffer_;
  bool known_ = false;
  Pos lineStart_ = 0;  // byte index of the hard line the last answer was in
  Pos counted_ = 0;    // byte index the last answer was counted to
  LineAndColumn last_;
};

}  // namespace tw
