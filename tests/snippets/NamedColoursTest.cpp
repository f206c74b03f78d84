// The sixteen named colours, every value written out.
#include <gtest/gtest.h>

#include "snippets/NamedColours.h"

namespace tw {
namespace {

// Compares the colour table row by row with a written-out copy, then looks each colour up again by
// its list place. Table order and list order differ: Black is first in the table but at list index
// 1, and White, fourth in the table, is at 0. Changing either order breaks these checks.
TEST(NamedColoursTable, NamesValuesAndListPlaces) {
  struct Row {
    const char* name;
    const char* value;
    int listIndex;
  } expected[] = {
      {"Black", "#000000", 1},   {"Silver", "#C0C0C0", 3},  {"Grey", "#808080", 5},    {"White", "#FFFFFF", 0},
      {"Maroon", "#800000", 8},  {"Red", "#FF0000", 10},    {"Purple", "#800080", 12}, {"Fuchsia", "#FF00FF", 14},
      {"Green", "#008000", 2},   {"Lime", "#00FF00", 4},    {"Olive", "#808000", 6},   {"Yellow", "#FFFF00", 7},
      {"Navy", "#000080", 9},    {"Blue", "#0000FF", 11},   {"Teal", "#008080", 13},   {"Aqua", "#00FFFF", 15},
  };
  // The sizes must agree before the loop, because it uses the table's index on the expected rows.
  ASSERT_EQ(std::size(expected), NamedColours.size());
  for (std::size_t i = 0; i < NamedColours.size(); ++i) {
    EXPECT_EQ(NamedColours[i].name, expected[i].name);
    EXPECT_EQ(NamedColours[i].value, expected[i].value) << expected[i].name;
    EXPECT_EQ(NamedColours[i].listIndex, expected[i].listIndex) << expected[i].name;
    ASSERT_NE(NamedColourAtListIndex(expected[i].listIndex), nullptr);
    EXPECT_EQ(NamedColourAtListIndex(expected[i].listIndex)->name, expected[i].name);
  }
  // Valid list places run from 0 to 15; the first index past either end gives a null pointer.
  EXPECT_EQ(NamedColourAtListIndex(16), nullptr);
  EXPECT_EQ(NamedColourAtListIndex(-1), nullptr);
}

}  // namespace
}  // namespace tw
