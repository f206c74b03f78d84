// Template texts split into the lines their memos hold.
#include <gtest/gtest.h>

#include "snippets/TemplateLines.h"

namespace tw {
namespace {

TEST(TemplateLines, SplitAtEveryBreakAndKeepEmptyLines) {
  struct Case {
    std::string file;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"one\n", {"one"}},
      {"one", {"one"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"</script>\n\n\n", {"</script>", "", ""}},
      {"\n", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(TemplateLines(c.file), c.lines) << c.file;
}

}  // namespace
}  // namespace tw
