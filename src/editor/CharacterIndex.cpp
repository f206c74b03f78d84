// CharacterIndex: marks of (byte, units) about half a kilobyte apart, a gap
// after the mark of the last edit, and the walk from a mark to a position.
#include "editor/CharacterIndex.h"

#include <algorithm>

#include "editor/ByteScan.h"

namespace tw {

namespace {

// What byte `cur` adds to the count, read after byte `prev` (-1 for none):
// an LF after a CR is the pair's one break already counted, a UTF-8
// sequence counts at its first byte, two units when it is past the BMP.
Pos UnitsAdded(int prev, unsigned char cur, TextEncoding encoding) {
  if (cur == '\n' && prev == '\r') return 0;
  if (encoding == TextEncoding::Windows1252 || cur < 0x80) return 1;
  if (cur < 0xC0) return 0;
  return cur >= 0xF0 ? 2 : 1;
}

bool Continues(unsigned char c, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 && c >= 0x80 && c < 0xC0;
}

// What the bytes of one run add, read after a CR or not: each character
// counts at its first byte, the LF of a CR LF not at all.
Pos UnitsOfRun(std::string_view run, bool afterCr, TextEncoding encoding) {
  if (run.empty()) return 0;
  const LineEndCounts ends = CountLineEnds(run.data(), run.size(), afterCr);
  Pos units = static_cast<Pos>(run.size());
  if (encoding == TextEncoding::Utf8) {
    const Utf8Starts starts = CountUtf8Starts(run.data(), run.size());
    units = static_cast<Pos>(starts.starts + starts.fourByte);
  }
  return units - static_cast<Pos>(ends.pairs);
}

}  // namespace

Pos CharacterIndex::UnitsOf(std::string_view bytes, int prev, TextEncoding encoding) {
  return UnitsOfRun(bytes, prev == '\r', encoding);
}

CharacterIndex::Mark CharacterIndex::At(std::ptrdiff_t i) const {
  const auto b = static_cast<std::ptrdiff_t>(before_.size());
  if (i < b) return before_[static_cast<std::size_t>(i)];
  const Mark m = after_[after_.size() - 1 - static_cast<std::size_t>(i - b)];
  return {m.byte + shift_.byte, m.units + shift_.units};
}

void CharacterIndex::MoveGap(std::ptrdiff_t to) const {
  while (static_cast<std::ptrdiff_t>(before_.size()) > to) {
    const Mark m = before_.back();
    before_.pop_back();
    after_.push_back({m.byte - shift_.byte, m.units - shift_.units});
  }
  while (static_cast<std::ptrdiff_t>(before_.size()) < to && !after_.empty()) {
    const Mark m = after_.back();
    after_.pop_back();
    before_.push_back({m.byte + shift_.byte, m.units + shift_.units});
  }
}

std::ptrdiff_t CharacterIndex::MarkAtByte(Pos p) const {
  std::ptrdiff_t lo = 0, hi = Size();  // the first mark past p is in (lo, hi]
  while (hi - lo > 1) {
    const std::ptrdiff_t mid = lo + (hi - lo) / 2;
    if (At(mid).byte <= p) lo = mid; else hi = mid;
  }
  return lo;
}

std::ptrdiff_t CharacterIndex::MarkAtUnit(Pos u) const {
  std::ptrdiff_t lo = 0, hi = Size();
  while (hi - lo > 1) {
    const std::ptrdiff_t mid = lo + (hi - lo) / 2;
    if (At(mid).units <= u) lo = mid; else hi = mid;
  }
  return lo;
}

Pos CharacterIndex::Bom(const GapText& text) const {
  return encoding_ == TextEncoding::Utf8 && text.Size() >= 3 && text.At(0) == 0xEF && text.At(1) == 0xBB &&
                 text.At(2) == 0xBF
             ? 1
             : 0;
}

Pos CharacterIndex::UnitsIn(const GapText& text, Pos from, Pos to) const {
  Pos units = 0;
  bool afterCr = from > 0 && text.At(from - 1) == '\r';
  while (from < to) {
    const std::string_view run = text.RunAt(from).substr(0, static_cast<std::size_t>(to - from));
    units += UnitsOfRun(run, afterCr, encoding_);
    afterCr = run.back() == '\r';
    from += static_cast<Pos>(run.size());
  }
  return units;
}

Pos CharacterIndex::Lay(const GapText& text, Mark start, Pos to) const {
  to = std::min(to, text.Size());
  Pos units = start.units;
  Pos last = start.byte;
  // A mark stands at a character's start, never inside a CR LF pair, at the
  // first such place a stretch past the one before, and not in the last
  // half stretch of the text.
  auto mayStand = [&](Pos q) {
    const unsigned char c = text.At(q);
    return !(c == '\n' && text.At(q - 1) == '\r') && !Continues(c, encoding_);
  };
  for (;;) {
    Pos q = last + kStretch;
    while (q < to && !mayStand(q)) ++q;
    if (q >= to || to - q < kStretch / 2) break;
    units += UnitsIn(text, last, q);
    before_.push_back({q, units});
    last = q;
  }
  return units + UnitsIn(text, last, to);
}

void CharacterIndex::EnsureMarks(const GapText& text) const {
  if (marksLaid_) return;
  before_.assign(1, Mark{});
  after_.clear();
  shift_ = {};
  Lay(text, Mark{}, text.Size());
  before_.shrink_to_fit();
  marksLaid_ = true;
}

void CharacterIndex::Assign(const GapText& text, TextEncoding encoding) {
  encoding_ = encoding;
  before_.assign(1, Mark{});
  after_.clear();
  before_.shrink_to_fit();
  after_.shrink_to_fit();
  shift_ = {};
  units_ = UnitsIn(text, 0, text.Size());
  marksLaid_ = false;
}

void CharacterIndex::Update(const GapText& text, Pos at, std::string_view removed, Pos inserted) {
  const auto len = static_cast<Pos>(removed.size());
  const Pos size = text.Size();
  const int prev = at > 0 ? text.At(at - 1) : -1;
  // Each byte's count depends on the byte before it only: what changed is
  // the edit's bytes and the count of the byte after them.
  const int next = at + inserted < size ? text.At(at + inserted) : -1;
  Pos oldUnits = UnitsOf(removed, prev, encoding_);
  if (next >= 0)
    oldUnits += UnitsAdded(removed.empty() ? prev : static_cast<unsigned char>(removed.back()),
                           static_cast<unsigned char>(next), encoding_);
  Pos newUnits = UnitsIn(text, at, at + inserted);
  if (next >= 0) newUnits += UnitsAdded(inserted > 0 ? text.At(at + inserted - 1) : prev,
                                        static_cast<unsigned char>(next), encoding_);
  units_ += newUnits - oldUnits;
  if (!marksLaid_) return;  // they are laid over the text as it will be then

  const std::ptrdiff_t k = MarkAtByte(at);
  MoveGap(k + 1);
  // Marks inside the removed bytes go; those after them shift.
  while (!after_.empty() && after_.back().byte + shift_.byte <= at + len) after_.pop_back();
  shift_.byte += inserted - len;
  shift_.units += newUnits - oldUnits;
  const Pos end = after_.empty() ? size : after_.back().byte + shift_.byte;
  if (end - before_.back().byte > kLongest) {
    Lay(text, before_.back(), end);
  } else if (!after_.empty()) {
    // A stretch that removals shrank joins the next one while both are short.
    const Pos nextEnd = after_.size() > 1 ? after_[after_.size() - 2].byte + shift_.byte : size;
    if (nextEnd - before_.back().byte < kStretch) after_.pop_back();
  }
}

Pos CharacterIndex::UnitsBefore(const GapText& text, Pos p) const {
  EnsureMarks(text);
  const Mark m = At(MarkAtByte(p));
  Pos units = m.units;
  int prev = m.byte > 0 ? text.At(m.byte - 1) : -1;
  for (Pos q = m.byte; q < p; ++q) {
    const unsigned char c = text.At(q);
    units += UnitsAdded(prev, c, encoding_);
    prev = c;
  }
  return units;
}

Pos CharacterIndex::Count(const GapText& text) const { return std::max<Pos>(0, units_ - Bom(text)); }

Pos CharacterIndex::OffsetOf(const GapText& text, Pos p) const {
  const Pos size = text.Size();
  p = std::clamp<Pos>(p, 0, size);
  if (p > 0 && p < size && text.At(p - 1) == '\r' && text.At(p) == '\n') --p;
  while (p > 0 && p < size && Continues(text.At(p), encoding_)) --p;
  return std::max<Pos>(0, UnitsBefore(text, p) - Bom(text));
}

Pos CharacterIndex::PositionOf(const GapText& text, Pos offset) const {
  const Pos size = text.Size();
  const Pos u = std::clamp<Pos>(offset, 0, Count(text)) + Bom(text);
  EnsureMarks(text);
  const Mark m = At(MarkAtUnit(u));
  Pos units = m.units;
  int prev = m.byte > 0 ? text.At(m.byte - 1) : -1;
  for (Pos q = std::min(m.byte, size); q < size; ++q) {
    const unsigned char c = text.At(q);
    const Pos add = UnitsAdded(prev, c, encoding_);
    if (add > 0 && units + add > u) return q;
    units += add;
    prev = c;
  }
  return size;
}

}  // namespace tw
