// GapText: a document's bytes with a gap where the last edit was, so an edit
// moves only the bytes between it and the one before, not every byte after
// it: typing at the start of a big page costs what it costs in a small one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/Encoding.h"

namespace tw {

class GapText {
 public:
  GapText() = default;
  explicit GapText(std::string_view text) { Assign(text); }

  Pos Size() const { return size_; }
  // Byte i, 0 <= i < Size().
  char operator[](Pos i) const { return bytes_[static_cast<std::size_t>(i < gap_ ? i : i + GapLength())]; }
  unsigned char At(Pos i) const { return static_cast<unsigned char>((*this)[i]); }

  // The whole text in one piece. It moves the gap to the end, as far as it
  // stands from there, so it is for work over the whole text (saving,
  // searching), not for every key. The view lasts until the next edit or
  // the next call that moves the gap.
  std::string_view View() const;
  // Bytes [from, to) in one piece (clipped to the text), moving the gap out
  // of them when it lies inside: for short pieces around a position.
  std::string_view Window(Pos from, Pos to) const;
  // The bytes from i (0 <= i < Size()) up to the gap or the text's end,
  // whichever comes first, without moving the gap: for walks that read on.
  std::string_view RunAt(Pos i) const {
    if (i < gap_) return {bytes_.data() + i, static_cast<std::size_t>(gap_ - i)};
    return {bytes_.data() + i + GapLength(), static_cast<std::size_t>(size_ - i)};
  }
  // Bytes [from, to) (clipped to the text), read from both sides of the gap
  // without moving it, so a copy costs the bytes copied and nothing else.
  std::string Copy(Pos from, Pos to) const;
  void AppendTo(std::string& out, Pos from, Pos to) const;
  // Bytes [from, to), within the text, to `out`, without moving the gap.
  void CopyTo(char* out, Pos from, Pos to) const;
  bool CrLfAt(Pos i) const { return i >= 0 && i + 1 < size_ && (*this)[i] == '\r' && (*this)[i + 1] == '\n'; }
  // The first c in [from, to), or -1.
  Pos Find(char c, Pos from, Pos to) const;
  // The first CR LF starting in [from, to - 1), or -1.
  Pos FindCrLf(Pos from, Pos to) const;

  // The UTF-8 character walks of Encoding.h, on the bytes around `pos`.
  DecodedChar DecodeUtf8At(Pos pos) const;
  Pos NextCharStart(Pos pos, TextEncoding encoding) const;
  Pos PrevCharStart(Pos pos, TextEncoding encoding) const;
  Pos CharStartAtOrBefore(Pos pos, TextEncoding encoding) const;

  // Replaces `length` bytes at `at` (both within the text) by `text`. When
  // it throws (out of memory) the text is as it was. Putting back what an
  // edit removed never allocates: the room the text had before the edit is
  // still there.
  void Replace(Pos at, Pos length, std::string_view text);
  // Where the gap stands: an edit there moves no byte.
  Pos GapPosition() const { return gap_; }
  // Moves the gap toward `to` (clipped to the text) by at most `bytes`, so
  // that an edit there later moves little; changes no byte of the text and
  // allocates nothing. True while the gap has not got there.
  bool MoveGapToward(Pos to, Pos bytes) const;
  void Assign(std::string_view text);
  // Assign without a copy: `text`'s own storage becomes the buffer, grown by
  // the gap, in place when it was reserved with StorageFor(text.size()), so
  // a page read from a file is held once. Throws (out of memory) before
  // anything changes.
  void Adopt(std::string&& text);
  // The bytes a text of `size` bytes takes with its gap.
  static std::size_t StorageFor(std::size_t size);
  void Swap(GapText& other) noexcept {
    bytes_.swap(other.bytes_);
    std::swap(gap_, other.gap_);
    std::swap(size_, other.size_);
  }

 private:
  Pos GapLength() const { return static_cast<Pos>(bytes_.size()) - size_; }
  void MoveGap(Pos to) const;
  // Bytes around pos copied out, with where pos falls in them.
  struct Around {
    char bytes[32];
    Pos from = 0;  // byte index of bytes[0]
    std::size_t length = 0;
    std::string_view View() const { return {bytes, length}; }
  };
  Around CopyAround(Pos pos) const;

  // Text before the gap, the gap, text after it. Moving the gap changes no
  // byte of the text, so it is allowed on a const text.
  mutable std::string bytes_;
  mutable Pos gap_ = 0;
  Pos size_ = 0;
};

}  // namespace tw
