// CharacterIndex: character offsets and byte positions convert both ways as
// a screen reader counts characters, and stay right through any edits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/CharacterIndex.h"

namespace tw {
namespace {

// The count from scratch: the offset at each byte position (-1 inside a
// character) and, per offset, where its character starts.
struct Reference {
  std::vector<Pos> offsetAt;
  std::vector<Pos> positionOf;
};

Reference Count(const std::string& s, TextEncoding e) {
  Reference r;
  r.offsetAt.assign(s.size() + 1, -1);
  const bool bom = e == TextEncoding::Utf8 && s.rfind("\xEF\xBB\xBF", 0) == 0;
  std::size_t i = bom ? 3 : 0;
  Pos units = 0;
  while (i < s.size()) {
    r.offsetAt[i] = units;
    std::size_t len = 1;
    Pos add = 1;
    const auto c = static_cast<unsigned char>(s[i]);
    if (s.compare(i, 2, "\r\n") == 0) {
      len = 2;
    } else if (e == TextEncoding::Utf8 && c >= 0xC0) {
      len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      add = c >= 0xF0 ? 2 : 1;
    }
    for (Pos k = 0; k < add; ++k) r.positionOf.push_back(static_cast<Pos>(i));
    units += add;
    i += len;
  }
  r.offsetAt[s.size()] = units;
  r.positionOf.push_back(static_cast<Pos>(s.size()));
  return r;
}

void ExpectAgrees(const CharacterIndex& index, const GapText& text, const std::string& s, TextEncoding e) {
  const Reference r = Count(s, e);
  ASSERT_EQ(index.Count(text), static_cast<Pos>(r.positionOf.size()) - 1);
  for (std::size_t p = 0; p < r.offsetAt.size(); ++p)
    if (r.offsetAt[p] >= 0) {
      ASSERT_EQ(index.OffsetOf(text, static_cast<Pos>(p)), r.offsetAt[p]) << "byte " << p;
    }
  for (std::size_t o = 0; o < r.positionOf.size(); ++o)
    ASSERT_EQ(index.PositionOf(text, static_cast<Pos>(o)), r.positionOf[o]) << "offset " << o;
}

TEST(CharacterIndexTest, countsUtf16UnitsWithCrLfAsOneBreak) {
  struct Case {
    const char* text;
    TextEncoding encoding;
    std::vector<std::pair<Pos, Pos>> byteToOffset;
  } cases[] = {
      {"a\xF0\x9F\x98\x80" "b", TextEncoding::Utf8, {{0, 0}, {1, 1}, {5, 3}, {6, 4}}},
      {"ab\r\ncd", TextEncoding::Windows1252, {{2, 2}, {3, 2}, {4, 3}, {6, 5}}},
      {"\xEF\xBB\xBF" "x", TextEncoding::Utf8, {{0, 0}, {3, 0}, {4, 1}}},
      {"\xEF\xBB\xBF" "x", TextEncoding::Windows1252, {{0, 0}, {3, 3}, {4, 4}}},
      {"caf\xC3\xA9\r\n", TextEncoding::Utf8, {{3, 3}, {5, 4}, {7, 5}}},
  };
  for (const Case& c : cases) {
    const GapText text(c.text);
    CharacterIndex index;
    index.Assign(text, c.encoding);
    for (auto [byte, offset] : c.byteToOffset) EXPECT_EQ(index.OffsetOf(text, byte), offset) << c.text << " " << byte;
    ExpectAgrees(index, text, c.text, c.encoding);
  }
  // Offset 2 is between the emoji's halves: its character starts at byte 1.
  const GapText emoji("a\xF0\x9F\x98\x80" "b");
  CharacterIndex index;
  index.Assign(emoji, TextEncoding::Utf8);
  EXPECT_EQ(index.PositionOf(emoji, 2), 1);
  EXPECT_EQ(index.PositionOf(emoji, 3), 5);
}

// A text counted whole while its gap parts a CR LF or a character: the
// count reads across the gap as across any other byte.
TEST(CharacterIndexTest, countsAcrossTheGapOfAnEditedText) {
  std::string longText;
  for (int i = 0; i < 300; ++i) longText += i % 7 == 0 ? "\r\n" : i % 5 == 0 ? "\xF0\x9F\x98\x80" : "ab\xC3\xA9";
  struct Case {
    std::string text;
    Pos gapAt;  // the gap follows this byte
  } cases[] = {
      {"ab\r\ncd", 3},
      {"a\xF0\x9F\x98\x80" "b", 2},
      {"a\xF0\x9F\x98\x80" "b", 4},
      {"\r\n\r\n", 1},
      {longText, 601},
      {longText, static_cast<Pos>(longText.size()) - 1},
  };
  for (const Case& c : cases) {
    for (const TextEncoding e : {TextEncoding::Windows1252, TextEncoding::Utf8}) {
      GapText text(c.text);
      // Putting a byte back over itself leaves the gap right after it.
      text.Replace(c.gapAt - 1, 1, c.text.substr(static_cast<std::size_t>(c.gapAt - 1), 1));
      CharacterIndex index;
      index.Assign(text, e);
      ExpectAgrees(index, text, c.text, e);
    }
  }
}

// Edits of every size anywhere, breaks made and parted, against a count
// from scratch: pieces long enough to lay and drop marks. A second index
// follows the same edits with no question until the last, so its marks are
// first laid over an edited text whose gap stands anywhere.
TEST(CharacterIndexTest, staysRightThroughRandomEdits) {
  const char* const pieces[] = {"a", "\r", "\n", "\r\n", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "<p>"};
  for (const TextEncoding e : {TextEncoding::Windows1252, TextEncoding::Utf8}) {
    std::mt19937 rng(e == TextEncoding::Utf8 ? 7 : 11);
    std::string s;
    GapText text;
    CharacterIndex index, firstAskedLast;
    index.Assign(text, e);
    firstAskedLast.Assign(text, e);
    auto piece = [&](std::size_t n) {
      std::string out;
      while (out.size() < n) out += pieces[rng() % std::size(pieces)];
      return out;
    };
    for (int step = 0; step < 400; ++step) {
      // Whole characters only, as the buffer edits a UTF-8 text.
      auto charStart = [&](std::size_t p) {
        while (p > 0 && p < s.size() && static_cast<unsigned char>(s[p]) >= 0x80 &&
               static_cast<unsigned char>(s[p]) < 0xC0 && e == TextEncoding::Utf8)
          --p;
        return p;
      };
      const std::size_t at = charStart(s.empty() ? 0 : rng() % (s.size() + 1));
      std::size_t end = charStart(std::min(s.size(), at + (rng() % 4 == 0 ? rng() % 3000 : rng() % 4)));
      if (end < at) end = at;
      const std::string removed = s.substr(at, end - at);
      const std::string inserted = piece(rng() % 3 == 0 ? rng() % 2500 : rng() % 3);
      s.replace(at, end - at, inserted);
      text.Replace(static_cast<Pos>(at), static_cast<Pos>(removed.size()), inserted);
      index.Update(text, static_cast<Pos>(at), removed, static_cast<Pos>(inserted.size()));
      firstAskedLast.Update(text, static_cast<Pos>(at), removed, static_cast<Pos>(inserted.size()));
      ASSERT_EQ(firstAskedLast.Count(text), index.Count(text)) << "step " << step;
      if (step % 10 == 0 || s.size() < 64) ExpectAgrees(index, text, s, e);
      if (HasFatalFailure()) return;
    }
    ExpectAgrees(index, text, s, e);
    ExpectAgrees(firstAskedLast, text, s, e);
  }
}

}  // namespace
}  // namespace tw
