// Search: finding a plain-text needle in a document's bytes, case-blind or
// not, in Windows-1252 or UTF-8, and the replacements built on it (no Qt).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/Encoding.h"

namespace tw {

// What counts as a match; shared by finding and replacing.
struct MatchRules {
  bool matchCase = false;  // off: letters compare case-blind
  TextEncoding encoding = TextEncoding::Windows1252;  // Windows-1252: one byte, one character
};

struct SearchOptions {
  MatchRules rules;
  bool wrapAround = true;  // go on from the top (bottom) when the end (start) is reached
  bool backwards = false;  // look for the previous match instead of the next
};

// A span of the text; also used for the selection.
struct TextRange {
  Pos start = 0;  // byte index of the first byte
  Pos end = 0;    // byte index just past the last byte
  bool operator==(const TextRange&) const = default;
};

// The needle is one line of plain text in the document's bytes. An empty
// needle, or one holding CR or LF, matches nothing; a match never splits a
// character.
//
// Forward: the first match starting at or after the selection's end (the
// caret when nothing is selected). Backwards: the match starting last among
// those that end at or before the selection's start. With wrap around the
// search goes on from the top (or the bottom); the selection itself is found
// again only when it is the only match.
std::optional<TextRange> FindMatch(std::string_view text, std::string_view needle,
                                   TextRange selection, const SearchOptions& options);

// True when `range` is exactly a match of the needle.
bool IsMatch(std::string_view text, std::string_view needle, TextRange range,
             const MatchRules& rules);

struct ReplaceAllResult {
  std::string text;   // the text with every match replaced; empty when !fits
  Pos count = 0;      // matches replaced (or that would have been)
  bool fits = true;   // false: the result would pass the capacity, so nothing is built
};

// Every non-overlapping match, from the top, left to right. The caller applies
// the text as one edit; a result longer than `capacity` bytes is refused whole.
ReplaceAllResult ReplaceAll(std::string_view text, std::string_view needle,
                            std::string_view replacement, const MatchRules& rules,
                            Pos capacity);

}  // namespace tw
