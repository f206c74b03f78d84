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
  // an edit before the last count keeps the checkpoints before it, and an
  // edit before the line, or the text laid out afresh, starts over.
  if (e.layoutChanged || (e.textChanged && e.at < lineStart_)) {
    known_ = false;
    checkpoints_.clear();
    return;
  }
  if (!e.textChanged) return;
  if (e.at < counted_) known_ = false;
  while (!checkpoints_.empty() && checkpoints_.back().first > e.at) checkpoints_.pop_back();
}

Pos CaretPositionTracker::ColumnFromCheckpoints(Pos end) {
  auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), end,
                                [](Pos p, const std::pair<Pos, Pos>& c) { return p < c.first; });
  auto [at, column] = *(after - 1);  // the first checkpoint is at the line's first column, at or before `end`
  if (after != checkpoints_.end()) return column + CharactersBetween(buffer_, at, end);
  // Past the last checkpoint: new ones on the way to `end`.
  while (end - at > kCheckpointBytes) {
    column += CharactersBetween(buffer_, at, at + kCheckpointBytes);
    at += kCheckpointBytes;
    checkpoints_.emplace_back(at, column);
  }
  return column + CharactersBetween(buffer_, at, end);
}

LineAndColumn CaretPositionTracker::Current() {
  const LineMap& lines = buffer_.Lines();
  const Pos caret = std::clamp<Pos>(buffer_.Caret(), 0, buffer_.TextLength());
  const LineNo line = lines.HardLineOf(caret);
  const Pos start = lines.HardLineStart(line);
  const Pos first = FirstColumnByte(buffer_, start);
  const Pos end = std::max(first, CountedEnd(buffer_.Content(), start, caret));
  if (buffer_.Encoding() != TextEncoding::Utf8) {
    last_ = CaretLineAndColumn(buffer_, caret);  // a byte is a column: nothing to count
  } else {
    if (start != lineStart_ || checkpoints_.empty() || checkpoints_.front().first != first) {
      known_ = false;
      checkpoints_.assign(1, {first, 1});
    }
    if (known_ && end >= counted_ && end - counted_ <= kCheckpointBytes)
      last_ = LineAndColumn{line + 1, last_.column + CharactersBetween(buffer_, counted_, end)};
    else if (known_ && end < counted_ && counted_ - end <= kCheckpointBytes)
      last_ = LineAndColumn{line + 1, last_.column - CharactersBetween(buffer_, end, counted_)};
    else
      last_ = LineAndColumn{line + 1, ColumnFromCheckpoints(end)};
  }
  known_ = true;
  lineStart_ = start;
  counted_ = end;
  return last_;
}

}  // namespace tw
