// CharacterIndex: a document's text counted as a screen reader counts it, in
// UTF-16 units with a CR LF pair as one line break, kept beside the bytes so
// that a character offset and a byte position convert both ways with a
// binary search and a walk through one stretch of at most a kilobyte.
//
// The marks are stretches of the text rather than its lines: a mark per line
// would cost more memory than the page on short lines, and a 16 MiB single
// line would still be walked whole. Like the line starts, the marks after
// the last edit are stored without the shift the edits since gave them, so
// an edit costs its own bytes and the marks between it and the edit before.
//
// Only the count is kept from the start. The marks are laid when the first
// question needs them: a page opened with no screen reader listening never
// pays for them, and one that is asked gets the same answers.
#pragma once

#include <string_view>
#include <vector>

#include "editor/Encoding.h"
#include "editor/GapText.h"

namespace tw {

class CharacterIndex {
 public:
  // Counts the whole text afresh, as it is read in `encoding`; its marks
  // wait for the first OffsetOf or PositionOf.
  void Assign(const GapText& text, TextEncoding encoding);
  // After bytes `removed` at `at` were replaced by `inserted` bytes now at
  // `at` in `text` (the encoding stays).
  void Update(const GapText& text, Pos at, std::string_view removed, Pos inserted);

  TextEncoding Encoding() const { return encoding_; }
  // Characters of the text (a UTF-8 byte-order mark is not one).
  Pos Count(const GapText& text) const;
  // The character offset of byte position p; a position between CR and LF
  // is before the break, one inside a UTF-8 sequence before its character.
  Pos OffsetOf(const GapText& text, Pos p) const;
  // The byte position where character `offset` starts (clamped to the text);
  // an offset between the two halves of a surrogate pair gives its character.
  Pos PositionOf(const GapText& text, Pos offset) const;

  // The units `bytes` add, read after the byte `prev` (-1 for none).
  static Pos UnitsOf(std::string_view bytes, int prev, TextEncoding encoding);

 private:
  struct Mark {
    Pos byte = 0;
    Pos units = 0;
  };
  static constexpr Pos kStretch = 512;  // bytes between marks, as they are laid
  static constexpr Pos kLongest = 2 * kStretch;

  std::ptrdiff_t Size() const { return static_cast<std::ptrdiff_t>(before_.size() + after_.size()); }
  Mark At(std::ptrdiff_t i) const;
  void MoveGap(std::ptrdiff_t to) const;
  // Lays the marks over the whole text unless they are there.
  void EnsureMarks(const GapText& text) const;
  // Raw units of bytes [from, to), read after the byte before `from`.
  Pos UnitsIn(const GapText& text, Pos from, Pos to) const;
  // The last mark at or before byte p / unit u.
  std::ptrdiff_t MarkAtByte(Pos p) const;
  std::ptrdiff_t MarkAtUnit(Pos u) const;
  // Raw units before byte p, the byte-order mark's included.
  Pos UnitsBefore(const GapText& text, Pos p) const;
  Pos Bom(const GapText& text) const;
  // Lays marks about kStretch apart over the text up to `to`, from mark
  // `start` on, pushed before the gap, which stands after `start`.
  // Returns the units at `to`.
  Pos Lay(const GapText& text, Mark start, Pos to) const;

  TextEncoding encoding_ = TextEncoding::Windows1252;
  // The marks are a cache of the text's counts, laid by the first question
  // that needs them, which is why a const question may lay them.
  mutable bool marksLaid_ = true;             // else before_ and after_ wait for EnsureMarks
  mutable std::vector<Mark> before_{Mark{}};  // marks before the gap, as they are
  mutable std::vector<Mark> after_;           // marks after it, last first, less the shift
  mutable Mark shift_;
  Pos units_ = 0;  // raw units of the whole text
};

}  // namespace tw
