// WordMotion: where Ctrl+Left/Right stop and which run a double-click
// selects, in Windows-1252 text.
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

// The next stop after p: the end of p's run and the blanks after it.
Pos WordRight(std::string_view text, Pos p);
// The stop before p: the start of the run before it, blanks skipped.
Pos WordLeft(std::string_view text, Pos p);
// The run of one class around the character at p, within its display line:
// what a double-click selects.
std::pair<Pos, Pos> WordAround(const EditBuffer& buffer, Pos p);

}  // namespace tw
