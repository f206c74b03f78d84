// UnicodeText: the Windows-1252 table and the conversions built on it.
#include "editor/UnicodeText.h"

#include <array>

namespace tw {

namespace {

// 0x80..0x9F; unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsScalarValue(char32_t cp) { return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF); }

// Drops NUL before anything else, then replaces bad values before the encoding is looked at. So in
// Windows-1252, which has no byte for U+FFFD, a lone surrogate ends up as the seven-digit-and-sign
// text "&#65533;".
void AppendCodePoint(std::string& out, char32_t cp, TextEncoding encoding) {
  if (cp == 0) return;
  if (!IsScalarValue(cp)) cp = kReplacementCharacter;
  if (encoding == TextEncoding::Utf8) {
    AppendUtf8(out, cp);
  } else if (auto byte = UnicodeToWindows1252(cp)) {
    out.push_back(static_cast<char>(*byte));
  } else {
    out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
  }
}

// Expects a code point no higher than U+10FFFF; a larger one would push the first unit past
// 0xDBFF, out of the high surrogate range.
void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // The offset leaves 20 bits, ten for each unit. U+1F600 becomes 0xF600, whose top bits 0x3D
    // give 0xD83D and whose low bits 0x200 give 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

template <typename Visit>
void ForEachChar(std::string_view bytes, TextEncoding encoding, Visit visit) {
  for (Pos pos = 0; pos < static_cast<Pos>(bytes.size());) {
    const DecodedChar c = DecodeCharAt(bytes, pos, encoding);
    visit(c.codePoint);
    // The step is the decoded length, so the loop ends only because a decoder reports at least one
    // byte for a position inside the text.
    pos += c.length;
  }
}

}  // namespace

char32_t Windows1252ToUnicode(unsigned char byte) {
  // Only 0x80..0x9F differs from Unicode's first 256 values, so the table starts at index 0 for
  // 0x80: byte 0x85 reads entry 5, U+2026.
  if (byte >= 0x80 && byte < 0xA0) return kWindows1252High[byte - 0x80];
  return byte;
}

std::optional<unsigned char> UnicodeToWindows1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  // The position in the table gives the byte back: U+2026 is entry 5, hence 0x85. U+0081 is also
  // found here, as entry 1, which keeps the unassigned bytes round-tripping.
  for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
    if (kWindows1252High[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

DecodedChar DecodeCharAt(std::string_view bytes, Pos pos, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return DecodeUtf8Char(bytes, pos);
  if (pos < 0 || pos >= static_cast<Pos>(bytes.size())) return {};
  const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(pos)]);
  return {Windows1252ToUnicode(byte), 1, true};
}

std::u32string DecodeToUtf32(std::string_view bytes, TextEncoding encoding) {
  std::u32string out;
  out.reserve(bytes.size());
  ForEachChar(bytes, encoding, [&out](char32_t cp) { out.push_back(cp); });
  return out;
}

std::u16string DecodeToUtf16(std::string_view bytes, TextEncoding encoding) {
  std::u16string out;
  // Enough for either encoding: a character takes at least one byte, and one that needs two UTF-16
  // units takes four bytes in UTF-8.
  out.reserve(bytes.size());
  ForEachChar(bytes, encoding, [&out](char32_t cp) { AppendUtf16(out, cp); });
  return out;
}

std::string EncodeFromUtf32(std::u32string_view text, TextEncoding encoding) {
  std::string out;
  // Only a starting size, since one character can grow to several UTF-8 bytes or to a whole
  // numeric reference.
  out.reserve(text.size());
  for (char32_t cp : text) AppendCodePoint(out, cp, encoding);
  return out;
}

std::string EncodeFromUtf16(std::u16string_view text, TextEncoding encoding) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    const bool high = cp >= 0xD800 && cp <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // Reverses the split in AppendUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which
      // is U+1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      // Skips the low half just used; otherwise the next round would take it for a lone surrogate
      // and add a U+FFFD.
      ++i;
    }
    AppendCodePoint(out, cp, encoding);  // a lone surrogate becomes U+FFFD
  }
  return out;
}

}  // namespace tw
