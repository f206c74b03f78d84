// NamedColours: the sixteen colours the dialogs offer, with the values
// written into HTML.
#pragma once

#include <array>
#include <string_view>

namespace tw {

struct NamedColour {
  std::string_view name;   // as the user sees it ("Grey")
  std::string_view value;  // "#" and six upper-case hex digits
  int listIndex;           // item index in the body-properties colour lists
};

// In the colour dialog's order: RadioButton1..16 and Shape1..16.
inline constexpr std::array<NamedColour, 16> NamedColours{{
    {"Black", "#000000", 1},    {"Silver", "#C0C0C0", 3}, {"Grey", "#808080", 5},
    {"White", "#FFFFFF", 0},    {"Maroon", "#800000", 8}, {"Red", "#FF0000", 10},
    {"Purple", "#800080", 12},  {"Fuchsia", "#FF00FF", 14}, {"Green", "#008000", 2},
    {"Lime", "#00FF00", 4},     {"Olive", "#808000", 6},  {"Yellow", "#FFFF00", 7},
    {"Navy", "#000080", 9},     {"Blue", "#0000FF", 11},  {"Teal", "#008080", 13},
    {"Aqua", "#00FFFF", 15},
}};

// The row shown at item index i of a body-properties colour list, or null.
inline const NamedColour* NamedColourAtListIndex(int i) {
  for (const auto& c : NamedColours)
    if (c.listIndex == i) return &c;
  return nullptr;
}

}  // namespace tw
