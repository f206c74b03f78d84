// The symbol palette's entity table.
#include <gtest/gtest.h>

#include "snippets/SymbolEntities.h"

#include <set>
#include <string>

namespace tw {
namespace {

// Checks the palette table in two ways: rules that hold for all entries, then spot checks of
// single cells. The entries must lie row by row, so that row times kSymbolColumns plus column
// gives an entry's index. The second test relies on that order to find its cells.
TEST(SymbolTable, FillsEveryCellOnceInReadingOrder) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < kSymbols.size(); ++i) {
    const SymbolEntry& s = kSymbols[i];
    EXPECT_EQ(s.row * kSymbolColumns + s.column, static_cast<int>(i)) << s.button;
    // The insert reports false for a name already in the set, so a button listed twice fails here.
    EXPECT_TRUE(names.insert(s.button).second) << s.button;
    EXPECT_EQ(s.entity.front(), '&') << s.button;
    EXPECT_EQ(s.entity.back(), ';') << s.button;
  }
  // The buttons run from 1 to 100 with these gaps.
  for (int n = 1; n <= 100; ++n) {
    // Ten numbers are left out: 64 to 67, 79, 80, 82, 83, 91 and 92. The other 90 must each have
    // an entry.
    const bool gap = (n >= 64 && n <= 67) || n == 79 || n == 80 || n == 82 || n == 83 || n == 91 || n == 92;
    EXPECT_EQ(names.count("SpeedButton" + std::to_string(n)), gap ? 0u : 1u) << n;
  }
}

// Button numbers do not follow the grid everywhere: SpeedButton89 sits in column 3 of row 7 and
// SpeedButton85 in column 5. Captions can hold more than the symbol, such as the leading blank
// before the soft hyphen.
TEST(SymbolTable, PlacesTheOddOnesWhereTheGridHasThem) {
  const struct {
    const char* button;
    int row, column;
    std::u16string_view caption;
    std::string_view entity;
  } cases[] = {
      {"SpeedButton1", 0, 0, u"\u00C6", "&AElig;"},
      {"SpeedButton42", 4, 1, u"\u00E9", "&eacute;"},
      {"SpeedButton49", 4, 8, u">", "&gt;"},
      {"SpeedButton57", 5, 6, u"<", "&lt;"},
      {"SpeedButton61", 6, 9, u"\"", "&quot;"},
      {"SpeedButton89", 7, 3, u" \u00AD", "&shy;"},
      {"SpeedButton85", 7, 5, u" \u00B2", "&sup2;"},
      {"SpeedButton97", 7, 9, u"$", "&dollar;"},
      {"SpeedButton81", 8, 0, u"~", "&tilde;"},
      {"SpeedButton86", 8, 1, u"%", "&percnt;"},
      {"SpeedButton95", 8, 9, u"TM", "&trade;"},
  };
  for (const auto& c : cases) {
    const SymbolEntry& s = kSymbols[static_cast<std::size_t>(c.row * kSymbolColumns + c.column)];
    // The button name is a C string, so its characters are compared, not its address.
    EXPECT_STREQ(s.button, c.button);
    EXPECT_EQ(s.caption, c.caption) << c.button;
    EXPECT_EQ(s.entity, c.entity) << c.button;
  }
}

}  // namespace
}  // namespace tw
