// GapText and LineStarts keep their contents behind a gap that moves with
// the edits; every read must still give what a plain string or vector
// edited the same way gives, wherever the gap stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "editor/Encoding.h"
#include "editor/GapText.h"
#include "editor/LineStarts.h"

namespace tw {
namespace {

// Signed like the positions it is compared with, which avoids mixed signed and unsigned
// arithmetic.
Pos Size(const std::string& s) { return static_cast<Pos>(s.size()); }

// Bytes that make CR LF pairs, tabs and UTF-8 sequences, whole and broken.
std::string RandomBytes(std::mt19937& random, int length) {
  static const std::vector<std::string> pieces = {"a", "b", " ", "\t", "\r", "\n", "\r\n", "\xC3\xA9",
                                                  "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\x97", "\xE6"};
  // Only whole pieces are appended, so the result can exceed length by up to three bytes. Pieces
  // also combine: a "\r" followed by a "\n" forms a pair.
  std::string out;
  while (Size(out) < length) out += pieces[random() % pieces.size()];
  return out;
}

// Makes each random edit on both a plain string and the GapText, then compares every kind of read
// at random positions. The seeds are fixed, so a failing step can be replayed.
TEST(GapText, ReadsAsAStringEditedTheSameWay) {
  for (unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    std::string plain = RandomBytes(random, 300);
    GapText text(plain);
    // Gives 0 to upTo, both included. The + 1 also keeps the modulus from being zero when the text
    // is empty.
    auto any = [&](Pos upTo) { return static_cast<Pos>(random() % static_cast<unsigned>(upTo + 1)); };
    for (int step = 0; step < 3000; ++step) {
      const Pos at = any(Size(plain));
      // Limited to what follows the position: usually at most 2 bytes, on every seventh step up to
      // 40.
      const Pos removed = std::min(Size(plain) - at, step % 7 == 0 ? any(40) : any(2));
      // Now and then an insertion larger than any gap left, and a text
      // taken from the text itself.
      std::string typed = step % 97 == 0 ? RandomBytes(random, 9000) : RandomBytes(random, static_cast<int>(any(3)));
      // Inserts five bytes instead of typed; the computation of edited below relies on that
      // number.
      if (step % 13 == 0) {
        plain.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), plain.substr(0, 5));
        text.Replace(at, removed, text.Window(0, 5));
      } else {
        plain.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), typed);
        text.Replace(at, removed, typed);
      }
      // Checked first because the reads below take their ranges from the plain string.
      ASSERT_EQ(text.Size(), Size(plain)) << "seed " << seed << " step " << step;
      const Pos n = Size(plain);
      // p may equal n and q may equal p, so empty ranges and the text end are covered as well.
      const Pos p = any(n), q = std::min(n, p + any(60));
      const std::string_view sv(plain);
      ASSERT_EQ(text.Copy(p, q), plain.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(q - p)));
      if (p < n) {
        ASSERT_EQ(text[p], plain[static_cast<std::size_t>(p)]);
      }
      ASSERT_EQ(text.CrLfAt(p), sv.substr(static_cast<std::size_t>(p)).starts_with("\r\n"));
      // Cutting the view at q but searching from p keeps the found index a position in the whole
      // text.
      const auto lf = sv.substr(0, static_cast<std::size_t>(q)).find('\n', static_cast<std::size_t>(p));
      ASSERT_EQ(text.Find('\n', p, q), lf == std::string_view::npos ? -1 : static_cast<Pos>(lf));
      const auto crlf = sv.substr(0, static_cast<std::size_t>(q)).find("\r\n", static_cast<std::size_t>(p));
      // The pair must end by q: in "ab\r\n" a search from 0 to 3 sees only the CR and gives -1.
      ASSERT_EQ(text.FindCrLf(p, q), crlf == std::string_view::npos ? -1 : static_cast<Pos>(crlf));
      for (TextEncoding e : {TextEncoding::Windows1252, TextEncoding::Utf8}) {
        // The free functions on the contiguous string serve as the reference, also inside broken
        // sequences.
        ASSERT_EQ(text.NextCharStart(p, e), NextCharStart(sv, p, e)) << "byte " << p;
        ASSERT_EQ(text.PrevCharStart(p, e), PrevCharStart(sv, p, e)) << "byte " << p;
        ASSERT_EQ(text.CharStartAtOrBefore(p, e), CharStartAtOrBefore(sv, p, e)) << "byte " << p;
      }
      const DecodedChar d = text.DecodeUtf8At(p), expected = DecodeUtf8Char(sv, p);
      ASSERT_EQ(d.codePoint, expected.codePoint);
      ASSERT_EQ(d.length, expected.length);
      // A window across the gap (which stands where the edit ended) moves
      // it; the text must read the same afterwards.
      const Pos edited = at + static_cast<Pos>(step % 13 == 0 ? 5 : typed.size());
      const Pos w0 = std::max<Pos>(edited - 3, 0), w1 = std::min(n, edited + 2);
      ASSERT_EQ(text.Window(w0, w1), sv.substr(static_cast<std::size_t>(w0), static_cast<std::size_t>(w1 - w0)));
      ASSERT_EQ(text.Window(p, q), sv.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(q - p)));
      if (step % 101 == 0) {
        ASSERT_EQ(text.View(), sv);
      }
    }
    EXPECT_EQ(text.View(), plain);
  }
}

TEST(LineStarts, ReadsAsAVectorSplicedTheSameWay) {
  std::mt19937 random(5);
  std::vector<Pos> plain{0};
  // Starts with 1000 entries: 0, 7, 14 and so on up to 6993.
  for (Pos p = 7; p < 7000; p += 7) plain.push_back(p);
  LineStarts starts;
  starts.Assign(plain);
  for (int step = 0; step < 4000; ++step) {
    const auto n = static_cast<std::ptrdiff_t>(plain.size());
    // Never 0, so the first line start stays in place; a value of n means appending at the end.
    const auto first = 1 + static_cast<std::ptrdiff_t>(random() % static_cast<unsigned>(n));
    const auto last = std::min(n, first + static_cast<std::ptrdiff_t>(random() % (step % 11 == 0 ? 200 : 3)));
    const Pos low = plain[static_cast<std::size_t>(first - 1)];
    Pos delta = static_cast<Pos>(random() % 9) - 3;
    // Example: with low at 14 and the next kept start at 15, a delta of -3 is raised to 14 + 1 -
    // 15 = 0.
    if (last < n) delta = std::max(delta, low + 1 - plain[static_cast<std::size_t>(last)]);  // stays ascending
    // New starts between the one before and the shifted one after.
    std::vector<Pos> fresh;
    const Pos high = last < n ? plain[static_cast<std::size_t>(last)] + delta : low + 50;
    for (Pos p = low + 1; p < high && fresh.size() < (step % 17 == 0 ? 300u : 3u); p += 1 + random() % 3)
      fresh.push_back(p);
    // Must come before the erase and insert, because last is an index into the old vector and the
    // fresh starts are already final.
    for (auto i = static_cast<std::size_t>(last); i < plain.size(); ++i) plain[i] += delta;
    plain.erase(plain.begin() + first, plain.begin() + last);
    plain.insert(plain.begin() + first, fresh.begin(), fresh.end());
    starts.Splice(first, last, fresh, delta);
    ASSERT_EQ(starts.Size(), static_cast<std::ptrdiff_t>(plain.size())) << "step " << step;
    // Reaches up to 9 past the last start, so searches that run off the end are tried too.
    const Pos probe = static_cast<Pos>(random() % static_cast<unsigned>(plain.back() + 10));
    ASSERT_EQ(starts.UpperBound(probe), std::upper_bound(plain.begin(), plain.end(), probe) - plain.begin());
    ASSERT_EQ(starts.LowerBound(probe), std::lower_bound(plain.begin(), plain.end(), probe) - plain.begin());
    ASSERT_EQ(starts.Contains(probe), std::binary_search(plain.begin(), plain.end(), probe));
    if (step % 50 == 0) {
      ASSERT_EQ(starts.Values(), plain) << "step " << step;
    }
  }
  EXPECT_EQ(starts.Values(), plain);
}

}  // namespace
}  // namespace tw
