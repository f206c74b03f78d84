// The tag pairs as browsers build elements: matching tag, element around a
// selection, the end tag that closes the open element.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "markup/TagPairs.h"

namespace tw {
namespace {

// A page with its caret written as '|': the text, and where the caret is.
struct Marked {
  std::string text;
  Pos caret = -1;
};
Marked Unmark(std::string page, char mark = '|') {
  const auto at = page.find(mark);
  if (at == std::string::npos) return {page, -1};
  page.erase(at, 1);
  return {page, static_cast<Pos>(at)};
}

struct MatchCase {
  const char* page;     // caret as '|'
  const char* partner;  // the same page with the caret where it goes, or "" for none
};

class MatchingTagCases : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchingTagCases, caretGoesToTheSamePlaceInThePartnersName) {
  const Marked page = Unmark(GetParam().page);
  const std::optional<TagMatch> match = MatchingTag(page.text, page.caret);
  if (std::string(GetParam().partner).empty()) {
    EXPECT_FALSE(match) << GetParam().page;
    return;
  }
  ASSERT_TRUE(match) << GetParam().page;
  EXPECT_EQ(CaretInPartner(*match, page.caret), Unmark(GetParam().partner).caret) << GetParam().page;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, MatchingTagCases,
    ::testing::Values(
        MatchCase{"<d|iv><b>x</b></div>", "<div><b>x</b></d|iv>"},
        MatchCase{"<div><b>x</b></d|iv>", "<d|iv><b>x</b></div>"},
        MatchCase{"<|div></div>", "<div></|div>"},
        MatchCase{"<div|></div>", "<div></div|>"},
        MatchCase{"<b|><big>x</big></b>", "<b><big>x</big></b|>"},
        MatchCase{"<b><big|>x</big></b>", "<b><big>x</big|></b>"},
        MatchCase{"<TABLE|><tr><td>x</table>", "<TABLE><tr><td>x</table|>"},
        MatchCase{"<div><div|>a</div></div>", "<div><div>a</div|></div>"},
        MatchCase{"<p|>one<p>two</p>", ""},                  // closed by the next <p>
        MatchCase{"<p>one<p|>two</p>", "<p>one<p>two</p|>"},
        MatchCase{"<ul><li|>a<li>b</ul>", ""},
        MatchCase{"<ul|><li>a<li>b</ul>", "<ul><li>a<li>b</ul|>"},
        MatchCase{"<br|></br>", ""},                         // void: no end tag
        MatchCase{"<img| src=x>", ""},
        MatchCase{"</sp|an>", ""},                           // stray end tag
        MatchCase{"<div><!-- </div> --></d|iv>", "<d|iv><!-- </div> --></div>"},
        MatchCase{"<script>if (x > y) '</b>'</scr|ipt>", "<scr|ipt>if (x > y) '</b>'</script>"},
        MatchCase{"<a title=\"</a>\">x</|a>", "<|a title=\"</a>\">x</a>"},
        MatchCase{"<section><div|>a</section></div>", ""},   // closed by </section>
        MatchCase{"<tr><td|>a</td>", ""},                    // a cell outside a table is dropped
        MatchCase{"<table><tr><td|>a<td>b</table>", ""},
        MatchCase{"<div>te|xt</div>", ""}));

struct AroundCase {
  const char* page;      // the selection written as [ ] (or the caret as |)
  const char* expected;  // the element selected, as [ ], or "" for none
};

std::pair<Pos, Pos> Selection(std::string page) {
  if (page.find('|') != std::string::npos) {
    const Marked m = Unmark(page);
    return {m.caret, m.caret};
  }
  const auto from = page.find('[');
  page.erase(from, 1);
  const auto to = page.find(']');
  return {static_cast<Pos>(from), static_cast<Pos>(to)};
}
std::string Text(std::string page) {
  std::erase(page, '|');
  std::erase(page, '[');
  std::erase(page, ']');
  return page;
}

class ElementAroundCases : public ::testing::TestWithParam<AroundCase> {};

TEST_P(ElementAroundCases, selectsTheInnermostElementThatHoldsMore) {
  const auto [from, to] = Selection(GetParam().page);
  const auto around = ElementAround(Text(GetParam().page), from, to);
  if (std::string(GetParam().expected).empty()) {
    EXPECT_FALSE(around) << GetParam().page;
    return;
  }
  ASSERT_TRUE(around) << GetParam().page;
  EXPECT_EQ(*around, Selection(GetParam().expected)) << GetParam().page;
}

INSTANTIATE_TEST_SUITE_P(
    Elements, ElementAroundCases,
    ::testing::Values(
        AroundCase{"<div><b>|x</b></div>", "<div>[<b>x</b>]</div>"},
        AroundCase{"<div>[<b>x</b>]</div>", "[<div><b>x</b></div>]"},
        AroundCase{"[<div><b>x</b></div>]", ""},
        AroundCase{"<div><b>x</b>|</div>", "[<div><b>x</b></div>]"},
        AroundCase{"<div><b>x</|b></div>", "<div>[<b>x</b>]</div>"},
        AroundCase{"<div><b c=|d>x</b></div>", "<div>[<b c=d>x</b>]</div>"},
        AroundCase{"<ul><li>a|<li>b</ul>", "[<ul><li>a<li>b</ul>]"},  // the li has no end tag
        AroundCase{"<p>a<br>|b</p>", "[<p>a<br>b</p>]"},
        AroundCase{"<div>[a</div><div>b]</div>", ""},
        AroundCase{"te|xt", ""}));

struct CloseCase {
  const char* page;     // caret as '|'
  const char* closing;  // the end tag, or "" for none
};

class CloseTagCases : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseTagCases, closesTheInnermostOpenElementOnce) {
  const Marked page = Unmark(GetParam().page);
  const std::optional<std::string> tag = CloseTagAt(page.text, page.caret);
  EXPECT_EQ(tag.value_or(""), GetParam().closing) << GetParam().page;
}

INSTANTIATE_TEST_SUITE_P(
    Closing, CloseTagCases,
    ::testing::Values(
        CloseCase{"<TABLE><TR><TD>a|", "</TD>"},
        CloseCase{"<TABLE><TR><TD>a</TD>|", "</TR>"},
        CloseCase{"<TABLE><TR><TD>a</TD></TR>|", "</TABLE>"},
        CloseCase{"<TABLE><TR><TD>a</TD></TR></TABLE>|", ""},
        CloseCase{"<p>one<br>|", "</p>"},
        CloseCase{"<p>one<img src=x>|", "</p>"},
        CloseCase{"<Div>x|", "</Div>"},
        CloseCase{"<div>x|</div>", ""},                       // closed already
        CloseCase{"<div><span>x|</span>", ""},                // the innermost is closed further on
        CloseCase{"<ul><li>a|<li>b</ul>", "</li>"},
        CloseCase{"<p>a<div>b|", "</div>"},                   // the <div> closed the p
        CloseCase{"<script>if (x > y) {|", "</script>"},
        CloseCase{"<script>if (x > y) {|</script>", ""},
        CloseCase{"<!-- <b> -->x|", ""},
        CloseCase{"<b title=\"<i>\">x|", "</b>"},
        CloseCase{"<div cl|ass=x>", ""},                      // inside a tag
        CloseCase{"<br>|", ""},
        CloseCase{"plain|", ""}));

// A page of the editor's biggest size, nested to a depth a real page has,
// with the partner of the first tag at the very end.
std::string BigPage() {
  std::string page = "<html><body>\r\n<style>p { color: red; }</style>\r\n";
  const std::string block =
      "<div class=\"row\"><table><tr><td width=auto>cell <b>bold</b> &amp; <a href=\"x.htm\">link</a>"
      "<td>two<br></table><p>para<p>graph <img src=\"a.gif\">\r\n"
      "<script>if (x > y) { s = '<b>'; }</script><!-- a comment <div> -->\r\n</div>\r\n";
  while (page.size() + block.size() < 16u * 1024 * 1024 - 32) page += block;
  page += "</body></html>";
  return page;
}

TEST(TagPairsCost, aBigPagesOuterPairIsFoundWithinAFrame) {
  const std::string page = BigPage();
  const auto start = std::chrono::steady_clock::now();
  const std::optional<TagMatch> match = MatchingTag(page, 2);
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(match);
  EXPECT_EQ(match->partner.nameFrom, static_cast<Pos>(page.size() - 5));
  RecordProperty("milliseconds", std::to_string(ms));
  std::printf("matching tag across %zu bytes: %.1f ms\n", page.size(), ms);
  // Generous here, as a sanitizer or debug build runs slower; bench/ keeps the 20 ms.
  EXPECT_LT(ms, 2000);
}

}  // namespace
}  // namespace tw
