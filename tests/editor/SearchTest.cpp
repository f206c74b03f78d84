// Search: the matcher over Windows-1252 and UTF-8 bytes, Replace and Replace All.
#include <gtest/gtest.h>

#include <ostream>

#include "editor/Search.h"

namespace tw {

// Checks the search functions through tables of literal texts and expected byte ranges: FindMatch
// for one step in either direction, IsMatch for a given range, and ReplaceAll for a whole text
// under a size limit. The functions hold no position between calls, so stepping from match to
// match means passing the last result back in as the selection. Ranges are half-open and count
// bytes, also in UTF-8. This printer stands in the namespace of TextRange, outside the unnamed
// one, so that GoogleTest finds it by argument-dependent lookup and a failure shows the range as
// "[4, 7)".
void PrintTo(const TextRange& range, std::ostream* out) { *out << "[" << range.start << ", " << range.end << ")"; }

namespace {

// Names for the bare bools, so that a table row can be read. They all share one type, so the
// compiler accepts them in the wrong order: kWrap in the place of the case flag would silently
// mean kMatchCase.
constexpr bool kMatchCase = true, kAnyCase = false;
constexpr bool kWrap = true, kNoWrap = false;
constexpr bool kBackwards = true, kForwards = false;
constexpr TextEncoding k1252 = TextEncoding::Windows1252;
constexpr TextEncoding kUtf8 = TextEncoding::Utf8;
// The expected value of a search that finds nothing; an empty optional equals only another empty
// one, never a range.
const std::optional<TextRange> kNone;

TEST(Search, FindMatchTable) {
  // Rows are filled by position, so the order of these fields must stay in step with every row
  // below.
  struct Case {
    const char* name;
    std::string text;
    // An empty needle, or one that holds a line break, finds nothing even where the same bytes
    // stand in the text: "b\r\nc" is not found in "ab\r\ncd".
    std::string needle;
    // Equal ends mean a bare caret. A forward search starts at the end of the range, so {0, 3} in
    // "abc ABC abc" leads to {4, 7}; a backward one takes only matches that end at or before its
    // start, so {8, 11} leads to {4, 7} as well. Ends past the text are clamped to it.
    TextRange selection;
    // After wrapping, the selection itself is the last choice: in "aaa" with {0, 2} selected, "aa"
    // gives the overlapping {1, 3}, while in "xabcx" the lone match {1, 4} is found again.
    bool matchCase, wrap, backwards;
    // Decides what counts as a character, and so where a match may begin and end. The bytes C3 A9
    // are two characters in Windows-1252, where A9 alone matches at {1, 2}, but one in UTF-8,
    // where C3 alone matches nothing.
    TextEncoding encoding;
    // Its length can differ from the needle's, because letters that fold together may take
    // different numbers of bytes: the one-byte "K" finds the three-byte kelvin sign at {1, 4}.
    std::optional<TextRange> expected;
  } cases[] = {
      // Case.
      {"case off finds the first", "abc ABC abc", "ABC", {0, 0}, kAnyCase, kWrap, kForwards, k1252, TextRange{0, 3}},
      {"case on skips other cases", "abc ABC abc", "ABC", {0, 0}, kMatchCase, kWrap, kForwards, k1252, TextRange{4, 7}},
      {"case on, no such case", "abc abc", "ABC", {0, 0}, kMatchCase, kWrap, kForwards, k1252, kNone},
      {"digits and signs are no letters", "a1b", "A1B", {0, 0}, kAnyCase, kNoWrap, kForwards, k1252, TextRange{0, 3}},
      // Windows-1252 accented letters fold, the multiplication and division signs do not.
      {"accented capitals", "\xC9t\xC9 \xC0 \xDE", "\xE9t\xE9", {0, 0}, kAnyCase, kNoWrap, kForwards, k1252,
       TextRange{0, 3}},
      {"thorn", "x\xDE", "\xFE", {0, 0}, kAnyCase, kNoWrap, kForwards, k1252, TextRange{1, 2}},
      {"times is not divide", "\xD7", "\xF7", {0, 0}, kAnyCase, kNoWrap, kForwards, k1252, kNone},
      {"S caron, OE, Z caron, Y diaeresis", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", {0, 0}, kAnyCase, kNoWrap,
       kForwards, k1252, TextRange{0, 4}},
      {"accents matter with case on", "\xC9", "\xE9", {0, 0}, kMatchCase, kNoWrap, kForwards, k1252, kNone},
      {"sharp s has no capital byte", "SS", "\xDF", {0, 0}, kAnyCase, kNoWrap, kForwards, k1252, kNone},
      // UTF-8: characters, never part of one.
      {"UTF-8 accented capitals", "x \xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", {0, 0}, kAnyCase, kNoWrap, kForwards,
       kUtf8, TextRange{2, 7}},
      {"UTF-8 Latin Extended-A and Cyrillic", "\xC5\x81\xD0\x96", "\xC5\x82\xD0\xB6", {0, 0}, kAnyCase, kNoWrap,
       kForwards, kUtf8, TextRange{0, 4}},
      {"UTF-8 kelvin sign folds to k", "o\xE2\x84\xAA", "K", {0, 0}, kAnyCase, kNoWrap, kForwards, kUtf8,
       TextRange{1, 4}},
      {"UTF-8 needle inside a sequence, case on", "\xE2\x82\xAC", "\x82\xAC", {0, 0}, kMatchCase, kWrap, kForwards,
       kUtf8, kNone},
      {"UTF-8 needle inside a sequence, case off", "\xE2\x82\xAC", "\x82\xAC", {0, 0}, kAnyCase, kWrap, kForwards,
       kUtf8, kNone},
      {"UTF-8 needle ending inside a sequence", "\xC3\xA9", "\xC3", {0, 0}, kMatchCase, kWrap, kForwards, kUtf8,
       kNone},
      {"the same bytes match in Windows-1252", "\xC3\xA9", "\xA9", {0, 0}, kMatchCase, kWrap, kForwards, k1252,
       TextRange{1, 2}},
      {"UTF-8 lone byte is a character", "\xE2\x82x", "\x82x", {0, 0}, kAnyCase, kNoWrap, kForwards, kUtf8,
       TextRange{1, 3}},
      {"UTF-8 backwards over multibyte text", "\xC3\xA9 \xC3\xA9 x", "\xC3\x89", {6, 6}, kAnyCase, kNoWrap,
       kBackwards, kUtf8, TextRange{3, 5}},
      // Stepping, wrap round and backwards.
      {"forward starts at the selection's end", "abc ABC abc", "abc", {0, 3}, kAnyCase, kWrap, kForwards, k1252,
       TextRange{4, 7}},
      {"forward starts at the caret", "abc abc", "abc", {1, 1}, kAnyCase, kNoWrap, kForwards, k1252,
       TextRange{4, 7}},
      {"wrap round to the top", "abc ABC abc", "abc", {8, 11}, kAnyCase, kWrap, kForwards, k1252, TextRange{0, 3}},
      {"no wrap, nothing below", "abc ABC abc", "abc", {8, 11}, kAnyCase, kNoWrap, kForwards, k1252, kNone},
      {"the only match is the selection again", "xabcx", "abc", {1, 4}, kAnyCase, kWrap, kForwards, k1252,
       TextRange{1, 4}},
      {"wrap prefers an overlapping match", "aaa", "aa", {0, 2}, kAnyCase, kWrap, kForwards, k1252,
       TextRange{1, 3}},
      {"backwards ends at or before the selection", "abc ABC abc", "abc", {8, 11}, kAnyCase, kNoWrap, kBackwards,
       k1252, TextRange{4, 7}},
      {"backwards from the caret", "abc ABC abc", "abc", {7, 7}, kAnyCase, kNoWrap, kBackwards, k1252,
       TextRange{4, 7}},
      {"backwards wraps to the bottom", "abc ABC abc", "abc", {0, 3}, kAnyCase, kWrap, kBackwards, k1252,
       TextRange{8, 11}},
      {"backwards wrap with the caret inside the only match", "xaay", "aa", {2, 2}, kAnyCase, kWrap, kBackwards,
       k1252, TextRange{1, 3}},
      {"backwards over overlapping matches leaves the selection", "aaa", "aa", {1, 3}, kAnyCase, kWrap,
       kBackwards, k1252, TextRange{0, 2}},
      {"backwards without wrap stops", "abc ABC abc", "abc", {0, 3}, kAnyCase, kNoWrap, kBackwards, k1252, kNone},
      {"backwards, a match across the caret is not before it", "abcabc", "BC", {5, 5}, kAnyCase, kNoWrap,
       kBackwards, kUtf8, TextRange{1, 3}},
      {"backwards case on", "ABC abc ABC", "abc", {11, 11}, kMatchCase, kNoWrap, kBackwards, k1252,
       TextRange{4, 7}},
      // The ends of the text.
      {"a match at the very end", "xyzabc", "ABC", {0, 0}, kAnyCase, kNoWrap, kForwards, k1252, TextRange{3, 6}},
      {"a match at the very end, backwards", "xyzabc", "abc", {6, 6}, kAnyCase, kNoWrap, kBackwards, k1252,
       TextRange{3, 6}},
      {"a UTF-8 match at the very end", "x\xC3\x89", "\xC3\xA9", {0, 0}, kAnyCase, kNoWrap, kForwards, kUtf8,
       TextRange{1, 3}},
      {"caret at the end, wrap", "abc", "abc", {3, 3}, kMatchCase, kWrap, kForwards, k1252, TextRange{0, 3}},
      {"a selection past the text is clamped", "abc", "abc", {9, 99}, kAnyCase, kWrap, kBackwards, k1252,
       TextRange{0, 3}},
      // One line only.
      {"empty needle", "abc", "", {0, 0}, kAnyCase, kWrap, kForwards, k1252, kNone},
      {"needle with CR LF", "ab\r\ncd", "b\r\nc", {0, 0}, kMatchCase, kWrap, kForwards, k1252, kNone},
      {"needle with CR LF, case off", "ab\r\ncd", "B\r\nC", {0, 0}, kAnyCase, kWrap, kForwards, kUtf8, kNone},
      {"needle with LF", "a\nb", "a\n", {0, 0}, kAnyCase, kWrap, kBackwards, k1252, kNone},
      {"a line break alone", "a\r\nb", "\r\n", {0, 0}, kMatchCase, kWrap, kForwards, k1252, kNone},
      {"text either side of a break", "ab\r\ncd", "bc", {0, 0}, kAnyCase, kWrap, kForwards, k1252, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The inner braces group the case flag with the encoding, so the encoding comes before wrap
    // and backwards here, unlike in the rows.
    const SearchOptions options{{c.matchCase, c.encoding}, c.wrap, c.backwards};
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
    EXPECT_EQ(FindMatch(c.text, c.needle, c.selection, options), c.expected);
  }
}

TEST(Search, FindNextStepsThroughEveryMatchAndWraps) {
  const std::string text = "abc ABC abc";
  const SearchOptions options{{kAnyCase, k1252}, kWrap, kForwards};
  TextRange selection{0, 0};
  std::vector<Pos> starts;
  // There are three matches and four presses, so the last press has to wrap round to the top.
  for (int press = 0; press < 4; ++press) {
    const auto found = FindMatch(text, "abc", selection, options);
    // Must stop the test here, since found is dereferenced just below.
    ASSERT_TRUE(found);
    starts.push_back(found->start);
    // The match becomes the selection, as it would in an editor, and the next search starts at its
    // end: from 3 to the match at 4, from 7 to the one at 8, and from 11 round to 0.
    selection = *found;
  }
  EXPECT_EQ(starts, (std::vector<Pos>{0, 4, 8, 0}));
}

TEST(Search, IsMatchFollowsTheCaseAndCharacterRules) {
  const MatchRules anyCase{kAnyCase, k1252}, exact{kMatchCase, k1252};
  EXPECT_TRUE(IsMatch("abc ABC", "abc", {4, 7}, anyCase));
  EXPECT_FALSE(IsMatch("abc ABC", "abc", {4, 7}, exact));
  EXPECT_FALSE(IsMatch("abc ABC", "abc", {4, 6}, anyCase));  // a part of a match is none
  // The empty range is as long as the empty needle and still is no match, in line with FindMatch.
  EXPECT_FALSE(IsMatch("abc", "", {0, 0}, anyCase));
  // The byte is equal, but the range would cut a two-byte character in half.
  EXPECT_FALSE(IsMatch("\xC3\xA9", "\xC3", {0, 1}, {kMatchCase, kUtf8}));
  // A range of three bytes matches a needle of one, so comparing the two lengths first would be
  // wrong for UTF-8 with case off.
  EXPECT_TRUE(IsMatch("\xE2\x84\xAA", "k", {0, 3}, {kAnyCase, kUtf8}));
}

TEST(Search, ReplaceAllTable) {
  struct Case {
    const char* name;
    std::string text, needle, replacement;
    MatchRules rules;
    // Limits the bytes of the finished text, not of the input: ten bytes shrunk to five fit a
    // capacity of 5.
    Pos capacity;
    // Empty when the result would not fit, since no partly replaced text is handed back.
    std::string expected;
    // Matches are counted in the original text, left to right and without overlaps: "aaa" holds
    // "aa" once and "aa" holds "a" twice, even when each replacement contains the needle. A
    // refused replacement still reports its count.
    Pos count;
    // The limit itself is allowed: four "a" turned into "bb" make 8 bytes, which fit in 8 and are
    // refused at 7.
    bool fits;
  } cases[] = {
      {"case off", "abc ABC abc", "abc", "x", {kAnyCase, k1252}, 100, "x x x", 3, true},
      {"case on", "abc ABC abc", "abc", "x", {kMatchCase, k1252}, 100, "x ABC x", 2, true},
      {"nothing found", "abc", "z", "x", {kAnyCase, k1252}, 100, "abc", 0, true},
      {"empty needle", "abc", "", "x", {kAnyCase, k1252}, 100, "abc", 0, true},
      {"left to right, no overlaps", "aaa", "aa", "b", {kAnyCase, k1252}, 100, "ba", 1, true},
      {"the replacement is not searched again", "aa", "a", "aa", {kAnyCase, k1252}, 100, "aaaa", 2, true},
      {"UTF-8 characters of other lengths", "\xE2\x84\xAA" "k K \xC3\xA9", "k", "-", {kAnyCase, kUtf8}, 100,
       "-- - \xC3\xA9", 3, true},
      {"UTF-8 never inside a sequence", "\xE2\x82\xAC \x82", "\x82", "-", {kMatchCase, kUtf8}, 100,
       "\xE2\x82\xAC -", 1, true},
      {"exactly the capacity", "aaaa", "a", "bb", {kAnyCase, k1252}, 8, "bbbbbbbb", 4, true},
      {"past the capacity is refused whole", "aaaa", "a", "bb", {kAnyCase, k1252}, 7, "", 4, false},
      {"a shrinking text fits", "aaaaaaaaaa", "aa", "a", {kAnyCase, k1252}, 5, "aaaaa", 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Text, count and fits are all compared, because an empty text alone would not tell a refusal
    // from a result that is really empty.
    const ReplaceAllResult result = ReplaceAll(c.text, c.needle, c.replacement, c.rules, c.capacity);
    EXPECT_EQ(result.text, c.expected);
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(result.fits, c.fits);
  }
}

}  // namespace
}  // namespace tw
