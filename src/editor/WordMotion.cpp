// WordMotion: the character classes and the word stops.
#include "editor/WordMotion.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr std::array<bool, 256> WordBytes() {
  std::array<bool, 256> word{};
  auto mark = [&](int from, int to) {
    for (int b = from; b <= to; ++b) word[static_cast<std::size_t>(b)] = true;
  };
  mark('0', '9');
  mark('A', 'Z');
  mark('a', 'z');
  mark('_', '_');
  // The letters among the printable extras (f-hook, modifier circumflex,
  // S, OE and Z with caron and their small forms, Y with diaeresis) ...
  for (int b : {0x83, 0x88, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F}) mark(b, b);
  // ... and in the Latin-1 half: ordinal indicators, superscript digits,
  // micro sign, vulgar fractions, and the accented letters but for the
  // multiplication and division signs.
  for (int b : {0xAA, 0xB2, 0xB3, 0xB5, 0xB9, 0xBA}) mark(b, b);
  mark(0xBC, 0xBE);
  mark(0xC0, 0xD6);
  mark(0xD8, 0xF6);
  mark(0xF8, 0xFF);
  return word;
}

constexpr std::array<bool, 256> kWordByte = WordBytes();

}  // namespace

CharClass ClassOfByte(unsigned char c) {
  if (c == ' ' || c == '\t') return CharClass::Blank;
  return kWordByte[c] ? CharClass::Word : CharClass::Other;
}

Pos WordRight(std::string_view t, Pos p) {
  const auto n = static_cast<Pos>(t.size());
  auto at = [&](Pos i) { return static_cast<unsigned char>(t[static_cast<std::size_t>(i)]); };
  auto crlfAt = [&](Pos i) { return i + 1 < n && at(i) == '\r' && at(i + 1) == '\n'; };
  if (p >= n) return n;
  if (crlfAt(p)) return p + 2;
  if (p > 0 && at(p) == '\n' && at(p - 1) == '\r') return p + 1;
  const CharClass k = ClassOfByte(at(p));
  if (k != CharClass::Blank)
    while (p < n && !crlfAt(p) && ClassOfByte(at(p)) == k) ++p;
  while (p < n && ClassOfByte(at(p)) == CharClass::Blank) ++p;
  return p;
}

Pos WordLeft(std::string_view t, Pos p) {
  const auto n = static_cast<Pos>(t.size());
  auto at = [&](Pos i) { return static_cast<unsigned char>(t[static_cast<std::size_t>(i)]); };
  auto crlfEndsAt = [&](Pos i) { return i >= 2 && at(i - 2) == '\r' && at(i - 1) == '\n'; };
  if (p <= 0) return 0;
  p = std::min(p, n);
  if (crlfEndsAt(p)) return p - 2;
  if (p < n && at(p) == '\n' && at(p - 1) == '\r') return p - 1;
  while (p > 0 && ClassOfByte(at(p - 1)) == CharClass::Blank) --p;
  if (p == 0 || crlfEndsAt(p)) return p;
  const CharClass k = ClassOfByte(at(p - 1));
  while (p > 0 && !crlfEndsAt(p) && ClassOfByte(at(p - 1)) == k) --p;
  return p;
}

std::pair<Pos, Pos> WordAround(const EditBuffer& buffer, Pos p) {
  const std::string& t = buffer.Text();
  const LineNo line = buffer.LineFromPosition(p);
  const Pos start = buffer.LineOffset(line).value_or(0);
  const Pos end = buffer.LineEnd(line);
  if (start == end) return {p, p};
  p = std::clamp(p, start, end - 1);
  auto classAt = [&](Pos i) { return ClassOfByte(static_cast<unsigned char>(t[static_cast<std::size_t>(i)])); };
  const CharClass k = classAt(p);
  Pos a = p, b = p + 1;
  while (a > start && classAt(a - 1) == k) --a;
  while (b < end && classAt(b) == k) ++b;
  return {a, b};
}

}  // namespace tw
