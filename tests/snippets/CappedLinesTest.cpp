// Lines collected up to a byte limit, each counted with its CR LF.
#include <gtest/gtest.h>

#include "snippets/CappedLines.h"

namespace tw {
namespace {

TEST(CappedLines, AcceptsLinesUpToTheLimitExactlyAndKeepsTheOneThatPassesIt) {
  struct Case {
    const char* what;
    Pos limit;
    std::vector<std::string> lines;
    std::vector<bool> accepted;  // what each Add answers
  } cases[] = {
      {"two lines fill the limit to the byte", 10, {"abc", "def"}, {true, true}},
      {"one byte over refuses the line that passes", 9, {"abc", "def"}, {true, false}},
      {"an empty line counts its line break", 2, {"", ""}, {true, false}},
      {"a first line past the limit", 4, {"abcde"}, {false}},
      {"no limit to speak of", 0, {""}, {false}},
  };
  for (const auto& c : cases) {
    CappedLines lines(c.limit);
    std::vector<bool> answers;
    for (const auto& l : c.lines) answers.push_back(lines.Add(l));
    EXPECT_EQ(answers, c.accepted) << c.what;
    EXPECT_EQ(lines.Take(), c.lines) << c.what;  // the passing line is kept too
  }
}

}  // namespace
}  // namespace tw
