// ByteScan: the word-at-a-time scans answer as a byte-at-a-time reading
// does, wherever the bytes fall in a word and however the text ends.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/ByteScan.h"

namespace tw {
namespace {

TEST(ByteScanTest, agreesWithAByteAtATimeReadingAtEveryOffset) {
  // Line ends, a NUL, ASCII, UTF-8 leads of every length and continuations.
  const char alphabet[] = {'a', '\r', '\n', '\0', '\x7F', '\x80', '\xBF', '\xC3', '\xE2', '\xF0', '\xFF'};
  std::mt19937 rng(5);
  for (int round = 0; round < 3000; ++round) {
    // Now and then longer than the 255 blocks of sixteen a count runs before
    // it sums its byte counters.
    std::string s(round % 50 == 0 ? rng() % 9000 : rng() % 70, 'a');
    // Mostly plain text, so words without a special byte are read too.
    for (char& c : s)
      if (rng() % 4 == 0) c = alphabet[rng() % std::size(alphabet)];
    // And pages of nothing but line ends, which fill every counter.
    if (round == 0) s.assign(9000, '\r');
    if (round == 1)
      for (s.clear(); s.size() < 9000;) s += "\r\n";
    for (std::size_t from = 0; from <= std::min<std::size_t>(8, s.size()); ++from) {
      const char* p = s.data() + from;
      const std::size_t n = s.size() - from;
      std::size_t high = n, lineEnd = n;
      LineEndCounts ends;
      std::size_t starts = 0, fourByte = 0;
      std::vector<std::size_t> crlfs;
      for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c > 0x7F && high == n) high = i;
        if ((c == '\r' || c == '\n') && lineEnd == n) lineEnd = i;
        ends.cr += c == '\r';
        ends.lf += c == '\n';
        ends.pairs += c == '\n' && i > 0 && p[i - 1] == '\r';
        if (c == '\n' && i > 0 && p[i - 1] == '\r') crlfs.push_back(i - 1);
        starts += (c & 0xC0) != 0x80;
        fourByte += c >= 0xF0;
      }
      SCOPED_TRACE(testing::PrintToString(s) + " from " + std::to_string(from));
      EXPECT_EQ(FirstHighByte(p, n), high);
      EXPECT_EQ(FirstLineEndByte(p, n), lineEnd);
      const LineEndCounts got = CountLineEnds(p, n);
      EXPECT_EQ(got.cr, ends.cr);
      EXPECT_EQ(got.lf, ends.lf);
      EXPECT_EQ(got.pairs, ends.pairs);
      // After a CR, a first LF completes a pair.
      EXPECT_EQ(CountLineEnds(p, n, true).pairs, ends.pairs + (n > 0 && p[0] == '\n' ? 1 : 0));
      std::vector<std::size_t> found;
      ForEachCrLf(p, n, [&found](std::size_t cr) { found.push_back(cr); });
      EXPECT_EQ(found, crlfs);
      const Utf8Starts utf8 = CountUtf8Starts(p, n);
      EXPECT_EQ(utf8.starts, starts);
      EXPECT_EQ(utf8.fourByte, fourByte);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tw
