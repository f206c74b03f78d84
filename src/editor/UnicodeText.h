// UnicodeText: a document's bytes as Unicode and back, in its encoding, for
// every edge that speaks Unicode (painting, typing, the system clipboard).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/Encoding.h"

namespace tw {

// Unicode for one Windows-1252 byte; the five unassigned bytes (81, 8D, 8F,
// 90, 9D) map to the C1 code points of the same value, so every byte
// round-trips.
char32_t Windows1252ToUnicode(unsigned char byte);

// The Windows-1252 byte for a code point, if the encoding has one.
std::optional<unsigned char> UnicodeToWindows1252(char32_t codePoint);

// The character at `pos` in the document's encoding: a Windows-1252 byte, or
// a UTF-8 sequence (U+FFFD, one byte, for a byte that starts none).
DecodedChar DecodeCharAt(std::string_view bytes, Pos pos, TextEncoding encoding);

// Bytes to code points. Windows-1252 round-trips every byte; UTF-8
// round-trips valid text (which every UTF-8 document is), and shows any
// other byte as U+FFFD.
std::u32string DecodeToUtf32(std::string_view bytes, TextEncoding encoding);
std::u16string DecodeToUtf16(std::string_view bytes, TextEncoding encoding);

// Typed or pasted characters to the bytes a document stores. In UTF-8 each
// becomes its UTF-8 sequence; in Windows-1252 a character the encoding
// cannot hold becomes its numeric character reference ("&#8594;"), which
// loses nothing. NULs are dropped (the text never holds one); a surrogate
// without its partner, or a value past U+10FFFF, counts as U+FFFD. Line ends
// pass unchanged.
std::string EncodeFromUtf32(std::u32string_view text, TextEncoding encoding);
std::string EncodeFromUtf16(std::u16string_view text, TextEncoding encoding);

}  // namespace tw
