// The font-colour snippet: its line and where the caret goes.
#include <gtest/gtest.h>

#include "snippets/ColourSnippet.h"

namespace tw {
namespace {

// Asks ColourChoiceSnippet for a line and a caret offset counted from the start of that line. The
// numbered choices checked here count from 1 in the order of the NamedColours table, so 1 gives
// black and 16 gives aqua. The custom text counts only for kCustomChoice.
TEST(ColourChoiceSnippet, PutsTheValueBetweenQuotesAndTheCaretAfterTheOpeningTag) {
  const std::string wide(300, 'x');
  struct Case {
    int choice;
    std::string custom;
    std::string line;
    // The opening text up to the first quote is 13 characters and the closing quote and bracket
    // add 2, so "red" puts the caret at 13 + 3 + 2 = 18.
    Pos caret;
  } cases[] = {
      {1, "ignored", "<font color=\"#000000\"></font>", 22},
      {4, "", "<font color=\"#FFFFFF\"></font>", 22},
      {13, "", "<font color=\"#000080\"></font>", 22},
      {16, "", "<font color=\"#00FFFF\"></font>", 22},
      {kCustomChoice, "", "<font color=\"\"></font>", 15},
      {kCustomChoice, "red", "<font color=\"red\"></font>", 18},
      {kCustomChoice, "#abc", "<font color=\"#abc\"></font>", 19},  // nothing added, no case change
      {kCustomChoice, wide, "<font color=\"" + wide + "\"></font>", 315},  // never cut
  };
  for (const auto& c : cases) {
    auto s = ColourChoiceSnippet(c.choice, c.custom);
    ASSERT_TRUE(s) << c.choice;
    EXPECT_EQ(s->line, c.line) << c.choice;
    EXPECT_EQ(s->caret, c.caret) << c.choice;
  }
  EXPECT_FALSE(ColourChoiceSnippet(kNoChoice, "red"));
}

}  // namespace
}  // namespace tw
