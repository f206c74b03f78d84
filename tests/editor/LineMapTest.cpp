// LineMap: the incrementally kept lines against a fresh layout, over fixed
// cases and a long seeded script of random edits.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editor/CommandError.h"
#include "editor/EditBuffer.h"
#include "editor/LineMap.h"
#include "support/EditorLayout.h"

namespace tw {
namespace {

// What an edit's event says of its display lines is what the view repaints
// by: lines starting before changedFrom are as they were, and those from
// unchangedFrom on are the old ones shifted by the edit.
::testing::AssertionResult EventTellsTheTruth(const BufferEvent& e, const std::vector<Pos>& before,
                                              const std::vector<Pos>& after) {
  const Pos delta = e.inserted - e.removed;
  if (e.changedFrom > e.at) return ::testing::AssertionFailure() << "changedFrom past the edit";
  if (e.unchangedFrom < e.at + e.inserted)
    return ::testing::AssertionFailure() << "unchangedFrom inside the edit";
  std::vector<Pos> keptBefore, keptAfter, oldBefore, oldAfter;
  for (Pos s : after) {
    if (s < e.changedFrom) keptBefore.push_back(s);
    if (s >= e.unchangedFrom) keptAfter.push_back(s);
  }
  for (Pos s : before) {
    if (s < e.changedFrom) oldBefore.push_back(s);
    if (s >= e.at + e.removed && s + delta >= e.unchangedFrom) oldAfter.push_back(s + delta);
  }
  if (keptBefore != oldBefore) return ::testing::AssertionFailure() << "lines before changedFrom changed";
  if (keptAfter != oldAfter) return ::testing::AssertionFailure() << "lines from unchangedFrom changed";
  return ::testing::AssertionSuccess();
}

// Past an edit the relayout stops where a new line start falls on an old
// one; it must not stop where the kind of start differs, since the hard
// lines change there even when every display line stays.
TEST(LineMap, AStartThatChangedItsKindIsNoPlaceToStop) {
  struct Case {
    const char* name;
    std::string text;
    Pos at, removed;
    std::string inserted;
    std::vector<Pos> hardStarts;
  } cases[] = {
      // "ab\r" "X\n" wraps after the LF; taking X out makes a CR LF there.
      {"a wrap start becomes a hard start", "ab\rX\nccc", 3, 1, "", {0, 4}},
      // "aaaa" CR LF "bbbb": taking the CR out leaves "aaaa\n" wrapped at
      // the same place.
      {"a hard start becomes a wrap start", "aaaa\r\nbbbb", 4, 1, "", {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditBuffer b(c.text);
    b.SetLineWrap(true);
    b.SetWrapMetrics(FixedMetrics(50));
    const std::vector<Pos> displayBefore = b.Lines().DisplayStarts();
    b.SetSelection(c.at, c.at + c.removed);
    ASSERT_TRUE(b.ReplaceSelection(c.inserted));
    EXPECT_EQ(b.Lines().HardStarts(), c.hardStarts);
    EXPECT_EQ(b.Lines().DisplayStarts().size(), displayBefore.size());  // the display lines stay
    EXPECT_TRUE(SameLinesAsFresh(b));
  }
}

TEST(LineMap, KnowsWhichLinesEndAtAWrap) {
  EditBuffer b("aaaa bbbb\r\ncc");
  b.SetLineWrap(true);
  b.SetWrapMetrics(FixedMetrics(50));
  ASSERT_EQ(b.Lines().DisplayStarts(), (std::vector<Pos>{0, 5, 11}));
  EXPECT_TRUE(b.LineEndsAtWrap(0));
  EXPECT_FALSE(b.LineEndsAtWrap(1));  // ended by its CR LF
  EXPECT_FALSE(b.LineEndsAtWrap(2));  // the last line
  EXPECT_EQ(b.LineEnd(0), 5);
  EXPECT_EQ(b.LineEnd(1), 9);
}

// A random script of edits, seeded so a failure replays: pieces that make
// and break CR LF pairs, lone CRs and LFs, tabs, blanks and over-long words,
// under narrow widths and uneven advances. After every edit the kept lines
// must be a fresh layout's, and the event's claims about them must hold.
class RandomScript {
 public:
  explicit RandomScript(unsigned seed) : random_(seed) {}

  Pos Below(Pos n) { return n <= 0 ? 0 : static_cast<Pos>(random_() % static_cast<unsigned>(n)); }
  bool OneIn(int n) { return random_() % static_cast<unsigned>(n) == 0; }

  std::string Piece() {
    static const char* const pieces[] = {
        "", "\r", "\n", "\r\n", "\r\n\r\n", "\n\r", " ", "  ", "\t", "a", "word ", "x y z",
        "averyveryverylongword", "\t\tindented\r\n", "ab\rcd\nef", "end\r",
    };
    if (!OneIn(3)) return pieces[Below(std::size(pieces))];
    static const char bytes[] = {'a', 'b', ' ', '\t', '\r', '\n', 'm', '\x80', '\xE9', '.'};
    std::string s;
    for (Pos n = Below(14); n > 0; --n) s.push_back(bytes[Below(std::size(bytes))]);
    return s;
  }

  WrapMetrics Metrics() {
    static const double widths[] = {0, 7.5, 13, 25, 40, 61, 100, 250};
    WrapMetrics m;
    m.width = widths[Below(std::size(widths))];
    // Advances in whole 64ths of a pixel, as fonts give them, and one kind
    // that is not (the map lays those out in floating point).
    const int kind = static_cast<int>(Below(5));
    for (std::size_t c = 0; c < m.advance.size(); ++c) {
      switch (kind) {
        case 0: m.advance[c] = 10; break;
        case 4: m.advance[c] = static_cast<double>(c % 11 + 1) / 3; break;
        case 1: m.advance[c] = 4 + static_cast<double>(c % 7) * 0.75; break;
        case 2: m.advance[c] = (c % 5 == 0) ? 0 : 6; break;  // some bytes take no room
        default: m.advance[c] = static_cast<double>(Below(100)) / 4; break;
      }
    }
    static const double tabStops[] = {0, 16, 40};
    m.tabStop = tabStops[Below(std::size(tabStops))];
    return m;
  }

  // One edit, of the kinds the program makes.
  void Edit(EditBuffer& b) {
    const Pos n = b.TextLength();
    switch (Below(8)) {
      case 0:
      case 1: {
        const Pos from = Below(n + 1);
        b.SetSelection(from, std::min(n, from + Below(12)));
        b.ReplaceSelection(Piece());
        break;
      }
      case 2: b.TypeText(Piece().substr(0, 2)); break;
      case 3:
        b.SetCaret(Below(n + 1));
        b.DeleteBackward();
        break;
      case 4:
        b.SetCaret(Below(n + 1));
        b.DeleteForward();
        break;
      case 5: b.UndoLast(); break;
      case 6:
        try {
          b.InsertLine(Below(b.DisplayLineCount() + 2), Piece());
        } catch (const CommandError&) {
        }
        break;
      default: {
        // Keeps the text short, so the fresh layout stays cheap.
        if (n > 600) b.SetSelection(Below(n / 2), n);
        b.ReplaceSelection(Piece());
        break;
      }
    }
  }

 private:
  std::mt19937 random_;
};

// The wrap rule read one byte at a time, as plainly as it can be said: a
// byte that would run past the edge breaks the line after its last blank,
// or before itself when there is none; blanks may hang past the edge.
std::vector<Pos> WrappedOneByteAtATime(const std::string& text, const WrapMetrics& m) {
  std::vector<Pos> starts;
  Pos lineFrom = 0;
  const auto size = static_cast<Pos>(text.size());
  for (;;) {
    const auto cr = text.find("\r\n", static_cast<std::size_t>(lineFrom));
    const Pos lineEnd = cr == std::string::npos ? size : static_cast<Pos>(cr);
    starts.push_back(lineFrom);
    Pos lineStart = lineFrom, lastBreak = -1;
    double x = 0;
    for (Pos i = lineFrom; i < lineEnd;) {
      const auto c = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
      const double adv = m.advance[c];
      if (x + adv > m.width && i > lineStart && c != ' ') {
        lineStart = i = lastBreak > lineStart ? lastBreak : i;
        starts.push_back(lineStart);
        lastBreak = -1;
        x = 0;
        continue;
      }
      x += adv;
      if (c == ' ') lastBreak = i + 1;
      ++i;
    }
    if (lineEnd == size) return starts;
    lineFrom = lineEnd + 2;
  }
}

// Runs of plain bytes are summed several at a time; wherever a run stops
// against the edge, a blank, a line end or a byte of another width, the
// breaks are the ones the rule gives byte by byte.
TEST(LineMap, WrapsAsTheRuleReadByteByByte) {
  std::mt19937 random(41);
  for (int round = 0; round < 300; ++round) {
    WrapMetrics m;
    for (std::size_t c = 0; c < m.advance.size(); ++c)
      m.advance[c] = static_cast<double>(1 + static_cast<int>(random() % 40)) / 4;  // whole 64ths
    m.width = static_cast<double>(20 + static_cast<int>(random() % 400)) / 2;
    const std::string alphabet = round % 3 == 0 ? std::string("ab \r\n\xE9W.") : std::string("abcdefgh ijk");
    std::string text;
    const std::size_t length = random() % 3000;
    for (std::size_t k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    if (round % 5 == 0) text += std::string(random() % 200, 'w');  // one word longer than a line
    const GapText content(text);
    const LineMap map(content, true, m, TextEncoding::Windows1252);
    ASSERT_EQ(map.DisplayStarts(), WrappedOneByteAtATime(text, m)) << "round " << round << ": " << text;
  }
}

TEST(LineMap, KeptLinesEqualAFreshLayoutThroughARandomScript) {
  for (unsigned seed : {1u, 2u, 3u}) {
    RandomScript script(seed);
    EditBuffer b("");
    b.SetLineWrap(true);
    b.SetWrapMetrics(script.Metrics());
    std::vector<BufferEvent> events;
    auto listening = b.AddListener([&](const BufferEvent& e) { events.push_back(e); });
    for (int step = 0; step < 4000; ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
      if (script.OneIn(40)) b.SetWrapMetrics(script.Metrics());
      if (script.OneIn(300)) b.SetLineWrap(!b.LineWrap());
      const std::vector<Pos> before = b.Lines().DisplayStarts();
      events.clear();
      script.Edit(b);
      ASSERT_TRUE(SameLinesAsFresh(b));
      const BufferEvent* edit = nullptr;
      for (const BufferEvent& e : events)
        if (e.textChanged) edit = &e;
      if (edit && !edit->layoutChanged) {
        ASSERT_TRUE(EventTellsTheTruth(*edit, before, b.Lines().DisplayStarts()));
      }
    }
  }
}

// A long wrapped text is laid out only as far as asked: the same script,
// with a stretch of a few bytes, so that edits leave lines for later. The
// part laid out is a fresh layout's start after every edit and every
// question, and a question answers what the whole layout would.
TEST(LineMap, ALazyLayoutIsAFreshOnesStartAndAnswersAsTheWholeOne) {
  for (unsigned seed : {4u, 5u, 6u}) {
    RandomScript script(seed);
    EditBuffer b("");
    b.SetLayoutStretch(1 + script.Below(24));
    b.SetLineWrap(true);
    b.SetWrapMetrics(script.Metrics());
    for (int step = 0; step < 3000; ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
      if (script.OneIn(60)) b.SetWrapMetrics(script.Metrics());
      if (script.OneIn(400)) b.SetLineWrap(!b.LineWrap());
      script.Edit(b);
      ASSERT_TRUE(LaidOutPartIsFresh(b));
      const LineMap fresh(b.Content(), b.LineWrap(), b.Metrics(), b.Encoding());
      switch (script.Below(5)) {
        case 0: {
          const Pos p = script.Below(b.TextLength() + 1);
          ASSERT_EQ(b.LineFromPosition(p), fresh.LineOf(p));
          break;
        }
        case 1: {
          const LineNo i = script.Below(fresh.Count() + 2);
          ASSERT_EQ(b.LineOffset(i), fresh.Start(i));
          if (i < fresh.Count()) {
            ASSERT_EQ(b.LineEnd(i), fresh.End(i));
            ASSERT_EQ(b.LineEndsAtWrap(i), fresh.EndsAtWrap(i));
          }
          break;
        }
        case 2: {
          const LineNo i = script.Below(fresh.Count() + 3);
          ASSERT_EQ(b.ClampLine(i), std::min(i, fresh.Count() - 1));
          break;
        }
        case 3: b.LayOutMore(1 + script.Below(40)); break;
        default: break;
      }
      ASSERT_TRUE(LaidOutPartIsFresh(b));
      ASSERT_GE(b.DisplayLineEstimate(), b.Lines().LaidOutCount());
      if (script.OneIn(50)) {
        ASSERT_TRUE(SameLinesAsFresh(b));  // all of it laid out
      }
    }
  }
}

}  // namespace
}  // namespace tw
