// The tag pairs from the kept points must answer what a walk of the whole
// page answers, whatever the edits, and the kept points must hold what a
// fresh walk finds there.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "markup/TagIndex.h"
#include "markup/TagPairs.h"

namespace tw {
namespace {

// Broken pieces join with their neighbours: "</", "d", "iv" and ">" in a row make an end tag. An
// opened comment, quote or script changes the meaning of all that follows until it is closed. CR
// LF is listed twice so that it is drawn twice as often.
const std::vector<std::string> kPieces = {
    "<div>", "</div>", "<b>", "</b>", "<big>", "</big>", "<p>", "</p>", "<li>", "<ul>", "</ul>", "<table>",
    "<tr>", "<td>", "</table>", "<br>", "<x-a>", "</x-a>", "<!--", "-->", "\"", "'", "\r\n", "\r\n", "\n",
    "text ", "<script>", "</script>", "<div class=\"", ">", "<DIV", "</", "<", "d", "iv", "=", " "};

// `count` is in pieces, not bytes, and 0 gives an empty string. The generator is passed by
// reference, so successive calls continue one sequence that the seed fixes.
std::string RandomPieces(std::mt19937& rng, int count) {
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  std::string s;
  for (int i = 0; i < count; ++i) s += kPieces[pick(rng)];
  return s;
}

// Needs a <= b; equal values stand for a caret. The ASSERT guards the dereferences below, but it
// leaves only this helper, so the caller has to look for failures itself.
void ExpectSameAnswers(TagIndex& index, std::string_view text, Pos a, Pos b, const std::string& where) {
  const auto kept = index.MatchingTag(a);
  const auto fresh = MatchingTag(text, a);
  ASSERT_EQ(kept.has_value(), fresh.has_value()) << where << " matching at " << a;
  if (kept) {
    EXPECT_EQ(kept->here, fresh->here) << where;
    EXPECT_EQ(kept->partner, fresh->partner) << where << " matching at " << a;
  }
  EXPECT_EQ(index.ElementAround(a, b), ElementAround(text, a, b)) << where << " around " << a << "-" << b;
  EXPECT_EQ(index.CloseTagAt(a), CloseTagAt(text, a)) << where << " close at " << a;
}

class TagIndexEdits : public ::testing::TestWithParam<std::tuple<unsigned, Pos>> {};

TEST_P(TagIndexEdits, answersAndKeptPointsEqualAFreshWalkAfterEveryEdit) {
  const auto [seed, spacing] = GetParam();
  std::mt19937 rng(seed);
  EditBuffer buffer(RandomPieces(rng, 1000));
  // The index gets the buffer once and the test reports no edit to it, so it must notice changes
  // by way of the buffer.
  TagIndex index(buffer, spacing);
  for (int step = 0; step < 1500; ++step) {
    const Pos length = buffer.TextLength();
    std::uniform_int_distribution<Pos> at(0, length);
    Pos a = at(rng), b = at(rng);
    if (a > b) std::swap(a, b);
    // Two random offsets lie a third of the page apart on average, so uncapped replacements would
    // soon eat the page. With a = 100 and b = 900, b becomes 112.
    if (b - a > 12) b = a + 12;
    buffer.SetSelection(a, b);
    // Of ten draws, one undoes, one deletes backward and eight replace the selection. Draw 9
    // inserts up to 30 pieces, the others up to 3; none at all is a plain deletion.
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind == 0) buffer.UndoLast();
    else if (kind == 1) buffer.DeleteBackward();
    else buffer.ReplaceSelection(RandomPieces(rng, std::uniform_int_distribution<int>(0, kind == 9 ? 30 : 3)(rng)));
    const std::string text(buffer.Text());
    const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
    // Questions now and then only, so edits pile up between them, as typing does.
    if (step % 3 == 0) {
      std::uniform_int_distribution<Pos> pos(0, buffer.TextLength());
      Pos x = pos(rng), y = pos(rng);
      if (x > y) std::swap(x, y);
      ExpectSameAnswers(index, text, x, std::uniform_int_distribution<int>(0, 1)(rng) ? x : y, where);
    }
    // KeptPoints must catch up with edits by itself: at step 50 the last question was at step 48,
    // so two edits are pending. Step 1499 is added to check the final page.
    if (step % 50 == 0 || step == 1499) {
      for (const auto& [point, opens] : index.KeptPoints()) {
        // A point is the page start or the byte after a line feed. Testing for 0 first keeps the
        // index from becoming -1.
        ASSERT_TRUE(point == 0 || text[static_cast<std::size_t>(point - 1)] == '\n') << where << " point " << point;
        ASSERT_EQ(opens, TagIndex::OpenAt(text, point)) << where << " point " << point;
      }
    }
    // An ASSERT in the helper does not end this test, so stop here, at the first step that
    // differs, before later edits bury it.
    if (HasFailure()) return;
  }
}

// Four seeds by three spacings make 12 runs of 1500 edits.
INSTANTIATE_TEST_SUITE_P(Seeds, TagIndexEdits,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u, 77u), ::testing::Values(Pos{1}, Pos{40}, Pos{300})));

TEST(TagIndexEdits, anEditedNameIsWalkedAgainWhereverItsElementIsOpen) {
  // The first edit turns x-a into x-b, so the end tag no longer fits and the element stays open at
  // the later points. The second does the reverse. The third overwrites the '>' and gives the name
  // x-ab.
  struct Case {
    const char* page;
    Pos at;
    const char* bytes;  // replace the byte at `at`
  } cases[] = {
      {"<x-a>\r\n\r\n</x-a>\r\n\r\n<i>\r\n", 3, "b"},
      {"<x-b>\r\n\r\n</x-a>\r\n\r\n<i>\r\n", 3, "a"},
      {"<x-a>\r\n\r\n</x-a>\r\n\r\n<i>\r\n", 4, "b"},  // the name grows at its end
  };
  for (const Case& c : cases) {
    EditBuffer buffer(c.page);
    // The points are asked for once before the edit, so that there are kept answers which the edit
    // can make stale.
    TagIndex index(buffer, 1);
    (void)index.KeptPoints();
    buffer.SetSelection(c.at, c.at + 1);
    buffer.ReplaceSelection(c.bytes);
    const std::string text(buffer.Text());
    for (const auto& [point, opens] : index.KeptPoints())
      EXPECT_EQ(opens, TagIndex::OpenAt(text, point)) << text << " at " << point;
    EXPECT_EQ(index.MatchingTag(2).has_value(), MatchingTag(text, 2).has_value()) << text;
  }
}

// The edits leave the open elements after them unchanged: one types in text, the other inserts a
// balanced pair. So each should cost one stretch at most, although the partner of <html> is at the
// far end of the page.
TEST(TagIndexEdits, typingInTextWalksOnlyTheStretchItIsIn) {
  std::string page = "<html>\r\n";
  for (int i = 0; i < 2000; ++i) page += "<div><b>x</b></div>\r\n";
  page += "</html>\r\n";
  EditBuffer buffer(page);
  TagIndex index(buffer, 200);
  ASSERT_TRUE(index.MatchingTag(2));
  // Taken after the first question, so the walk of the whole page is not counted.
  const std::size_t before = index.StretchesWalked();
  // Each row starts with "<div><b>", 8 bytes, so this caret is just before the x. Offset 5 in the
  // second edit falls between the two start tags.
  buffer.SetCaret(buffer.LineOffset(1000).value() + 8);
  buffer.TypeText("y");
  buffer.SetCaret(buffer.LineOffset(10).value() + 5);
  buffer.TypeText("<i></i>");
  ASSERT_TRUE(index.MatchingTag(2));
  EXPECT_LE(index.StretchesWalked() - before, 2u);
}

// A page of the editor's biggest size, nested as a real page is, with the
// partner of the first tag at the very end.
std::string BigPage() {
  std::string page = "<html><body>\r\n<style>p { color: red; }</style>\r\n";
  // Each block closes all it opens, so only html and body stay open between blocks. The "<b>" in
  // the script string and the "<div>" in the comment must not count as tags.
  const std::string block =
      "<div class=\"row\"><table><tr><td width=auto>cell <b>bold</b> &amp; <a href=\"x.htm\">link</a>"
      "<td>two<br></table><p>para<p>graph <img src=\"a.gif\">\r\n"
      "<script>if (x > y) { s = '<b>'; }</script><!-- a comment <div> -->\r\n</div>\r\n";
  while (page.size() + block.size() < 16u * 1024 * 1024 - 32) page += block;
  // The loop stops 32 bytes short of 16 MiB. These 14 bytes and the 9 that the cost test types
  // still fit.
  page += "</body></html>";
  return page;
}

double Milliseconds(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

TEST(TagIndexCost, aBigPagesOuterPairAndElementAreFoundQuicklyAfterTyping) {
  EditBuffer buffer(BigPage());
  TagIndex index(buffer);
  ASSERT_TRUE(index.MatchingTag(2));  // the first question walks the page once
  buffer.SetCaret(buffer.TextLength() / 2);
  buffer.TypeText("x");
  // These 8 bytes at the start shift the whole page: offset 2, inside the name html, becomes 10,
  // and offset 20 is just behind "<body>".
  buffer.SetCaret(0);
  buffer.TypeText("<!-- -->");
  std::optional<TagMatch> match;
  const double matching = Milliseconds([&] { match = index.MatchingTag(10); });
  ASSERT_TRUE(match);
  // "html>" is the last 5 bytes, so the end tag's name starts there.
  EXPECT_EQ(match->partner.nameFrom, buffer.TextLength() - 5);
  std::optional<std::pair<Pos, Pos>> around;
  const double element = Milliseconds([&] { around = index.ElementAround(20, 20); });
  ASSERT_TRUE(around);
  EXPECT_EQ(around->second, buffer.TextLength() - 7);  // the body
  std::printf("after typing, 16 MiB: matching tag %.2f ms, element %.2f ms\n", matching, element);
  // Loose for sanitizer and debug builds; bench/ holds the 20 ms of a release build.
  EXPECT_LT(matching, 500);
  EXPECT_LT(element, 500);
}

}  // namespace
}  // namespace tw
