// LineXTable: the x it gives for any byte of a long line, after any run of
// edits, is what a walk from the line's start gives.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "editor/LineXTable.h"

namespace tw {
namespace {

WrapMetrics Metrics() {
  WrapMetrics m;
  for (int c = 0; c < 256; ++c) m.advance[static_cast<std::size_t>(c)] = 5 + (c % 7) * 0.25;  // fractions of a pixel
  m.tabStop = 37;
  return m;
}

double WalkedX(const GapText& text, Pos start, Pos p, const WrapMetrics& m) {
  double x = 0;
  for (Pos i = start; i < p; ++i) x += AdvanceAt(m, text.At(i), x);
  return x;
}

// A line between two others, as in a page squeezed onto one line.
struct Page {
  GapText text;  // edited as the editor edits its text, gap and all
  Pos start = 0;
  Pos end = 0;  // the long line's end, its break excluded
};

Page MakePage(std::size_t length, bool tabs) {
  Page page;
  std::string text = "<html>\r\n";
  page.start = static_cast<Pos>(text.size());
  for (std::size_t i = 0; i < length; ++i) text += tabs && i % 97 == 13 ? '\t' : static_cast<char>('a' + i % 26);
  page.end = static_cast<Pos>(text.size());
  text += "\r\n</html>";
  page.text.Assign(text);
  return page;
}

TEST(LineXTable, AgreesWithAWalkFromTheLineStartAfterEveryEdit) {
  const WrapMetrics m = Metrics();
  for (bool tabs : {false, true}) {
    Page page = MakePage(20000, tabs);
    LineXTable table;
    std::mt19937 random(tabs ? 7 : 3);
    for (int step = 0; step < 300; ++step) {
      // Mostly typing and deleting near one place, now and then a jump or
      // a wide deletion, sometimes a tab typed.
      const Pos length = page.end - page.start;
      const Pos at = page.start + (step % 50 == 0 ? static_cast<Pos>(random() % static_cast<unsigned>(length))
                                                  : std::min<Pos>(length, 3000 + step * 3));
      const Pos removed = std::min<Pos>(page.end - at, step % 17 == 0 ? 700 : step % 3 == 0 ? 1 : 0);
      const std::string typed = step % 11 == 0 ? "\t" : step % 3 == 0 ? "" : "xy";
      page.text.Replace(at, removed, typed);
      page.end += static_cast<Pos>(typed.size()) - removed;
      table.Edited(page.text, at, removed, static_cast<Pos>(typed.size()), m);
      for (Pos p : {page.start, at, at + static_cast<Pos>(typed.size()), page.end, (page.start + page.end) / 2})
        ASSERT_EQ(table.XAt(page.text, page.start, page.end, p, m), WalkedX(page.text, page.start, p, m))
            << "step " << step << " byte " << p << (tabs ? " with tabs" : "");
      const double left = WalkedX(page.text, page.start, page.end, m) * (step % 5) / 5;
      const auto [from, x] = table.MarkAtOrBefore(page.text, page.start, page.end, left, m);
      ASSERT_EQ(x, WalkedX(page.text, page.start, from, m));
      ASSERT_TRUE(x < left || from == page.start);
    }
  }
}

// A key typed and taken back again and again at one place leaves the table
// as it found it, so it never grows with the keys.
TEST(LineXTable, TypingAndTakingBackKeepsItsSize) {
  const WrapMetrics m = Metrics();
  Page page = MakePage(60000, false);
  LineXTable table;
  const double width = table.XAt(page.text, page.start, page.end, page.end, m);
  for (Pos at : {page.start, page.start + 30000, page.end}) {
    for (int i = 0; i < 1000; ++i) {
      page.text.Replace(at, 0, "x");
      table.Edited(page.text, at, 0, 1, m);
      EXPECT_EQ(table.XAt(page.text, page.start, page.end + 1, at + 1, m), WalkedX(page.text, page.start, at + 1, m));
      page.text.Replace(at, 1, "");
      table.Edited(page.text, at, 1, 0, m);
    }
    EXPECT_EQ(table.XAt(page.text, page.start, page.end, page.end, m), width);
    EXPECT_LE(table.MarkCount(), static_cast<std::size_t>(60000 / LineXTable::kStep + 3));
  }
}

// A line break typed into the line, or a change of line, starts afresh.
TEST(LineXTable, ALineBreakOrAnotherLineStartsAfresh) {
  const WrapMetrics m = Metrics();
  Page page = MakePage(5000, false);
  LineXTable table;
  EXPECT_EQ(table.XAt(page.text, page.start, page.end, page.end, m), WalkedX(page.text, page.start, page.end, m));
  const Pos at = page.start + 1000;
  page.text.Replace(at, 0, "\r\n");
  table.Edited(page.text, at, 0, 2, m);
  // The line now ends at the new break; its tail is a line of its own.
  EXPECT_EQ(table.XAt(page.text, page.start, at, at, m), WalkedX(page.text, page.start, at, m));
  EXPECT_EQ(table.XAt(page.text, at + 2, page.end + 2, page.end + 2, m), WalkedX(page.text, at + 2, page.end + 2, m));
}

}  // namespace
}  // namespace tw
