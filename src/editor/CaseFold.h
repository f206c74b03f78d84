// CaseFold: case-insensitive matching for search, by Unicode simple case
// folding (one character to one character, so lengths never change).
#pragma once

namespace tw {

// The simple case folding of a code point (U+0041 -> U+0061, U+1E9E ->
// U+00DF, U+10400 -> U+10428); itself when it has none.
char32_t FoldCase(char32_t codePoint);

// The same for a Windows-1252 byte, staying inside Windows-1252: 'A' -> 'a',
// C9 (É) -> E9 (é), 8A (Š) -> 9A (š), 9F (Ÿ) -> FF (ÿ). A byte whose folding
// the encoding cannot hold (B5, µ, folds to Greek mu) is its own.
unsigned char FoldWindows1252(unsigned char byte);

}  // namespace tw
