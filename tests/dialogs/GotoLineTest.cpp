// Go to Line: which texts are line numbers, and where each number puts the caret.
#include <gtest/gtest.h>

#include "dialogs/GotoLine.h"

namespace tw {
namespace {

TEST(GotoLine, onlyAPositiveWholeNumberIsALineNumber) {
  const struct {
    const char* text;
    std::optional<LineNo> number;
  } cases[] = {
      {"1", 1},          {"40", 40},       {" 7 ", 7},       {"007", 7},
      {"0", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt}, {"-3", std::nullopt},
      {"+3", std::nullopt}, {"3.5", std::nullopt}, {"1e3", std::nullopt}, {"twelve", std::nullopt},
      {"4 2", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseLineNumber(QString::fromLatin1(c.text)), c.number);
  }
  // Too big for any page, but a number: the last line.
  EXPECT_TRUE(ParseLineNumber(QStringLiteral("99999999999999999999999999")));
}

TEST(GotoLine, aNumberGoesToItsLinesStartAndPastTheEndToTheLastLine) {
  EditBuffer buffer;
  ASSERT_TRUE(buffer.AssignText("one\r\ntwo\r\nthree"));
  EXPECT_EQ(StartOfNumberedLine(buffer, 1), 0);
  EXPECT_EQ(StartOfNumberedLine(buffer, 2), 5);
  EXPECT_EQ(StartOfNumberedLine(buffer, 3), 10);
  EXPECT_EQ(StartOfNumberedLine(buffer, 4), 10);
  EXPECT_EQ(StartOfNumberedLine(buffer, 1000000), 10);
  ASSERT_TRUE(buffer.AssignText("\xEF\xBB\xBF" "one\r\n", TextEncoding::Utf8));
  EXPECT_EQ(StartOfNumberedLine(buffer, 1), 3) << "after the byte-order mark";
  EXPECT_EQ(StartOfNumberedLine(buffer, 9), 8) << "the empty line after the last break";
}

}  // namespace
}  // namespace tw
