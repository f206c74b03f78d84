// GapText: moving the gap, edits, and the local reads that never move it.
#include "editor/GapText.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace tw {

namespace {

// Room left for typing after a reallocation: enough that a long typed run
// reallocates rarely, small beside the text.
Pos GapFor(Pos size) { return std::max<Pos>(Pos{4096}, size / 16); }

// The UTF-8 walks look at most four bytes either way of where they stand
// (a sequence is at most four bytes, and never overlaps another), so a copy
// this wide around a position answers as the whole text would.
constexpr Pos kAround = 16;

}  // namespace

void GapText::MoveGap(Pos to) const {
  const Pos gapLength = GapLength();
  if (to == gap_ || gapLength == 0) {
    gap_ = to;
    return;
  }
  char* b = bytes_.data();
  if (to < gap_)
    std::memmove(b + to + gapLength, b + to, static_cast<std::size_t>(gap_ - to));
  else
    std::memmove(b + gap_, b + gap_ + gapLength, static_cast<std::size_t>(to - gap_));
  gap_ = to;
}

bool GapText::MoveGapToward(Pos to, Pos bytes) const {
  to = std::clamp<Pos>(to, 0, size_);
  bytes = std::max<Pos>(bytes, 1);
  MoveGap(to < gap_ ? std::max(to, gap_ - bytes) : std::min(to, gap_ + bytes));
  return gap_ != to;
}

std::string_view GapText::View() const {
  MoveGap(size_);
  return {bytes_.data(), static_cast<std::size_t>(size_)};
}

std::string_view GapText::Window(Pos from, Pos to) const {
  from = std::clamp<Pos>(from, 0, size_);
  to = std::clamp<Pos>(to, from, size_);
  if (from < gap_ && gap_ < to) MoveGap(gap_ - from <= to - gap_ ? from : to);
  const Pos at = from < gap_ || (from == gap_ && to == from) ? from : from + GapLength();
  return {bytes_.data() + at, static_cast<std::size_t>(to - from)};
}

std::string GapText::Copy(Pos from, Pos to) const {
  std::string out;
  AppendTo(out, from, to);
  return out;
}

void GapText::AppendTo(std::string& out, Pos from, Pos to) const {
  from = std::clamp<Pos>(from, 0, size_);
  to = std::clamp<Pos>(to, from, size_);
  out.reserve(out.size() + static_cast<std::size_t>(to - from));
  const char* b = bytes_.data();
  if (from < gap_) out.append(b + from, static_cast<std::size_t>(std::min(to, gap_) - from));
  if (to > gap_) {
    const Pos after = std::max(from, gap_);
    out.append(b + after + GapLength(), static_cast<std::size_t>(to - after));
  }
}

void GapText::CopyTo(char* out, Pos from, Pos to) const {
  const char* b = bytes_.data();
  if (from < gap_ && from < to) {
    const Pos end = std::min(to, gap_);
    std::memcpy(out, b + from, static_cast<std::size_t>(end - from));
    out += end - from;
  }
  if (to > gap_ && to > from) {
    const Pos after = std::max(from, gap_);
    std::memcpy(out, b + after + GapLength(), static_cast<std::size_t>(to - after));
  }
}

Pos GapText::Find(char c, Pos from, Pos to) const {
  from = std::max<Pos>(from, 0);
  to = std::min(to, size_);
  const char* b = bytes_.data();
  if (from < gap_ && from < to) {
    const Pos end = std::min(to, gap_);
    if (const void* hit = std::memchr(b + from, c, static_cast<std::size_t>(end - from)))
      return static_cast<const char*>(hit) - b;
  }
  const Pos after = std::max(from, gap_);
  if (after < to) {
    const char* tail = b + GapLength();
    if (const void* hit = std::memchr(tail + after, c, static_cast<std::size_t>(to - after)))
      return static_cast<const char*>(hit) - tail;
  }
  return -1;
}

Pos GapText::FindCrLf(Pos from, Pos to) const {
  for (Pos i = std::max<Pos>(from, 0) + 1; i < to;) {
    const Pos lf = Find('\n', i, to);
    if (lf < 0) return -1;
    if ((*this)[lf - 1] == '\r') return lf - 1;
    i = lf + 1;
  }
  return -1;
}

GapText::Around GapText::CopyAround(Pos pos) const {
  Around a;
  a.from = std::clamp<Pos>(pos - kAround, 0, size_);
  const Pos to = std::clamp<Pos>(pos + kAround, 0, size_);
  for (Pos i = a.from; i < to; ++i) a.bytes[a.length++] = (*this)[i];
  return a;
}

DecodedChar GapText::DecodeUtf8At(Pos pos) const {
  if (pos < 0 || pos >= size_) return {};
  const Around a = CopyAround(pos);
  return DecodeUtf8Char(a.View(), pos - a.from);
}

Pos GapText::NextCharStart(Pos pos, TextEncoding encoding) const {
  if (encoding == TextEncoding::Windows1252) return std::clamp<Pos>(pos + 1, 0, size_);
  if (pos < 0) return 0;
  if (pos >= size_) return size_;
  const Around a = CopyAround(pos);
  return a.from + tw::NextCharStart(a.View(), pos - a.from);
}

Pos GapText::PrevCharStart(Pos pos, TextEncoding encoding) const {
  pos = std::clamp<Pos>(pos, 0, size_);
  if (encoding == TextEncoding::Windows1252) return std::max<Pos>(pos - 1, 0);
  if (pos == 0) return 0;
  const Around a = CopyAround(pos);
  return a.from + tw::PrevCharStart(a.View(), pos - a.from);
}

Pos GapText::CharStartAtOrBefore(Pos pos, TextEncoding encoding) const {
  pos = std::clamp<Pos>(pos, 0, size_);
  if (encoding == TextEncoding::Windows1252 || pos == 0 || pos == size_) return pos;
  const Around a = CopyAround(pos);
  return a.from + tw::CharStartAtOrBefore(a.View(), pos - a.from);
}

void GapText::Replace(Pos at, Pos length, std::string_view text) {
  // Bytes taken from this text itself (a view of it) are copied first:
  // moving the gap would move them.
  const char* b0 = bytes_.data();
  if (!text.empty() && !bytes_.empty() && std::less_equal<const char*>()(b0, text.data()) &&
      std::less<const char*>()(text.data(), b0 + bytes_.size())) {
    const std::string own(text);
    Replace(at, length, own);
    return;
  }
  const auto inserted = static_cast<Pos>(text.size());
  const Pos size = size_ - length + inserted;
  if (inserted > GapLength() + length) {
    // Out of room: a new buffer with the gap at the edit, made whole before
    // anything here changes, so a failed allocation leaves the text as it was.
    std::string grown(static_cast<std::size_t>(size + GapFor(size)), '\0');
    const Pos tail = size_ - at - length;
    CopyTo(grown.data(), 0, at);
    if (inserted > 0) std::memcpy(grown.data() + at, text.data(), text.size());
    CopyTo(grown.data() + grown.size() - static_cast<std::size_t>(tail), at + length, size_);
    bytes_.swap(grown);
  } else {
    // The removed bytes join the gap; nothing here allocates.
    MoveGap(at);
    if (inserted > 0) std::memcpy(bytes_.data() + at, text.data(), text.size());
  }
  gap_ = at + inserted;
  size_ = size;
}

void GapText::Assign(std::string_view text) {
  const auto size = static_cast<Pos>(text.size());
  std::string fresh(static_cast<std::size_t>(size + GapFor(size)), '\0');
  if (size > 0) std::memcpy(fresh.data(), text.data(), text.size());
  bytes_.swap(fresh);
  size_ = size;
  gap_ = size;
}

void GapText::Adopt(std::string&& text) {
  const auto size = static_cast<Pos>(text.size());
  text.resize(StorageFor(text.size()));
  bytes_.swap(text);
  size_ = size;
  gap_ = size;
}

std::size_t GapText::StorageFor(std::size_t size) {
  return size + static_cast<std::size_t>(GapFor(static_cast<Pos>(size)));
}

}  // namespace tw
