// SymbolEntities: the ninety named character entities of the symbol
// palette, in its grid's order, with the caption each button shows.
#pragma once

#include <array>
#include <string_view>

namespace tw {

struct SymbolEntry {
  const char* button;         // object name of its button
  int row;                    // 0 at the top
  int column;                 // 0 at the left
  std::u16string_view caption;
  std::string_view entity;    // what a click inserts
};

inline constexpr int kSymbolRows = 9;
inline constexpr int kSymbolColumns = 10;

// Row by row from the top left.
extern const std::array<SymbolEntry, kSymbolRows * kSymbolColumns> kSymbols;

}  // namespace tw
