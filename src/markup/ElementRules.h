// ElementRules: what HTML's tree building knows of each element by name:
// which have no end tag, which close an open paragraph, where a search for
// an open element stops.
#pragma once

#include <cstdint>
#include <string_view>

namespace tw {

namespace element {
inline constexpr std::uint32_t kVoid = 1;        // never has an end tag
inline constexpr std::uint32_t kSpecial = 2;     // stops the search of an unknown end tag
inline constexpr std::uint32_t kClosesP = 4;     // its start tag closes an open p
inline constexpr std::uint32_t kScopeEdge = 8;   // an open element's search stops here
inline constexpr std::uint32_t kHeading = 16;
inline constexpr std::uint32_t kTablePart = 32;  // means nothing outside a table
inline constexpr std::uint32_t kFormatting = 64;
}  // namespace element

// A known element's number and flags; id -1 for every other name.
struct ElementInfo {
  int id = -1;
  std::uint32_t flags = 0;
};

// Looks a tag name up without regard to case.
ElementInfo ElementNamed(std::string_view name);
// The number of a known element, for the rules that name one.
int ElementId(std::string_view lowerCaseName);

}  // namespace tw
