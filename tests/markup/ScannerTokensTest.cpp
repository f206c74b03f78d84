// The scanner's token kinds, byte by byte, for pages as browsers read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/HtmlTokenizer.h"
#include "markup/MarkupScanner.h"

namespace tw {
namespace {

// One letter per kind, so a case reads as the text above its kinds.
char Letter(TokenKind k) {
  switch (k) {
    case TokenKind::Text: return '.';
    case TokenKind::Space: return '_';
    case TokenKind::CharRef: return '&';
    case TokenKind::TagDelimiter: return '<';
    case TokenKind::TagName: return 'n';
    case TokenKind::AttrName: return 'a';
    case TokenKind::AttrEquals: return '=';
    case TokenKind::AttrValue: return 'v';
    case TokenKind::Comment: return 'c';
    case TokenKind::Doctype: return 'd';
    case TokenKind::Declaration: return '!';
    case TokenKind::Instruction: return '?';
    case TokenKind::CssSelector: return 'S';
    case TokenKind::CssProperty: return 'P';
    case TokenKind::CssValue: return 'V';
    case TokenKind::CssString: return 'Q';
    case TokenKind::CssComment: return 'C';
    case TokenKind::CssAtRule: return '@';
    case TokenKind::CssPunctuation: return ';';
    case TokenKind::JsKeyword: return 'k';
    case TokenKind::JsIdentifier: return 'i';
    case TokenKind::JsString: return 's';
    case TokenKind::JsTemplate: return 't';
    case TokenKind::JsNumber: return '0';
    case TokenKind::JsComment: return '/';
    case TokenKind::JsRegex: return 'r';
    case TokenKind::JsPunctuation: return 'p';
  }
  // No expected string holds '#', so a kind the switch does not list turns up as a mismatch rather
  // than passing as one of the letters.
  return '#';
}

// The kinds of every byte of `text`, scanned line by line as the editor does.
std::string KindsOf(const std::string& text) {
  // A blank is no kind's letter (Space is '_'), so a byte that no token covers stays visible in
  // the result.
  std::string kinds(text.size(), ' ');
  // One tokenizer serves the whole text, since a comment, script or quoted value left open on one
  // line decides how the next is read.
  HtmlTokenizer tokenizer;
  std::size_t from = 0;
  while (from < text.size()) {
    // The line feed belongs to the line it ends, and a last line without one runs to the end of
    // the text. "a\nb" is scanned as the bytes 0-2, then 2-3.
    std::size_t lf = text.find('\n', from);
    const std::size_t to = lf == std::string::npos ? text.size() : lf + 1;
    std::vector<Token> tokens;
    // The second argument is the line's offset in the page. Token positions come back as page
    // offsets, which is why they index `kinds` directly below.
    tokenizer.Scan(std::string_view(text).substr(from, to - from), static_cast<Pos>(from), &tokens, nullptr);
    Pos expected = static_cast<Pos>(from);
    for (const Token& t : tokens) {
      // Tokens must tile the line: the first starts at the line's offset and each later one where
      // its predecessor ended.
      EXPECT_EQ(t.from, expected) << "tokens leave a hole or overlap in: " << text;
      for (Pos p = t.from; p < t.to; ++p) kinds[static_cast<std::size_t>(p)] = Letter(t.kind);
      expected = t.to;
    }
    // The last token must also reach past the line feed, so line breaks need a kind too.
    EXPECT_EQ(expected, static_cast<Pos>(to)) << "tokens stop short in: " << text;
    from = to;
  }
  return kinds;
}

// Both strings have the same length, one letter per byte. Token borders inside a run of one kind
// do not show: "</b>" reads "<<n<", whether '<' and '/' come as one token or two.
struct KindsCase {
  const char* text;
  const char* kinds;
};

class ScannerKinds : public ::testing::TestWithParam<KindsCase> {};

TEST_P(ScannerKinds, everyByteHasTheKindABrowserGivesIt) {
  EXPECT_EQ(KindsOf(GetParam().text), GetParam().kinds) << GetParam().text;
}

// Blanks are '_' inside a tag but '.' in text. A '<' with no letter after it, as in "1 < 2 <3", is
// text, and so is the unfinished reference "&nope". In a title, "<b>" is text while "&lt;" still
// counts as a reference.
INSTANTIATE_TEST_SUITE_P(
    Html, ScannerKinds,
    ::testing::Values(
        KindsCase{"a<b>x</b>", ".<n<.<<n<"},
        KindsCase{"<big>x</big>", "<nnn<.<<nnn<"},
        KindsCase{"<TD width=auto>", "<nn_aaaaa=vvvv<"},
        KindsCase{"<a href=\"x>y\">z", "<n_aaaa=vvvvv<."},
        KindsCase{"<a title='it\"s'>", "<n_aaaaa=vvvvvv<"},
        KindsCase{"<br/><hr />", "<nn<<<nn_<<"},
        KindsCase{"a &amp; &#123; &#x1F; &nope b", "..&&&&&.&&&&&&.&&&&&&........"},
        KindsCase{"<!-- <b> -->x", "cccccccccccc."},
        KindsCase{"<!-- open <b>", "ccccccccccccc"},
        KindsCase{"<!---->x<!-->y", "ccccccc.ccccc."},
        KindsCase{"<!DOCTYPE html><?xml v?>", "ddddddddddddddd?????????"},
        KindsCase{"<![CDATA[x]]></ x>", "!!!!!!!!!!!!!!!!!!"},
        KindsCase{"1 < 2 <3", "........"},
        KindsCase{"<title>a<b>&lt;</title>", "<nnnnn<....&&&&<<nnnnn<"},
        KindsCase{"<textarea></TEXTAREA >", "<nnnnnnnn<<<nnnnnnnn_<"},
        KindsCase{"<p\nclass=x>", "<n_aaaaa=v<"}));

// "</script>" ends the script even inside a string, so the quote after it is page text, whereas
// "</scriptx>" does not: its '<' is an operator and the slash starts a regex. A slash after '=' or
// `return` opens a regex; after an identifier it divides. The '}' of "${...}" leads back into the
// outer template. In onclick the quotes stay 'v' and the code between them gets script kinds.
INSTANTIATE_TEST_SUITE_P(
    Script, ScannerKinds,
    ::testing::Values(
        KindsCase{"<script>if (x > y) a</script>", "<nnnnnn<kk_pi_p_ip_i<<nnnnnn<"},
        KindsCase{"<script>s = \"</script>\";", "<nnnnnn<i_p_s<<nnnnnn<.."},
        KindsCase{"<SCRIPT>x</Script >", "<nnnnnn<i<<nnnnnn_<"},
        KindsCase{"<script>a = /<b>/g; c = d / 2</script>", "<nnnnnn<i_p_rrrrrrp_i_p_i_p_0<<nnnnnn<"},
        KindsCase{"<script>return /x/.test(y)</script>", "<nnnnnn<kkkkkk_rrrpiiiipip<<nnnnnn<"},
        KindsCase{"<script>`a${b + `c`}d` 0x1F 1e-5</script>", "<nnnnnn<ttppi_p_tttptt_0000_0000<<nnnnnn<"},
        KindsCase{"<script>// </b>\n/* x */ 'y'</script>", "<nnnnnn<///////_///////_sss<<nnnnnn<"},
        KindsCase{"<script>x = </scriptx> y</script>", "<nnnnnn<i_p_prrrrrrrrrrr<<nnnnnn<"},
        KindsCase{"<b onclick=\"if (a) go('x')\">", "<n_aaaaaaa=vkk_pip_iipssspv<"}));

// A ':' belongs to the selector outside braces and parts property from value inside them. The
// block of @media holds selectors again, and a '}' in a comment closes nothing. A style attribute
// starts directly with a property, as no brace comes before it.
INSTANTIATE_TEST_SUITE_P(
    Style, ScannerKinds,
    ::testing::Values(
        KindsCase{"<style>a:hover { color: red; }</style>", "<nnnnn<SSSSSSS_;_PPPPP;_VVV;_;<<nnnnn<"},
        KindsCase{"<style>@media screen { p { x: \"y\" } }</style>",
                  "<nnnnn<@@@@@@_@@@@@@_;_S_;_P;_QQQ_;_;<<nnnnn<"},
        KindsCase{"<style>/* } */ b{}</style>", "<nnnnn<CCCCCCC_S;;<<nnnnn<"},
        KindsCase{"<p style=\"font: 'Arial'\">", "<n_aaaaa=vPPPP;_QQQQQQQv<"}));

TEST(ScannerStates, aStateCarriesCommentsScriptsAndValuesOverLines) {
  const std::string text =
      "<!-- one\n"
      "two --><script>`a\n"
      "b` /* c\n"
      "d */</script><p title=\"x\n"
      "y\">";
  // The expected kinds are split as the lines are. Each line feed takes the kind of what it
  // interrupts: comment, template, script comment, attribute value.
  EXPECT_EQ(KindsOf(text),
            "ccccccccc"
            "ccccccc<nnnnnn<ttt"
            "tt_/////"
            "////<<nnnnnn<<n_aaaaa=vvv"
            "vv<");
  // Entry i is the state in which line i starts, so states[1] shows what the first line left open.
  const std::vector<ScanState> states = MarkupScanner::FreshStates(text);
  // Five lines give five states. This has to be an ASSERT, because the checks below index up to 4.
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(states[1].html, HtmlMode::Comment);
  EXPECT_EQ(states[2].html, HtmlMode::RawText);
  EXPECT_EQ(states[2].sub, SubMode::Template);
  EXPECT_EQ(states[3].sub, SubMode::BlockComment);
  EXPECT_EQ(states[4].html, HtmlMode::AttrValueDouble);
}

}  // namespace
}  // namespace tw
