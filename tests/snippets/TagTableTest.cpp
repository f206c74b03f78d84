// The tag table's rows: an exact row copies its whole snippet, and a caret
// offset stays inside what goes in.
#include <gtest/gtest.h>

#include <set>

#include "snippets/TagTable.h"

namespace tw {
namespace {

TEST(TagTable, ExactRowsCopyTheWholeSnippetAndTheCaretStaysInside) {
  std::set<std::string_view> items;
  for (const TagCommand& row : TagCommandTable()) {
    SCOPED_TRACE(std::string(row.item));
    EXPECT_TRUE(items.insert(row.item).second) << "bound twice";
    Pos inserted = 0;
    if (row.copyLength) {
      EXPECT_EQ(*row.copyLength, static_cast<Pos>(row.snippet.size()));
      EXPECT_EQ(row.snippet.find("\r\n"), std::string_view::npos);
      inserted = *row.copyLength;
    } else {
      for (const std::string& line : SnippetLines(row)) inserted += static_cast<Pos>(line.size()) + 2;
    }
    if (row.caretOffset) {
      EXPECT_GE(*row.caretOffset, 0);
      EXPECT_LE(*row.caretOffset, inserted);
    }
  }
}

TEST(SnippetLines, SplitsAtEachCrLf) {
  const TagCommand one{"x", "<p>", 3, std::nullopt};
  const TagCommand three{"y", "a\r\n\r\nb", kWholeLines, std::nullopt};
  EXPECT_EQ(SnippetLines(one), std::vector<std::string>{"<p>"});
  EXPECT_EQ(SnippetLines(three), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace tw
