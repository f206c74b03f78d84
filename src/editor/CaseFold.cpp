// CaseFold: lookups in the generated folding table.
#include "editor/CaseFold.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "editor/UnicodeText.h"

namespace tw {

namespace {

// Folds one character at a time for caseless matching: ASCII by arithmetic, the rest by binary
// search in a table of pairs, with a byte version for Windows-1252 built on the Unicode one.
struct FoldPair {
  char32_t from;
  char32_t to;
};

// Must stay in ascending order of from with no repeats, because FoldCase finds its entry with
// std::lower_bound.
constexpr FoldPair kFoldTable[] = {
#include "editor/CaseFoldTable.inc"
};

}  // namespace

char32_t FoldCase(char32_t cp) {
  if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp;
  const auto* end = std::end(kFoldTable);
  const auto* it = std::lower_bound(std::begin(kFoldTable), end, cp,
                                    [](const FoldPair& p, char32_t c) { return p.from < c; });
  return (it != end && it->from == cp) ? it->to : cp;
}

unsigned char FoldWindows1252(unsigned char byte) {
  // Filled once, on the first call, so later calls cost one array read.
  static const std::array<unsigned char, 256> kTable = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
      const auto folded = UnicodeToWindows1252(FoldCase(Windows1252ToUnicode(static_cast<unsigned char>(b))));
      table[static_cast<std::size_t>(b)] = folded.value_or(static_cast<unsigned char>(b));
    }
    return table;
  }();
  return kTable[byte];
}

}  // namespace tw
