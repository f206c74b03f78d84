// The text's gap moved toward the caret in idle time, a slice at a time:
// no read, no line, no undo step and nothing a listener hears may differ
// from a buffer whose gap only ever followed the edits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/CharacterIndex.h"
#include "editor/EditBuffer.h"
#include "editor/GapText.h"
#include "support/EditorLayout.h"

namespace tw {
namespace {

// Checks that moving a text's gap in slices changes where the gap is and nothing else. One test
// drives a GapText to a target and rereads every byte after each slice. Another runs one random
// script on two EditBuffers, moves the gap in just one and compares them after each step, and the
// last follows the gap of a large loaded text to the caret. The random text is joined from whole
// pieces until the asked length is reached, so it can run over by up to four bytes, and a length
// of zero gives an empty string.
std::string Words(std::mt19937& random, int length) {
  static const std::vector<std::string> pieces = {"ab", "c", " ", "  ", "\r\n", "\t", "wordy", "\xC3\xA9", "x"};
  std::string out;
  while (static_cast<int>(out.size()) < length) out += pieces[random() % pieces.size()];
  return out;
}

TEST(IdleGap, StepsOfASliceReachTheTargetAndChangeNoRead) {
  const std::string plain = "0123456789abcdefghijklmnopqrstuvwxyz\r\nABCDEFGHIJ";
  const auto n = static_cast<Pos>(plain.size());
  struct Case {
    Pos editAt;  // where an edit leaves the gap
    // May lie outside the text: -5 must act as 0 and n + 9 as n.
    Pos target;
    Pos slice;
  } cases[] = {
      {n, 0, 7}, {0, n, 5}, {3, 40, 1}, {40, 3, 100}, {20, 20, 4}, {10, -5, 3}, {10, n + 9, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "edit at " << c.editAt << " toward " << c.target << " by " << c.slice);
    GapText text(plain);
    text.Replace(c.editAt, 0, "");  // the gap where an edit ended
    // One byte goes in and comes out again, so an edit has happened at editAt while the text
    // equals plain once more.
    text.Replace(c.editAt, 0, "+");
    text.Replace(c.editAt, 1, "");
    const Pos goal = std::clamp<Pos>(c.target, 0, n);
    // Allows n + 2 calls, enough for a slice of 1 to cross all 48 bytes, and still ends if
    // MoveGapToward keeps answering true.
    for (int step = 0; step <= n + 1; ++step) {
      const Pos before = text.GapPosition();
      const bool more = text.MoveGapToward(c.target, c.slice);
      const Pos after = text.GapPosition();
      EXPECT_LE(std::abs(after - before), c.slice);
      EXPECT_LE(std::abs(goal - after), std::abs(goal - before));  // never away from it
      ASSERT_EQ(text.Copy(0, n), plain);
      for (Pos i = 0; i < n; ++i) ASSERT_EQ(text[i], plain[static_cast<std::size_t>(i)]);
      if (!more) break;
    }
    // A call that moves nothing passes the distance checks in the loop, so the arrival has to be
    // checked here.
    EXPECT_EQ(text.GapPosition(), goal);
    EXPECT_EQ(text.View(), plain);
  }
}

// Two buffers take the same edits and caret moves; one has its gap moved
// toward the caret between them, by a random number of random slices.
TEST(IdleGap, GapMovesBetweenEditsChangeNothingTheBufferAnswersOrTells) {
  for (unsigned seed : {5u, 6u, 7u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    for (TextEncoding encoding : {TextEncoding::Windows1252, TextEncoding::Utf8}) {
      EditBuffer moved, still;
      std::vector<std::string> heardMoved, heardStill;
      // Writes an event's fields into one string, so two histories compare with ==. The list is
      // captured by reference and must outlive the listener.
      auto record = [](std::vector<std::string>& into) {
        return [&into](const BufferEvent& e) {
          into.push_back(std::to_string(e.textChanged) + std::to_string(e.layoutChanged) + " " +
                         std::to_string(e.at) + " " + std::to_string(e.removed) + " " + std::to_string(e.inserted) +
                         " " + std::string(e.removedText) + " " + std::to_string(e.changedFrom) + " " +
                         std::to_string(e.unchangedFrom) + " " + std::to_string(e.linesAdded));
        };
      };
      // A screen reader's count, kept edit by edit beside the moved gap.
      CharacterIndex index;
      auto a = moved.AddListener(record(heardMoved));
      auto b = still.AddListener(record(heardStill));
      // An event with both flags set rebuilds the index from the whole text; only a plain text
      // change takes the incremental path that is under test.
      auto c = moved.AddListener([&](const BufferEvent& e) {
        if (e.layoutChanged) index.Assign(moved.Content(), moved.Encoding());
        else if (e.textChanged) index.Update(moved.Content(), e.at, e.removedText, e.inserted);
      });
      const std::string start = Words(random, 3000);
      for (EditBuffer* buffer : {&moved, &still}) {
        buffer->SetLayoutStretch(64);  // the lazy layout, reached with short texts
        buffer->SetLineWrap(true);
        buffer->SetWrapMetrics(FixedMetrics(90));
        buffer->AssignText(start, encoding);
      }
      auto any = [&](Pos upTo) { return static_cast<Pos>(random() % static_cast<unsigned>(upTo + 1)); };
      for (int step = 0; step < 400; ++step) {
        const Pos n = still.TextLength();
        // Two steps in three give a bare caret; every third can give a selection, in either
        // direction.
        const Pos anchor = any(n), caret = step % 3 ? anchor : any(n);
        const std::string typed = Words(random, static_cast<int>(any(4)));
        const unsigned op = random() % 6;
        // The random values are drawn before this loop, since a draw inside it would give the two
        // buffers different edits.
        for (EditBuffer* buffer : {&moved, &still}) {
          switch (op) {
            case 0: buffer->SetSelection(anchor, caret); break;
            case 1: buffer->TypeText(typed); break;
            case 2: buffer->DeleteBackward(); break;
            case 3: buffer->DeleteForward(); break;
            case 4: buffer->UndoLast(); break;
            default: buffer->SetSelection(anchor, caret); buffer->ReplaceSelection(typed); break;
          }
        }
        // Zero to three slices of 1 to 701 bytes, so an edit can meet a gap left part way.
        for (Pos k = any(3); k > 0; --k) moved.MoveGapTowardEdit(1 + any(700));
        if (step % 50 == 0)
          while (moved.MoveGapTowardEdit(1000)) {
          }
        ASSERT_EQ(moved.Content().Copy(0, moved.TextLength()), still.Content().Copy(0, still.TextLength()))
            << "step " << step;
        ASSERT_EQ(moved.Anchor(), still.Anchor());
        ASSERT_EQ(moved.Caret(), still.Caret());
        ASSERT_EQ(moved.CanUndo(), still.CanUndo());
        // Compares how far each lazy layout has got as well, so a gap move that laid out more
        // lines would fail here.
        ASSERT_EQ(moved.Lines().LaidOutStarts(), still.Lines().LaidOutStarts()) << "step " << step;
        ASSERT_EQ(moved.Lines().HardStarts(), still.Lines().HardStarts());
        ASSERT_EQ(heardMoved, heardStill);
        // May fall between the two bytes of an accented letter; the kept index must then answer as
        // a newly built one does.
        const Pos p = any(moved.TextLength());
        CharacterIndex fresh;
        fresh.Assign(moved.Content(), moved.Encoding());
        ASSERT_EQ(index.OffsetOf(moved.Content(), p), fresh.OffsetOf(moved.Content(), p)) << "byte " << p;
        ASSERT_EQ(index.Count(moved.Content()), fresh.Count(moved.Content()));
      }
      EXPECT_TRUE(SameLinesAsFresh(moved));
      EXPECT_EQ(moved.Text(), still.Text());
    }
  }
}

// Even across the whole text, slices of 4096 need at most 25 calls for 100000 bytes.
TEST(IdleGap, AfterALoadTheGapIsFarFromTheCaretUntilMoved) {
  EditBuffer b;
  b.AssignText(std::string(100000, 'a'));
  ASSERT_EQ(b.Caret(), 0);
  EXPECT_TRUE(b.GapFarFromEdit(4096));
  while (b.MoveGapTowardEdit(4096)) {
  }
  EXPECT_FALSE(b.GapFarFromEdit(0));
  EXPECT_EQ(b.Content().GapPosition(), 0);
  // Moving the caret alone leaves the gap behind at 0, now 100000 bytes away.
  b.SetCaret(b.TextLength());
  EXPECT_TRUE(b.GapFarFromEdit(4096));
  while (b.MoveGapTowardEdit(4096)) {
  }
  b.TypeText("z");
  b.UndoLast();
  EXPECT_EQ(b.Text(), std::string(100000, 'a'));
}

}  // namespace
}  // namespace tw
