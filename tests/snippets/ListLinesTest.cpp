// The list lines, capped at what a memo holds, and what the List Options
// panel's OK makes of its buttons.
#include <gtest/gtest.h>

#include <limits>

#include "snippets/ListLines.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

// Covers two layers: ListLines turns a kind, a type and an item count into lines, and BuildList
// works out that type from the panel's buttons and the values held before. BuildList also returns
// the type and the pending kind to hold afterwards, so the cases check state as well as text.
// Ordered and unordered lists write a type attribute even when it is empty, while directory and
// menu lists drop it.
TEST(ListLines, BuildsOpeningItemsAndClosingPerKind) {
  struct Case {
    const char* what;
    ListKind kind;
    std::string type;
    std::int32_t items;
    Lines expected;
  } cases[] = {
      {"unordered disc, 3 items", ListKind::Unordered, "disc", 3,
       {"<ul type=\"disc\">", "<li>", "<li>", "<li>", "</ul>"}},
      {"ordered without a type", ListKind::Ordered, "", 2, {"<ol type=\"\">", "<li>", "<li>", "</ol>"}},
      {"no items", ListKind::Unordered, "square", 0, {"<ul type=\"square\">", "</ul>"}},
      {"a negative count builds no items", ListKind::Ordered, "I", -5, {"<ol type=\"I\">", "</ol>"}},
      {"directory carries no type", ListKind::Directory, "disc", 1, {"<dir>", "<li>", "</dir>"}},
      {"menu carries no type", ListKind::Menu, "A", 1, {"<menu>", "<li>", "</menu>"}},
      {"no kind, nothing", ListKind::None, "", 3, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ListLines(c.kind, c.type, c.items), c.expected) << c.what;
}

// Asking for the largest 32-bit count shows that building ends at the cap instead of running
// through two billion items.
TEST(ListLines, StopsAtTheFirstLinePastTheLimit) {
  const Lines lines = ListLines(ListKind::Menu, "", std::numeric_limits<std::int32_t>::max());
  Pos bytes = 0;
  // Each line counts two bytes more than its text, for its line break, so an "<li>" costs 4 + 2 =
  // 6. That is the 6 taken off below to show that the list still fitted before its last line.
  for (const auto& l : lines) bytes += static_cast<Pos>(l.size()) + 2;
  EXPECT_GT(bytes, kEditCapacity);
  EXPECT_LE(bytes - 6, kEditCapacity);  // all but the last "<li>"
}

// An ordered list ignores Disc and Square, and an unordered one ignores the numbering buttons.
// When none of its own buttons is checked, the type becomes empty instead of keeping the old one:
// a held "disc" is cleared if only the upper Roman button is set. A menu reads no button, so a
// held "A" survives.
TEST(BuildList, TakesTheTypeFromTheKindsOwnButtonsOnly) {
  struct Case {
    const char* what;
    ListPanelState state;
    PanelValues before;
    Lines lines;
    std::string type;  // the shared type value afterwards
    // After a build the pending kind falls back to None, except for a directory list, which stays
    // pending.
    ListKind kindAfter;
  } cases[] = {
      {"unordered, Square", {.square = true, .items = 1}, {.PendingListKind = ListKind::Unordered},
       {"<ul type=\"square\">", "<li>", "</ul>"}, "square", ListKind::None},
      {"unordered, only an ordered button checked",
       {.upperRoman = true, .items = 0},
       {.PendingListKind = ListKind::Unordered, .ListTypeValue = "disc"},
       {"<ul type=\"\">", "</ul>"}, "", ListKind::None},
      {"ordered, each button its type", {.lowerRoman = true, .items = 0},
       {.PendingListKind = ListKind::Ordered}, {"<ol type=\"i\">", "</ol>"}, "i", ListKind::None},
      {"ordered after a square unordered list",
       {.square = true, .items = 0},
       {.PendingListKind = ListKind::Ordered, .ListTypeValue = "square"},
       {"<ol type=\"\">", "</ol>"}, "", ListKind::None},
      {"ordered, A", {.upperLetter = true}, {.PendingListKind = ListKind::Ordered},
       {"<ol type=\"A\">", "</ol>"}, "A", ListKind::None},
      {"ordered, a", {.lowerLetter = true}, {.PendingListKind = ListKind::Ordered},
       {"<ol type=\"a\">", "</ol>"}, "a", ListKind::None},
      {"ordered, I", {.upperRoman = true}, {.PendingListKind = ListKind::Ordered},
       {"<ol type=\"I\">", "</ol>"}, "I", ListKind::None},
      {"ordered, 1", {.number = true}, {.PendingListKind = ListKind::Ordered},
       {"<ol type=\"1\">", "</ol>"}, "1", ListKind::None},
      {"a menu keeps the type held", {.disc = true, .items = 0},
       {.PendingListKind = ListKind::Menu, .ListTypeValue = "A"}, {"<menu>", "</menu>"}, "A",
       ListKind::None},
      {"a directory list keeps its kind", {.items = 0}, {.PendingListKind = ListKind::Directory},
       {"<dir>", "</dir>"}, "", ListKind::Directory},
      {"no kind pending, nothing", {.disc = true, .items = 2}, {}, {}, "", ListKind::None},
  };
  for (const auto& c : cases) {
    // The values held before go in as an argument and the new ones come back in the result, so no
    // state passes from one case to the next.
    const BuiltList built = BuildList(c.state, c.before);
    EXPECT_EQ(built.lines, c.lines) << c.what;
    EXPECT_EQ(built.listTypeValue, c.type) << c.what;
    EXPECT_EQ(built.kindAfter, c.kindAfter) << c.what;
  }
}

}  // namespace
}  // namespace tw
