// EditBuffer: line view, edits, undo, line operations, wrap and capacity.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <string>
#include <vector>

#include "editor/CommandError.h"
#include "editor/EditBuffer.h"
#include "support/EditorLayout.h"

namespace tw {
namespace {

// LineCount leaves out the empty line behind a closing CR LF, while DisplayLineCount keeps it:
// "abc\r\n" gives 1 and 2. An empty text has no line for the first and one for the second.
TEST(EditBufferLineView, CountsLinesAsAppendSeesThem) {
  struct Case {
    std::string text;
    LineNo count;
    LineNo raw;
  } cases[] = {
      {"", 0, 1},         {"abc", 1, 1},        {"abc\r\n", 1, 2},
      {"abc\r\nde", 2, 2}, {"a\r\nb", 2, 2},     {"a\r\n\r\n", 2, 3},
      {"\r\n", 1, 2},     {"a\rb\nc", 1, 1},   // lone CR and LF break nothing
  };
  for (const auto& c : cases) {
    EditBuffer b(c.text);
    EXPECT_EQ(b.LineCount(), c.count) << c.text;
    EXPECT_EQ(b.DisplayLineCount(), c.raw) << c.text;
  }
}

// LineOffset takes a line index, but LineLength takes a character position and measures the line
// holding it, without its CR LF. Here the lines start at 0, 4 and 6 and the text ends at 9, which
// still belongs to "cde". A bad index gives nullopt from LineOffset and an empty string from
// LineText.
TEST(EditBufferLineView, OffsetsLengthsAndPositionsAgree) {
  EditBuffer b("ab\r\n\r\ncde");
  EXPECT_EQ(b.LineOffset(0), 0);
  EXPECT_EQ(b.LineOffset(1), 4);
  EXPECT_EQ(b.LineOffset(2), 6);
  EXPECT_EQ(b.LineOffset(3), std::nullopt);
  EXPECT_EQ(b.LineOffset(-1), std::nullopt);
  EXPECT_EQ(b.LineLength(1), 2);
  EXPECT_EQ(b.LineLength(3), 2);  // between CR and LF: still line 0
  EXPECT_EQ(b.LineLength(4), 0);
  EXPECT_EQ(b.LineLength(9), 3);
  EXPECT_EQ(b.LineFromPosition(3), 0);
  EXPECT_EQ(b.LineFromPosition(4), 1);
  EXPECT_EQ(b.LineFromPosition(99), 2);
  EXPECT_EQ(b.LineText(2), "cde");
  EXPECT_EQ(b.LineText(1), "");
  EXPECT_EQ(b.LineText(7), "");
  // Long lines come back whole.
  EditBuffer longLine(std::string(300, 'x'));
  EXPECT_EQ(longLine.LineText(0).size(), 300u);
}

// One table for the line operations: start text, operation, expected text,
// caret and whether it throws.
TEST(EditBufferLines, InsertAndAppendFollowTheLineRules) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void(EditBuffer&)> op;
    std::string expected;
    Pos caret;
  } cases[] = {
      {"append on empty", "", [](EditBuffer& b) { b.AppendLine("x"); }, "x\r\n", 3},
      {"append empty on empty", "", [](EditBuffer& b) { b.AppendLine(""); }, "\r\n", 2},
      {"append after CR LF", "abc\r\n", [](EditBuffer& b) { b.AppendLine("x"); }, "abc\r\nx\r\n", 8},
      {"append after open line", "abc", [](EditBuffer& b) { b.AppendLine("x"); }, "abc\r\nx", 6},
      {"append twice after open line", "abc",
       [](EditBuffer& b) {
         b.AppendLine("x");
         b.AppendLine("y");
       },
       "abc\r\nx\r\ny", 9},
      {"insert in the middle", "a\r\nb\r\n", [](EditBuffer& b) { b.InsertLine(1, "x"); }, "a\r\nx\r\nb\r\n", 6},
      {"insert far beyond", "a\r\n", [](EditBuffer& b) { b.InsertLine(5, "x"); }, "a\r\n", 0},
      {"insert at the empty last raw line", "a\r\n\r\n", [](EditBuffer& b) { b.InsertLine(2, "x"); },
       "a\r\n\r\nx\r\n", 8},
      {"insert below an empty line", "\r\n", [](EditBuffer& b) { b.InsertLine(3, "x"); }, "\r\n", 0},
      {"negative index", "a", [](EditBuffer& b) { b.InsertLine(-1, "x"); }, "a", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditBuffer b(c.text);
    c.op(b);
    EXPECT_EQ(b.Text(), c.expected);
    EXPECT_EQ(b.Caret(), c.caret);
    EXPECT_EQ(b.SelectionLength(), 0);
    EXPECT_EQ(b.ModifiedFlag(), c.text != c.expected);
    EXPECT_TRUE(SameLinesAsFresh(b));
  }
}

// The first append meets an empty text and closes its line. Each later one therefore finds a CR LF
// at the end and closes its own line too.
TEST(EditBufferLines, ClearThenAppendsGiveEveryLineItsBreak) {
  EditBuffer b("old text");
  b.ClearText();
  for (const char* l : {"<html>", "", "</html>"}) b.AppendLine(l);
  EXPECT_EQ(b.Text(), "<html>\r\n\r\n</html>\r\n");
}

TEST(EditBufferLines, AppendLineGoesToTheEndWhateverTheWrap) {
  // A long last line that wraps into three display lines.
  EditBuffer b(std::string("aaaa bbbb cccc"));
  b.SetLineWrap(true);
  b.SetWrapMetrics(FixedMetrics(50));
  ASSERT_EQ(b.LineCount(), 3);
  b.AppendLine("x");
  EXPECT_EQ(b.Text(), "aaaa bbbb cccc\r\nx");
  // InsertLine with another index counts display lines.
  b.InsertLine(1, "y");
  EXPECT_EQ(b.Text(), "aaaa y\r\nbbbb cccc\r\nx");
}

// The break counts against the capacity too: "xyz1" would need 3 + 2 + 4 = 9 of 8 characters and
// throws, while "xyz" needs exactly 8.
TEST(EditBufferLines, InsertLineBeyondCapacityFailsAndChangesNothing) {
  EditBuffer b("abc", 8);
  EXPECT_THROW(b.AppendLine("xyz1"), CommandError);
  EXPECT_EQ(b.Text(), "abc");
  try {
    b.AppendLine("xyz1");
  } catch (const CommandError& e) {
    EXPECT_STREQ(e.what(), "Text greater than 16 MB: the change was not made");
  }
  b.AppendLine("xyz");  // exactly fills it
  EXPECT_EQ(b.Text(), "abc\r\nxyz");
}

// AppendLine throws without calling onRefused, while ReplaceSelection returns false and calls it.
// If the line did both, one refusal would be reported twice. The line would need 6 + 2 + 3 = 11
// characters and the replacement 6 - 2 + 5 = 9, both over 8.
TEST(EditBufferCapacity, ARefusalLeavesTheSelectionTellsNoListenerAndIsReported) {
  EditBuffer b("abcdef", 8);
  b.SetSelection(1, 3);
  int events = 0;
  int refusals = 0;
  auto listening = b.AddListener([&](const BufferEvent&) { ++events; });
  b.onRefused = [&] { ++refusals; };
  EXPECT_THROW(b.AppendLine("xyz"), CommandError);
  EXPECT_FALSE(b.ReplaceSelection("12345"));
  EXPECT_EQ(b.Anchor(), 1);
  EXPECT_EQ(b.Caret(), 3);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(refusals, 1);  // the line's refusal is its error
}

// SetSelectionLength keeps the start and cuts the length to what is left: from 4, a request for 99
// gives 11 - 4 = 7. None of these calls is an edit, so the flag stays clear.
TEST(EditBufferSelection, SetCaretLengthAndSelectAllClip) {
  EditBuffer b("hello world");  // 11 characters
  b.SelectAllText();
  EXPECT_EQ(b.SelectionStart(), 0);
  EXPECT_EQ(b.SelectionLength(), 11);
  b.SetSelectionLength(9);
  EXPECT_EQ(b.SelectedText(), "hello wor");
  b.SetCaret(4);
  b.SetSelectionLength(99);
  EXPECT_EQ(b.SelectionStart(), 4);
  EXPECT_EQ(b.SelectionLength(), 7);
  b.SetCaret(-3);
  EXPECT_EQ(b.Caret(), 0);
  b.SetCaret(50);
  EXPECT_EQ(b.Caret(), 11);
  EXPECT_FALSE(b.ModifiedFlag());
}

TEST(EditBufferEdits, ReplaceCutCopyPasteAndTheClipboard) {
  MemoryClipboard cb;
  EditBuffer b("one two");
  b.CopySelection(cb);  // nothing selected: clipboard untouched
  EXPECT_FALSE(cb.Text());
  b.CutSelection(cb);
  EXPECT_EQ(b.Text(), "one two");
  EXPECT_FALSE(b.ModifiedFlag());

  b.SetSelection(4, 7);
  b.CopySelection(cb);
  EXPECT_EQ(cb.Text(), "two");
  b.SetSelection(0, 3);
  b.CutSelection(cb);
  EXPECT_EQ(b.Text(), " two");
  EXPECT_EQ(cb.Text(), "one");
  EXPECT_TRUE(b.ModifiedFlag());
  b.SetCaret(4);
  EXPECT_TRUE(b.PasteClipboard(cb));
  EXPECT_EQ(b.Text(), " twoone");
  EXPECT_EQ(b.Caret(), 7);

  MemoryClipboard empty;
  b.SetSelection(0, 2);
  // The result tells the caller whether anything was pasted. Treating a missing text as an empty
  // string would have deleted the two selected characters.
  EXPECT_FALSE(b.PasteClipboard(empty));  // no text: the selection stays
  EXPECT_EQ(b.Text(), " twoone");
  EXPECT_EQ(b.SelectionLength(), 2);
}

// Offset 3 lies behind the LF. Removing one character would leave a lone CR, which breaks no line,
// so the pair goes as a unit and the caret lands at 1. A delete with nothing on its side of the
// caret returns false.
TEST(EditBufferEdits, BackspaceAndDeleteTakeCrLfWhole) {
  EditBuffer b("a\r\nb");
  b.SetCaret(3);
  b.DeleteBackward();
  EXPECT_EQ(b.Text(), "ab");
  EXPECT_EQ(b.Caret(), 1);
  b.DeleteForward();
  EXPECT_EQ(b.Text(), "a");
  EXPECT_FALSE(b.DeleteForward());
  b.SetCaret(0);
  EXPECT_FALSE(b.DeleteBackward());
  EXPECT_TRUE(SameLinesAsFresh(b));
}

// Undoing swaps the last edit with its opposite: the first UndoLast brings back "abc", the next
// "aXYZc", and so on, and CanUndo stays true after the first.
TEST(EditBufferUndo, SecondUndoRedoesAndFlagStaysSet) {
  EditBuffer b("abc");
  EXPECT_FALSE(b.CanUndo());
  b.UndoLast();  // nothing to undo
  EXPECT_EQ(b.Text(), "abc");
  EXPECT_FALSE(b.ModifiedFlag());

  b.SetSelection(1, 2);
  b.ReplaceSelection("XYZ");
  EXPECT_EQ(b.Text(), "aXYZc");
  // With the flag cleared after the edit, as a save would leave it, undoing changes the text again
  // and has to set the flag.
  b.SetModifiedFlag(false);
  b.UndoLast();
  EXPECT_EQ(b.Text(), "abc");
  EXPECT_TRUE(b.ModifiedFlag());
  EXPECT_TRUE(b.CanUndo());
  b.UndoLast();
  EXPECT_EQ(b.Text(), "aXYZc");
  b.UndoLast();
  b.UndoLast();
  EXPECT_EQ(b.Text(), "aXYZc");
}

TEST(EditBufferUndo, TypedRunIsOneStepAndACaretMoveEndsIt) {
  EditBuffer b("");
  for (char c : std::string("hello")) b.TypeText(std::string(1, c));
  b.TypeText("\r\n");
  EXPECT_EQ(b.Text(), "hello\r\n");
  b.UndoLast();
  EXPECT_EQ(b.Text(), "");
  b.UndoLast();
  EXPECT_EQ(b.Text(), "hello\r\n");

  b.SetCaret(0);
  b.TypeText("x");
  b.TypeText("y");
  // Offset 4 lies behind "xyhe", so "z" gives "xyhezllo\r\n". The undo takes out "z" and leaves
  // "xy", typed in the run before.
  b.SetCaret(4);
  b.TypeText("z");
  b.UndoLast();
  EXPECT_EQ(b.Text(), "xyhello\r\n");  // only the run after the move is undone
}

// The caret going away and coming back to the end of the run ends the run
// all the same: the typing after it is an undo step of its own.
TEST(EditBufferUndo, ACaretMoveAwayAndBackEndsTheTypedRun) {
  // Each row ends with the caret at 5, where typing "xy" left it. Comparing positions therefore
  // cannot reveal the break; the caret and selection calls themselves must end the run.
  struct Case {
    const char* name;
    std::function<void(EditBuffer&)> awayAndBack;
  } cases[] = {
      {"caret away and back", [](EditBuffer& b) { b.SetCaret(0); b.SetCaret(5); }},
      {"caret set where it stands", [](EditBuffer& b) { b.SetCaret(b.Caret()); }},
      {"selection made and collapsed", [](EditBuffer& b) { b.SetSelection(5, 2); b.SetSelection(5, 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditBuffer b("hello");
    b.SetCaret(3);
    b.TypeText("x");
    b.TypeText("y");
    ASSERT_EQ(b.Caret(), 5);
    c.awayAndBack(b);
    ASSERT_EQ(b.Caret(), 5);
    b.TypeText("z");
    b.TypeText("w");
    EXPECT_EQ(b.Text(), "helxyzwlo");
    b.UndoLast();
    EXPECT_EQ(b.Text(), "helxylo");
    EXPECT_EQ(b.Caret(), 5);
  }
}

// The edit first moves the caret, sets the flag and creates an undo step, so the checks show that
// AssignText resets all three.
TEST(EditBufferWhole, AssignClearAndWrapResetCaretAndUndo) {
  EditBuffer b("abc");
  b.SetCaret(2);
  b.ReplaceSelection("x");
  b.AssignText("new\r\ntext");
  EXPECT_EQ(b.Text(), "new\r\ntext");
  EXPECT_FALSE(b.ModifiedFlag());
  EXPECT_FALSE(b.CanUndo());
  EXPECT_EQ(b.Caret(), 0);

  b.SetCaret(5);
  b.ReplaceSelection("y");
  b.SetLineWrap(true);
  EXPECT_TRUE(b.ModifiedFlag());  // wrap keeps the flag ...
  EXPECT_FALSE(b.CanUndo());      // ... but drops the undo step
  EXPECT_EQ(b.Caret(), 0);
  b.ClearText();
  EXPECT_EQ(b.TextLength(), 0);
  EXPECT_FALSE(b.ModifiedFlag());
}

// Widths count 10 units to a character, so 50 fits five. A word that does not fit moves to the
// next line first and is cut if it is too wide there as well: "ab cdefghijk" breaks at 3, then at
// 3 + 5 = 8.
TEST(EditBufferWrap, BreaksAfterBlanksAndInsideLongWords) {
  struct Case {
    std::string text;
    double width;
    std::vector<Pos> starts;
  } cases[] = {
      {"aaaa bbbb", 50, {0, 5}},             // the blank hangs at the end of line 0
      {"aaaa    bbbb", 50, {0, 8}},          // so do several
      {"abcdefghij", 40, {0, 4, 8}},         // a word wider than the line is cut
      {"ab cdefghijk", 50, {0, 3, 8}},
      {"a\tb", 30, {0, 2}},                  // a tab advances to the next stop
      {"aaaa\r\nbbbbbb", 50, {0, 6, 11}},
      {"", 50, {0}},
      {"abc\r\n", 50, {0, 5}},
  };
  for (const auto& c : cases) {
    EditBuffer b(c.text);
    b.SetLineWrap(true);
    b.SetWrapMetrics(FixedMetrics(c.width));
    std::vector<Pos> got;
    for (LineNo i = 0; i < b.DisplayLineCount(); ++i) got.push_back(*b.LineOffset(i));
    EXPECT_EQ(got, c.starts) << c.text;
  }
  // Off again: one display line per hard line.
  EditBuffer b("abcdefghij");
  b.SetWrapMetrics(FixedMetrics(40));
  EXPECT_EQ(b.DisplayLineCount(), 1);
}

// The edits build on each other: the first undo takes an edit back and the second applies it
// again, so the next row starts from the edited text. Rows 2 to 4 insert a CR at 4, complete the
// pair with an LF at 5, then split it with "xx" at 5.
TEST(EditBufferWrap, IncrementalLayoutMatchesAFreshOneAfterEveryEdit) {
  // Edits that make and break CR LF pairs and wrapped lines at their edges.
  struct Edit {
    Pos anchor, caret;
    std::string text;
  } edits[] = {
      {0, 0, "aaaa bbbb cccc dddd"}, {4, 4, "\r"},   {5, 5, "\n"},   {5, 5, "xx"},
      {4, 7, ""},                    {0, 0, "\r\n"}, {1, 1, "q"},    {2, 3, ""},
      {0, 99, "x\r\ny\r\n"},         {6, 6, "zzzzzzzzzzzzzzzz"}, {3, 3, "\r\n\r\n"},
      {2, 4, "  "},                  {0, 0, ""},
  };
  for (bool wrap : {false, true}) {
    EditBuffer b("");
    b.SetLineWrap(wrap);
    b.SetWrapMetrics(FixedMetrics(60));
    for (const auto& e : edits) {
      b.SetSelection(e.anchor, e.caret);
      b.ReplaceSelection(e.text);
      SCOPED_TRACE(b.Text());
      EXPECT_TRUE(SameLinesAsFresh(b));
      b.UndoLast();
      EXPECT_TRUE(SameLinesAsFresh(b));
      b.UndoLast();
      EXPECT_TRUE(SameLinesAsFresh(b));
    }
  }
}

// Where an edit's re-wrap meets the old layout, the lines after the meeting
// moved down by linesAdded, laid out or not: a view moves their pixels by
// it instead of painting them again.
TEST(EditBufferWrap, LinesAddedIsHowFarTheUnchangedLinesMoved) {
  std::string text;
  for (int i = 0; text.size() < 4000; ++i) text += (i % 5 ? "word " : "longer words ") + std::string(i % 3, 'y') + " ";
  struct Edit {
    Pos anchor, caret;
    std::string text;
  } edits[] = {
      {3, 3, "x"}, {3, 3, "\r\n"}, {40, 40, "\r\n\r\n\r\n"}, {40, 46, ""}, {7, 7, std::string(30, 'z') + " "},
      {0, 12, ""}, {100, 100, "a b c d e f g h i j k l m n o p q r s t u v w x y z "}, {50, 53, "q"},
  };
  bool moved = false;  // an edit met the old layout with lines added or removed
  // One stretch is far shorter than the text and the other far longer; linesAdded must be right
  // with both. Edits pile up within a buffer, and the second stretch starts again from the
  // unedited text.
  for (Pos stretch : {Pos{64}, Pos{1} << 20}) {
    EditBuffer b(text);
    b.SetLayoutStretch(stretch);
    b.SetLineWrap(true);
    b.SetWrapMetrics(FixedMetrics(150));
    BufferEvent heard;
    auto listening = b.AddListener([&](const BufferEvent& e) { heard = e; });
    for (const Edit& e : edits) {
      SCOPED_TRACE(testing::Message() << "stretch " << stretch << ", edit at " << e.anchor);
      // A LineMap built from the whole text gives the expected starts without relying on the
      // buffer's own incremental layout.
      const std::vector<Pos> before = LineMap(b.Content(), true, b.Metrics()).DisplayStarts();
      b.SetSelection(e.anchor, e.caret);
      b.ReplaceSelection(e.text);
      ASSERT_TRUE(heard.textChanged);
      const std::vector<Pos> after = LineMap(b.Content(), true, b.Metrics()).DisplayStarts();
      // A value past the end means that the re-wrap did not meet the old layout, so there are no
      // unchanged lines to compare.
      if (heard.unchangedFrom > b.TextLength()) continue;
      // Text behind the edit moved by this many characters, so a line start in the new text is
      // looked up in the old one at delta less. With "\r\n" inserted, a line now at 50 began at
      // 48.
      const Pos delta = heard.inserted - heard.removed;
      const auto now = std::find(after.begin(), after.end(), heard.unchangedFrom);
      const auto was = std::find(before.begin(), before.end(), heard.unchangedFrom - delta);
      ASSERT_NE(now, after.end());
      ASSERT_NE(was, before.end());
      EXPECT_EQ(heard.linesAdded, (now - after.begin()) - (was - before.begin()));
      moved |= heard.linesAdded != 0;
    }
  }
  // Without this check the test could pass with each edit skipped or moving no line.
  EXPECT_TRUE(moved);
}

// A whole text that does not fit is refused as loudly as an edit is: the
// constructor throws, AssignText reports it and changes nothing.
TEST(EditBufferCapacity, AWholeTextPastTheCapacityIsRefused) {
  EXPECT_THROW(EditBuffer("123456789", 8), CommandError);
  EXPECT_NO_THROW(EditBuffer("12345678", 8));

  EditBuffer b("abc", 8);
  // This edit puts the caret at 2, sets the flag and makes an undo step, so the checks after the
  // refusal can tell an untouched buffer from a reset one.
  b.SetSelection(1, 2);
  b.ReplaceSelection("X");
  int refusals = 0, events = 0;
  b.onRefused = [&] { ++refusals; };
  auto listening = b.AddListener([&](const BufferEvent&) { ++events; });
  EXPECT_FALSE(b.AssignText("123456789"));
  EXPECT_EQ(b.Text(), "aXc");
  EXPECT_EQ(b.Caret(), 2);
  EXPECT_TRUE(b.ModifiedFlag());
  EXPECT_TRUE(b.CanUndo());
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(events, 0);

  EXPECT_TRUE(b.AssignText("12345678"));  // exactly full
  EXPECT_EQ(b.Text(), "12345678");
  EXPECT_FALSE(b.ModifiedFlag());
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(events, 1);
}

TEST(EditBufferCapacity, AnEditPastTheCapacityIsRefusedWhole) {
  // This is 16 * 1024 * 1024, the 16 MB that the refusal message names.
  EXPECT_EQ(kEditCapacity, Pos{16777216});
  EditBuffer b("12345", 8);
  b.SetCaret(5);
  EXPECT_FALSE(b.ReplaceSelection("6789"));
  EXPECT_EQ(b.Text(), "12345");
  EXPECT_FALSE(b.ModifiedFlag());
  EXPECT_TRUE(b.ReplaceSelection("678"));
  EXPECT_EQ(b.Text(), "12345678");
  EXPECT_FALSE(b.TypeText("9"));
  b.SelectAllText();
  EXPECT_TRUE(b.ReplaceSelection("x"));  // replacing a selection frees room
  EXPECT_EQ(b.Text(), "x");
}

// Four calls give four events, so an edit reports its text change and its caret move together.
// Moving the caret asks the view to follow it.
TEST(EditBufferEvents, ListenersSeeEditsAndScrollRequests) {
  EditBuffer b("abc");
  std::vector<BufferEvent> seen;
  auto listening = b.AddListener([&](const BufferEvent& e) { seen.push_back(e); });
  b.SetCaret(1);
  b.ReplaceSelection("XY");
  b.SelectAllText();
  b.AppendLine("z");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].scroll, ScrollRequest::ShowCaret);
  EXPECT_TRUE(seen[1].textChanged);
  EXPECT_EQ(seen[1].at, 1);
  EXPECT_EQ(seen[1].inserted, 2);
  EXPECT_EQ(seen[2].scroll, ScrollRequest::None);  // select all does not move the view
  EXPECT_EQ(seen[3].scroll, ScrollRequest::None);  // nor does a line insertion
}

}  // namespace
}  // namespace tw
