// WordMotion: where Ctrl+Left/Right stop and which run a double-click
// selects, in Windows-1252 or UTF-8 text.
#pragma once

#include <string_view>
#include <utility>

#include "editor/EditBuffer.h"

namespace tw {

// Blanks, word characters and other characters form runs; a CR LF pair is a
// stop of its own.
enum class CharClass { Blank, Word, Other };

// Word characters are the letters and digits of Windows-1252 and '_'.
CharClass ClassOfByte(unsigned char c);
// In UTF-8: as above up to U+00FF (C1 controls are other); the punctuation,
// symbol and CJK punctuation blocks are other; every other character is a
// word character, so letters of any script make words.
CharClass ClassOfCodePoint(char32_t c);

// The next stop after p: the end of p's run and the blanks after it.
Pos WordRight(std::string_view text, Pos p, TextEncoding encoding = TextEncoding::Windows1252);
// The stop before p: the start of the run before it, blanks skipped.
Pos WordLeft(std::string_view text, Pos p, TextEncoding encoding = TextEncoding::Windows1252);
// The run of one class around the character at p, within its display line:
// what a double-click selects.
std::pair<Pos, Pos> WordAround(const EditBuffer& buffer, Pos p);

}  // namespace tw
