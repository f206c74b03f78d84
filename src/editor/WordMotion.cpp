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

CharClass ClassOfCodePoint(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return ClassOfByte(static_cast<unsigned char>(c));
  if (c < 0xA0) return CharClass::Other;
  if ((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) ||
      (c >= 0xFF00 && c <= 0xFF0F) || c == 0xFEFF || c == kReplacementCharacter)
    return CharClass::Other;
  return CharClass::Word;
}

namespace {

// The text as runs of classed characters; in UTF-8 a sequence is one.
class ClassedText {
 public:
  ClassedText(std::string_view t, TextEncoding encoding) : t_(t), utf8_(encoding == TextEncoding::Utf8) {}
  Pos Size() const { return static_cast<Pos>(t_.size()); }
  unsigned char At(Pos i) const { return static_cast<unsigned char>(t_[static_cast<std::size_t>(i)]); }
  bool CrLfAt(Pos i) const { return i >= 0 && i + 1 < Size() && At(i) == '\r' && At(i + 1) == '\n'; }
  bool CrLfEndsAt(Pos i) const { return i >= 2 && At(i - 2) == '\r' && At(i - 1) == '\n'; }
  // The class of the character that starts at i.
  CharClass ClassAt(Pos i) const {
    const unsigned char c = At(i);
    if (c < 0x80 || !utf8_) return ClassOfByte(c);
    return ClassOfCodePoint(DecodeUtf8Char(t_, i).codePoint);
  }
  // The class of the character that ends at i, and where it starts.
  CharClass ClassBefore(Pos i, Pos& start) const {
    start = utf8_ ? PrevCharStart(t_, i) : i - 1;
    return ClassAt(start);
  }
  Pos Next(Pos i) const { return utf8_ ? NextCharStart(t_, i) : i + 1; }

 private:
  std::string_view t_;
  bool utf8_;
};

}  // namespace

Pos WordRight(std::string_view text, Pos p, TextEncoding encoding) {
  const ClassedText t(text, encoding);
  const Pos n = t.Size();
  if (p >= n) return n;
  if (t.CrLfAt(p)) return p + 2;
  if (p > 0 && t.At(p) == '\n' && t.At(p - 1) == '\r') return p + 1;
  const CharClass k = t.ClassAt(p);
  if (k != CharClass::Blank)
    while (p < n && !t.CrLfAt(p) && t.ClassAt(p) == k) p = t.Next(p);
  while (p < n && t.ClassAt(p) == CharClass::Blank) ++p;
  return p;
}

Pos WordLeft(std::string_view text, Pos p, TextEncoding encoding) {
  const ClassedText t(text, encoding);
  const Pos n = t.Size();
  if (p <= 0) return 0;
  p = std::min(p, n);
  if (t.CrLfEndsAt(p)) return p - 2;
  if (p < n && t.At(p) == '\n' && t.At(p - 1) == '\r') return p - 1;
  Pos before = 0;
  while (p > 0 && t.ClassBefore(p, before) == CharClass::Blank) p = before;
  if (p == 0 || t.CrLfEndsAt(p)) return p;
  const CharClass k = t.ClassBefore(p, before);
  while (p > 0 && !t.CrLfEndsAt(p) && t.ClassBefore(p, before) == k) p = before;
  return p;
}

std::pair<Pos, Pos> WordAround(const EditBuffer& buffer, Pos p) {
  const LineNo line = buffer.LineFromPosition(p);
  const Pos start = std::max(buffer.LineOffset(line).value_or(0), buffer.TextStart());
  const Pos end = buffer.LineEnd(line);
  if (start >= end) return {p, p};
  // The display line alone, read with positions from its start.
  const ClassedText t(buffer.Content().Window(start, end), buffer.Encoding());
  p = buffer.Content().CharStartAtOrBefore(std::clamp(p, start, end - 1), buffer.Encoding()) - start;
  const CharClass k = t.ClassAt(p);
  Pos a = p, b = t.Next(p), before = 0;
  while (a > 0 && t.ClassBefore(a, before) == k) a = before;
  while (b < end - start && t.ClassAt(b) == k) b = t.Next(b);
  return {start + a, start + b};
}

}  // namespace tw
