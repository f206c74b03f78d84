// The scanner kept edit by edit must hold what a fresh scan of the same
// text holds, whatever the edits, and an edit must rescan only what it can
// have changed.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "markup/HtmlTokenizer.h"
#include "markup/MarkupScanner.h"

namespace tw {
namespace {

// Pieces that switch the scanner's modes on and off, and plain bytes.
const std::vector<std::string> kPieces = {
    "<", ">", "</", "<!--", "-->", "<script>", "</script>", "<style>", "</style>", "<title>",
    "</TITLE>", "\"", "'", "`", "${", "}", "{", "/*", "*/", "//", "/", "=", " ", "\r\n", "\r\n", "\n",
    "<p class=", "onclick=\"", "style='", "&amp;", "a", "x > y", "return /re/g", "<!DOCTYPE", "\\",
    "<?", "@media", ":", ";"};
const std::vector<std::string> kUtf8Pieces = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
const std::vector<std::string> kCp1252Pieces = {"\xE9", "\x80", "\xFF"};

std::string RandomPiece(std::mt19937& rng, TextEncoding encoding) {
  const auto& extra = encoding == TextEncoding::Utf8 ? kUtf8Pieces : kCp1252Pieces;
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() + extra.size() - 1);
  const std::size_t i = pick(rng);
  return i < kPieces.size() ? kPieces[i] : extra[i - kPieces.size()];
}

// Every line's state, asked of the scanner (which scans what it has not yet).
std::vector<ScanState> KeptStates(MarkupScanner& scanner) {
  std::vector<ScanState> states;
  for (HardLine line = 0; line < scanner.LineCount(); ++line) states.push_back(scanner.StateAt(line));
  return states;
}

class IncrementalScan : public ::testing::TestWithParam<std::tuple<unsigned, TextEncoding, HardLine>> {};

TEST_P(IncrementalScan, keptStatesEqualAFreshScanAfterEveryEdit) {
  const auto [seed, encoding, rescanLines] = GetParam();
  std::mt19937 rng(seed);
  EditBuffer buffer;
  std::string start;
  for (int i = 0; i < 1000; ++i) start += RandomPiece(rng, encoding);
  ASSERT_TRUE(buffer.AssignText(start, encoding));
  MarkupScanner scanner(buffer, rescanLines);
  for (int step = 0; step < 3000; ++step) {
    const Pos length = buffer.TextLength();
    std::uniform_int_distribution<Pos> at(0, length);
    Pos a = at(rng), b = at(rng);
    if (a > b) std::swap(a, b);
    if (b - a > 40) b = a + 40;
    buffer.SetSelection(a, b);
    std::string piece;
    const int parts = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < parts; ++i) piece += RandomPiece(rng, encoding);
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind == 0) buffer.UndoLast();
    else if (kind == 1) buffer.DeleteBackward();
    else buffer.ReplaceSelection(piece);
    // Now and then read only part of the text, as painting one screen does,
    // so edits also land past the lines scanned so far.
    if (step % 5 == 0) {
      const std::vector<ScanState> fresh = MarkupScanner::FreshStates(buffer.Text());
      ASSERT_EQ(KeptStates(scanner), fresh) << "seed " << seed << " step " << step;
    } else if (step % 5 == 1) {
      const HardLine line = std::uniform_int_distribution<HardLine>(0, scanner.LineCount() - 1)(rng);
      const std::vector<ScanState> fresh = MarkupScanner::FreshStates(buffer.Text());
      ASSERT_EQ(scanner.StateAt(line), fresh[static_cast<std::size_t>(line)]) << "seed " << seed << " step " << step;
    }
  }
  EXPECT_EQ(KeptStates(scanner), MarkupScanner::FreshStates(buffer.Text()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, IncrementalScan,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u, 20240u),
                                            ::testing::Values(TextEncoding::Windows1252, TextEncoding::Utf8),
                                            ::testing::Values(HardLine{0}, HardLine{3}, MarkupScanner::kEditRescanLines)));

// Every mark the scanner holds as proven must be a point of a fresh scan,
// in the state the fresh scan has there.
::testing::AssertionResult MarksAreFreshPoints(const MarkupScanner& scanner, std::string_view text) {
  std::map<Pos, ScanState> fresh;
  for (const MarkupScanner::Mark& p : MarkupScanner::FreshPoints(text)) fresh.emplace(p.pos, p.state);
  for (const MarkupScanner::Mark& m : scanner.ProvenMarks()) {
    const auto it = fresh.find(m.pos);
    if (it == fresh.end()) return ::testing::AssertionFailure() << "a mark at " << m.pos << " where no token ends";
    if (!(it->second == m.state)) return ::testing::AssertionFailure() << "the mark at " << m.pos << " holds another state";
  }
  return ::testing::AssertionSuccess();
}

// The token kind of each byte of [from, to); Space-less gaps show as Text
// so that a hole is caught by the kinds differing anyway.
std::vector<int> KindsOf(const std::vector<Token>& tokens, Pos from, Pos to) {
  std::vector<int> kinds(static_cast<std::size_t>(to - from), -1);
  for (const Token& t : tokens)
    for (Pos p = std::max(t.from, from); p < std::min(t.to, to); ++p)
      kinds[static_cast<std::size_t>(p - from)] = static_cast<int>(t.kind);
  return kinds;
}

class LongLineScan : public ::testing::TestWithParam<std::tuple<unsigned, TextEncoding, Pos>> {};

// Pages of a few long lines, with states kept every few bytes inside them:
// after every edit the kept states and the tokens of any range read from
// them are those of a fresh scan.
TEST_P(LongLineScan, marksInsideLongLinesEqualAFreshScanAfterEveryEdit) {
  const auto [seed, encoding, markEvery] = GetParam();
  std::mt19937 rng(seed);
  auto piece = [&] {
    std::string p = RandomPiece(rng, encoding);
    return p.find('\n') == std::string::npos || rng() % 8 == 0 ? p : std::string("a");
  };
  EditBuffer buffer;
  std::string start;
  for (int i = 0; i < 1500; ++i) start += piece();
  ASSERT_TRUE(buffer.AssignText(start, encoding));
  MarkupScanner scanner(buffer, 2, markEvery);
  std::size_t marksSeen = 0;
  for (int step = 0; step < 1500; ++step) {
    const Pos length = buffer.TextLength();
    std::uniform_int_distribution<Pos> at(0, length);
    Pos a = at(rng), b = at(rng);
    if (a > b) std::swap(a, b);
    if (b - a > 40) b = a + 40;
    buffer.SetSelection(a, b);
    std::string text;
    const int parts = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < parts; ++i) text += piece();
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind == 0) buffer.UndoLast();
    else if (kind == 1) buffer.DeleteBackward();
    else buffer.ReplaceSelection(text);
    const std::string_view now = buffer.Text();
    if (step % 3 == 0) {
      ASSERT_EQ(KeptStates(scanner), MarkupScanner::FreshStates(now)) << "seed " << seed << " step " << step;
    } else {
      // One screen's worth somewhere, as painting asks for it.
      const Pos from = std::uniform_int_distribution<Pos>(0, buffer.TextLength())(rng);
      const Pos to = std::min(buffer.TextLength(), from + 200);
      std::vector<Token> kept;
      scanner.Tokens(from, to, kept);
      std::vector<Token> fresh;
      HtmlTokenizer whole;
      whole.Scan(now, 0, &fresh, nullptr);
      ASSERT_EQ(KindsOf(kept, from, to), KindsOf(fresh, from, to)) << "seed " << seed << " step " << step;
    }
    ASSERT_TRUE(MarksAreFreshPoints(scanner, now)) << "seed " << seed << " step " << step;
    marksSeen += scanner.ProvenMarks().size();
  }
  EXPECT_GT(marksSeen, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongLineScan,
                         ::testing::Combine(::testing::Values(5u, 6u, 77u, 1234u),
                                            ::testing::Values(TextEncoding::Windows1252, TextEncoding::Utf8),
                                            ::testing::Values(Pos{16}, Pos{200})));

TEST(IncrementalScanCost, typingInALongLineRescansOnlyNearTheKey) {
  std::string page;
  while (page.size() < 200000) page += "<p class=\"x\">text <b>bold</b></p><script>if (a > b) f(`t${x}`);</script>";
  EditBuffer buffer(page);
  MarkupScanner scanner(buffer);
  std::vector<Token> tokens;
  scanner.Tokens(buffer.TextLength() - 100, buffer.TextLength(), tokens);
  const std::size_t marks = scanner.ProvenMarks().size();
  ASSERT_GT(marks, 50u);
  buffer.SetCaret(static_cast<Pos>(page.find("text", 100000)) + 2);
  buffer.TypeText("\"");  // in the page's words: the state after it is the same
  tokens.clear();
  scanner.Tokens(buffer.TextLength() - 100, buffer.TextLength(), tokens);
  // The marks past the key were met again and stay, so the end of the page
  // is read from the last of them, not from the key.
  EXPECT_GE(scanner.ProvenMarks().size(), marks - 3);
  ASSERT_FALSE(tokens.empty());
  EXPECT_GT(tokens.front().from, buffer.TextLength() - 100 - 2 * MarkupScanner::kMarkEvery);
}

std::string ManyLines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

TEST(IncrementalScanCost, typingInALineRescansThatLineOnly) {
  EditBuffer buffer(ManyLines(10000, "<p class=\"x\">text</p>\r\n"));
  MarkupScanner scanner(buffer);
  scanner.StateAt(scanner.LineCount() - 1);
  buffer.SetCaret(buffer.LineOffset(5000).value() + 3);
  buffer.TypeText("b");
  // The state after the typed line is what it was: every later line stays known.
  EXPECT_EQ(scanner.ScannedLines(), scanner.LineCount());
}

TEST(IncrementalScanCost, openingACommentAtTheTopScansOnlyABoundedPartAtOnce) {
  EditBuffer buffer(ManyLines(100000, "<b>x</b>\r\n"));
  MarkupScanner scanner(buffer);
  scanner.StateAt(scanner.LineCount() - 1);
  buffer.SetCaret(0);
  buffer.TypeText("<!--");
  EXPECT_LE(scanner.ScannedLines(), MarkupScanner::kEditRescanLines + 2);
  // The rest follows when asked for, and is right.
  EXPECT_EQ(scanner.StateAt(scanner.LineCount() - 1).html, HtmlMode::Comment);
  buffer.SetCaret(0);
  buffer.DeleteForward();
  EXPECT_EQ(scanner.StateAt(scanner.LineCount() - 1).html, HtmlMode::Data);
}

TEST(IncrementalScanTokens, tokensOfARangeAreThoseOfItsLines) {
  EditBuffer buffer("<b>\r\n<!-- x\r\ny --><i>\r\n");
  MarkupScanner scanner(buffer);
  std::vector<Token> tokens;
  scanner.Tokens(buffer.LineOffset(2).value(), buffer.TextLength(), tokens);
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.front(), (Token{13, 18, TokenKind::Comment}));  // "y -->" and nothing before
  EXPECT_EQ(tokens[1], (Token{18, 19, TokenKind::TagDelimiter}));
}

}  // namespace
}  // namespace tw
