// EncodingDetection: the encoding a file opens in, decided from its raw
// bytes (before the loader's NUL rule cuts anything).
#pragma once

#include <optional>
#include <string_view>

#include "editor/Encoding.h"

namespace tw {

enum class DetectedEncoding {
  Windows1252,
  Utf8,
  Utf16,  // refused: the editor holds 8-bit text only
  Utf32,  // refused likewise
};

// In this order: a byte-order mark (UTF-32, UTF-16, UTF-8); a NUL in every
// second or fourth byte of the first 512 (UTF-16 or UTF-32); a charset
// declared in the first 1024 bytes by <meta charset>, <meta http-equiv
// content-type> or <?xml encoding>; else valid UTF-8 with a byte over 7F
// means UTF-8; else Windows-1252. UTF-8 that a mark or a declaration
// announces but whose bytes are not valid opens as Windows-1252, so that no
// byte is lost and a UTF-8 document is always valid UTF-8.
DetectedEncoding DetectEncoding(std::string_view bytes);

// The document's encoding, or nothing when the file is refused.
std::optional<TextEncoding> SupportedEncoding(DetectedEncoding detected);

// "Windows-1252", "UTF-8", "UTF-16" or "UTF-32", as messages spell them.
std::string_view EncodingName(DetectedEncoding detected);

// The charset a page declares in its first 1024 bytes, when it names one of
// the two encodings; other names, and none, give nothing.
std::optional<TextEncoding> DeclaredEncoding(std::string_view bytes);

}  // namespace tw
