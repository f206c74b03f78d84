// The form and form element lines.
#include <gtest/gtest.h>

#include "snippets/FormElements.h"

#include "../support/Lines.h"

namespace tw {
namespace {

using test::Lines;

// Compares the lines built for a form with literal HTML: single elements, the empty form skeleton
// and a selection list. Each element builder returns one string, while FormSkeleton and
// SelectionList return a list of lines in document order. Fields left empty still produce their
// attribute with empty quotes.
TEST(FormLines, BuildTheElementsFromTheFields) {
  const std::string longName(300, 'n');
  const struct {
    const char* what;
    // Each builder runs while the table is being set up, so the loop below only compares finished
    // strings. For a text area the last two arguments become rows and cols, where a text input
    // writes them as size and maxlength.
    std::string got;
    std::string expected;
  } cases[] = {
      {"text input", InputLine(InputKind::Text, "who", "20", "40"),
       R"(<input type="text" name="who" size="20" maxlength="40">)"},
      {"text input, all boxes empty", InputLine(InputKind::Text, "", "", ""),
       R"(<input type="text" name="" size="" maxlength="">)"},
      {"text area", InputLine(InputKind::TextArea, "notes", "4", "40"),
       R"(<textarea name="notes" rows="4" cols="40"></textarea>)"},
      {"radio, checked right after radio", RadioLine(true, "r", "1"),
       R"(<input type="radio" checked name="r" value="1">)"},
      {"radio", RadioLine(false, "r", ""), R"(<input type="radio" name="r" value="">)"},
      {"check box, checked", CheckBoxLine(true, "c", "y"),
       R"(<input type="checkbox" checked name="c" value="y">)"},
      {"check box", CheckBoxLine(false, "", "y"), R"(<input type="checkbox" name="" value="y">)"},
      // A line past 255 characters keeps its end.
      {"long name kept whole", InputLine(InputKind::TextArea, longName, "1", "2"),
       "<textarea name=\"" + longName + "\" rows=\"1\" cols=\"2\"></textarea>"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// The three lines between the form tag and the buttons hold one blank each, not empty strings, and
// the address goes into action unchanged.
TEST(FormLines, SkeletonHasTheAddressThreeBlanksAndTheButtons) {
  EXPECT_EQ(FormSkeleton("http://"),
            Lines({R"(<form method="post" action="http://">)", " ", " ", " ",
                   R"(<input type="submit" value="Submit">)", R"(<input type="reset" value="Reset">)",
                   "</form>"}));
}

// An unmarked option keeps two blanks before value, because the word selected would stand between
// them. Marking does not stop at the first match, so with default "a" both "a" and "A" are
// selected. An empty item acts as the end of the list: from "a", "", "b" only "a" is written, and
// the closing select tag still follows.
TEST(FormLines, SelectionListMarksItemsEqualToTheDefaultIgnoringAsciiCase) {
  const std::string open = R"(<select multiple size="3" name="colour">)";
  const struct {
    const char* what;
    Lines items;
    // The default is compared with each item after folding ASCII letters only. In the accented
    // case T matches t, but the bytes C9 and E9 differ, so the option stays unmarked.
    std::string selected;
    Lines expected;
  } cases[] = {
      {"three colours, green by default", {"Red", "Green", "Blue"}, "green",
       {open, R"(<option  value="Red">Red)", R"(<option selected value="Green">Green)",
        R"(<option  value="Blue">Blue)", "</select>"}},
      {"typed in capitals", {"Red"}, "RED", {open, R"(<option selected value="Red">Red)", "</select>"}},
      {"every equal item is marked", {"a", "A", "b"}, "a",
       {open, R"(<option selected value="a">a)", R"(<option selected value="A">A)",
        R"(<option  value="b">b)", "</select>"}},
      // Only A to Z fold: accented letters must match byte for byte.
      {"accented letters do not fold", {"\xC9t\xE9"}, "\xE9T\xE9",
       {open, "<option  value=\"\xC9t\xE9\">\xC9t\xE9", "</select>"}},
      {"no default, nothing marked", {"x"}, "", {open, R"(<option  value="x">x)", "</select>"}},
      {"an empty first item ends the list at once", {"", "Red"}, "Red", {open, "</select>"}},
      {"the first empty item ends the list", {"a", "", "b"}, "", {open, R"(<option  value="a">a)", "</select>"}},
      {"no items at all", {}, "", {open, "</select>"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SelectionList("colour", "3", c.items, c.selected), c.expected) << c.what;
}

}  // namespace
}  // namespace tw
