// Encoding: a document's text encoding and the UTF-8 rules for walking its
// bytes one character at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

using Pos = std::ptrdiff_t;  // byte index into the text (as in EditBuffer)

// How a document's bytes become characters. The bytes stay the truth in
// both; the encoding decides only how they are shown and how typed
// characters become bytes.
enum class TextEncoding { Windows1252, Utf8 };

// "Windows-1252" or "UTF-8", as menus and messages spell them.
std::string_view EncodingName(TextEncoding encoding);

// UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Bytes of the well-formed UTF-8 sequence that starts at `pos`, or 0 when
// none does (a stray continuation byte, a bad lead byte, a truncated or
// overlong sequence, or `pos` outside the text).
int Utf8SequenceLength(std::string_view bytes, Pos pos);

// Character boundaries in UTF-8 text. A well-formed sequence is one
// character and every other byte is a character of its own, so the walk is
// defined for any bytes and never stops inside a sequence. Positions are
// clamped to 0..size; the text's start and end are boundaries.
bool IsCharStart(std::string_view bytes, Pos pos);
Pos NextCharStart(std::string_view bytes, Pos pos);        // first boundary after pos
Pos PrevCharStart(std::string_view bytes, Pos pos);        // last boundary before pos
Pos CharStartAtOrBefore(std::string_view bytes, Pos pos);  // pos snapped back to a boundary
Pos CountChars(std::string_view bytes);

// The same walks in a document's encoding: in Windows-1252 every byte is a
// character.
Pos NextCharStart(std::string_view bytes, Pos pos, TextEncoding encoding);
Pos PrevCharStart(std::string_view bytes, Pos pos, TextEncoding encoding);
Pos CharStartAtOrBefore(std::string_view bytes, Pos pos, TextEncoding encoding);
Pos CountChars(std::string_view bytes, TextEncoding encoding);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedChar {
  char32_t codePoint = 0;  // U+FFFD for a byte that starts no sequence
  int length = 0;          // bytes, 1..4; 0 only at or past the end
  bool valid = false;      // a well-formed sequence
};

// The character whose first byte is at `pos` (UTF-8 rules above).
DecodedChar DecodeUtf8Char(std::string_view bytes, Pos pos);

// Appends the UTF-8 form of a code point; a surrogate or a value past
// U+10FFFF, which has none, is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// 3 when the text starts with the UTF-8 byte-order mark EF BB BF, else 0.
Pos Utf8BomLength(std::string_view bytes);

}  // namespace tw
