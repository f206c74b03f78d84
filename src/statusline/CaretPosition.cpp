// CaretPosition: counting the caret's line and column.
#include "statusline/CaretPosition.h"

#include <algorithm>

namespace tw {
namespace {

// Where a caret's column is counted to: a caret between CR and LF counts as
// standing before the CR.
Pos CountedEnd(const GapText& text, Pos lineStart, Pos caret) {
  if (caret > lineStart && text.CrLfAt(caret - 1)) return caret - 1;
  return caret;
}

// Characters in [from, to): every byte in Windows-1252; in UTF-8 every byte
// that does not continue a sequence.
Pos CharactersBetween(const EditBuffer& buffer, Pos from, Pos to) {
  if (buffer.Encoding() != TextEncoding::Utf8) return to - from;
  const GapText& text = buffer.Content();
  Pos n = 0;
  for (Pos i = from; i < to; ++i) n += (text.At(i) & 0xC0) != 0x80;
  return n;
}

// The first byte of a line that counts as a column: past the byte-order mark
// on the first line.
Pos FirstColumnByte(const EditBuffer& buffer, Pos lineStart) { return std::max(lineStart, buffer.TextStart()); }

}  // namespace

LineAndColumn CaretLineAndColumn(const EditBuffer& buffer, Pos caret) {
  const LineMap& lines = buffer.Lines();
  caret = std::clamp<Pos>(caret, 0, buffer.TextLength());
  const LineNo line = lines.HardLineOf(caret);
  const Pos start = lines.HardLineStart(line);
  const Pos first = FirstColumnByte(buffer, start);
  const Pos end = std::max(first, CountedEnd(buffer.Content(), start, caret));
  return LineAndColumn{line + 1, CharactersBetween(buffer, first, end) + 1};
}

QString LineAndColumnText(const LineAndColumn& at) {
  return QStringLiteral("Ln %1, Col %2").arg(at.line).arg(at.column);
}

void CaretPositionTracker::Changed(const BufferEvent& e) {
  // Bytes before the edit are as they were, and so is the count up to them;
  // an edit before the last count, or the text laid out afresh, starts over.
  if (e.layoutChanged || (e.textChanged && (e.at < counted_ || e.at < lineStart_))) known_ = false;
}

LineAndColumn CaretPositionTracker::Current() {
  const LineMap& lines = buffer_.Lines();
  const Pos caret = std::clamp<Pos>(buffer_.Caret(), 0, buffer_.TextLength());
  const LineNo line = lines.HardLineOf(caret);
  const Pos start = lines.HardLineStart(line);
  const Pos end = std::max(FirstColumnByte(buffer_, start), CountedEnd(buffer_.Content(), start, caret));
  if (!known_ || start != lineStart_ || buffer_.Encoding() != TextEncoding::Utf8) {
    last_ = CaretLineAndColumn(buffer_, caret);
  } else if (end >= counted_) {
    last_ = LineAndColumn{line + 1, last_.column + CharactersBetween(buffer_, counted_, end)};
  } else {
    last_ = LineAndColumn{line + 1, last_.column - CharactersBetween(buffer_, end, counted_)};
  }
  known_ = true;
  lineStart_ = start;
  counted_ = end;
  return last_;
}

}  // namespace tw
