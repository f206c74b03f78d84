// CaretNavigation: where the keyboard's moves take caret and anchor, over a
// fixed-pitch geometry; and the word stops they use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CaretNavigation.h"
#include "editor/EditBuffer.h"
#include "editor/WordMotion.h"
#include "support/EditorLayout.h"

namespace tw {
namespace {

// Every byte 10 pixels wide, three lines to a page.
class FixedPitch : public LineGeometry {
 public:
  explicit FixedPitch(const EditBuffer& b) : b_(b) {}
  double XOfPosition(LineNo line, Pos p) const override {
    const Pos start = *b_.LineOffset(line);
    // Positions outside the line are clamped to its ends. On "three" (9..14), position 11 gives 20
    // and position 15, inside the line break, gives 50.
    return 10.0 * static_cast<double>(std::clamp(p, start, b_.LineEnd(line)) - start);
  }
  Pos PositionAtX(LineNo line, double x) const override {
    const Pos start = *b_.LineOffset(line);
    // Adding a half before the cast rounds to the nearest gap between bytes: x 24 gives column 2,
    // x 25 gives column 3. This holds for x from zero up.
    const Pos nearest = start + static_cast<Pos>(x / 10 + 0.5);
    // A goal beyond a short line lands on its end: x 60 on "three" would be 15 and becomes 14.
    return std::min(nearest, b_.LineEnd(line));
  }
  LineNo LinesPerPage() const override { return 3; }

 private:
  // Held by reference, so the buffer must outlive the geometry; line starts are looked up afresh
  // at each call.
  const EditBuffer& b_;
};

struct Step {
  CaretMove move;
  bool extend = false;  // Shift held
};

constexpr auto Left = CaretMove::CharLeft, Right = CaretMove::CharRight, Up = CaretMove::LineUp,
               Down = CaretMove::LineDown, Home = CaretMove::LineStart, End = CaretMove::LineEnd,
               TextStart = CaretMove::TextStart, TextEnd = CaretMove::TextEnd,
               WordLeft = CaretMove::WordLeft, WordRight = CaretMove::WordRight,
               PageUp = CaretMove::PageUp, PageDown = CaretMove::PageDown;

struct Case {
  const char* name;
  Pos anchor, caret;
  std::vector<Step> steps;
  Pos wantAnchor, wantCaret;
  bool wantWrapEnd = false;
  // Page moves expect 3 or -3 here, the page height of FixedPitch; other moves leave it at 0.
  LineNo wantScroll = 0;  // of the last step
};

// Runs each case's moves one after another as the view does: the target
// becomes the selection, and its wrap-end and goal are what the view shows.
void RunCases(EditBuffer& b, const std::vector<Case>& cases) {
  const FixedPitch geometry(b);
  const CaretNavigator navigator(b, geometry);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b.SetSelection(c.anchor, c.caret);
    // Starts fresh for each case, so no goal column or wrap end leaks in from the case before.
    ShownCaret shown;
    CaretTarget to;
    for (const Step& s : c.steps) {
      to = navigator.Target(s.move, s.extend, shown);
      b.SetSelection(to.anchor, to.caret);
      // Hands the goal and the wrap end to the next step. Without this, a second Down would start
      // from the column the caret was squeezed into on a short line.
      shown = {to.atWrapEnd, to.goalX};
    }
    EXPECT_EQ(b.Anchor(), c.wantAnchor);
    EXPECT_EQ(b.Caret(), c.wantCaret);
    EXPECT_EQ(to.atWrapEnd, c.wantWrapEnd);
    EXPECT_EQ(to.scrollLines, c.wantScroll);
  }
}

TEST(CaretNavigation, MovesOverHardLines) {
  // "one two" 0..7, "three" 9..14, "" 16, "four five six" 18..31.
  EditBuffer b("one two\r\nthree\r\n\r\nfour five six");
  // The goal cases start at 6, x 60. Down is cut to 14 on "three", then to 16 on the empty line,
  // and the third Down reaches 18 + 6 = 24. With Left after the first Down, the caret is at 13,
  // column 4, and Up takes that column to 4 instead of 6.
  RunCases(b, {
      {"right steps a byte", 0, 0, {{Right}}, 1, 1},
      {"right at a line end skips CR LF", 7, 7, {{Right}}, 9, 9},
      {"left at a line start skips CR LF", 9, 9, {{Left}}, 7, 7},
      {"right from between CR and LF", 8, 8, {{Right}}, 9, 9},
      {"left from between CR and LF", 8, 8, {{Left}}, 7, 7},
      {"left at the start stays", 0, 0, {{Left}}, 0, 0},
      {"right at the end stays", 31, 31, {{Right}}, 31, 31},
      {"down keeps the column", 2, 2, {{Down}}, 11, 11},
      {"goal column survives short lines", 6, 6, {{Down}, {Down}, {Down}}, 24, 24},
      {"goal column survives the way back", 6, 6, {{Down}, {Down}, {Up}, {Up}}, 6, 6},
      {"a sideways move forgets the goal", 6, 6, {{Down}, {Left}, {Up}}, 4, 4},
      {"up on the first line goes to the start", 3, 3, {{Up}}, 0, 0},
      {"down on the last line goes to the end", 20, 20, {{Down}}, 31, 31},
      {"home", 12, 12, {{Home}}, 9, 9},
      {"end", 10, 10, {{End}}, 14, 14},
      {"ctrl home", 20, 20, {{TextStart}}, 0, 0},
      {"ctrl end", 3, 3, {{TextEnd}}, 31, 31},
      {"ctrl right to the next word", 0, 0, {{WordRight}}, 4, 4},
      {"ctrl right stops at the line end, then the next line", 4, 4, {{WordRight}, {WordRight}}, 9, 9},
      {"ctrl left to the word start", 31, 31, {{WordLeft}}, 28, 28},
      {"ctrl left twice", 28, 28, {{WordLeft}, {WordLeft}}, 18, 18},
      {"ctrl left at a line start to the line above", 18, 18, {{WordLeft}}, 16, 16},
      {"shift right twice", 0, 0, {{Right, true}, {Right, true}}, 0, 2},
      {"shift down", 2, 2, {{Down, true}}, 2, 11},
      {"shift end then shift ctrl end", 1, 1, {{End, true}, {TextEnd, true}}, 1, 31},
      {"shift ctrl left", 7, 7, {{WordLeft, true}}, 7, 4},
      {"shift home", 12, 12, {{Home, true}}, 12, 9},
      {"shift left shrinks and crosses the anchor", 2, 3, {{Left, true}, {Left, true}}, 2, 1},
      {"left collapses a selection to its start", 1, 5, {{Left}}, 1, 1},
      {"right collapses a selection to its end", 5, 1, {{Right}}, 5, 5},
      {"a plain move drops the selection", 1, 5, {{Down}}, 14, 14},
  });
}

TEST(CaretNavigation, MovesOverWrappedLines) {
  // Display lines "aaaa " 0..5, "bbbb " 5..10, "cccc" 10..14.
  EditBuffer b("aaaa bbbb cccc");
  b.SetLineWrap(true);
  b.SetWrapMetrics(FixedMetrics(50));
  // Every position expected below rests on these line starts, so the test stops here if the
  // wrapping differs.
  ASSERT_EQ(b.Lines().DisplayStarts(), (std::vector<Pos>{0, 5, 10}));
  // Position 5 is both the end of the first display line and the start of the second; only the
  // wrap-end flag tells them apart. Home from 5 goes to 0 with the flag and stays at 5 without it.
  // Down from 5 with the flag keeps x 50 and reaches 10, again at the wrap end; without it, x is 0
  // and 10 is the start of the third line.
  RunCases(b, {
      {"end stays on its line, at the wrap", 2, 2, {{End}}, 5, 5, true},
      {"home after end goes to that line's start", 2, 2, {{End}, {Home}}, 0, 0},
      {"end twice stays", 2, 2, {{End}, {End}}, 5, 5, true},
      {"down from the wrap end keeps the line's end", 2, 2, {{End}, {Down}}, 10, 10, true},
      {"up from the wrap end keeps the line's end", 2, 2, {{End}, {Down}, {Up}}, 5, 5, true},
      {"right to a wrap point shows the caret on the lower line", 4, 4, {{Right}, {Down}}, 10, 10},
      {"a caret at the wrap without intent is on the lower line", 5, 5, {{Home}}, 5, 5},
      {"up from the lower line", 7, 7, {{Up}}, 2, 2},
      {"right at the wrap steps into the lower line", 5, 5, {{Right}}, 6, 6},
  });
}

TEST(CaretNavigation, PageMovesScrollAndStopAtTheEnds) {
  std::string text;
  // Line i starts at 4 * i, and the last break leaves an empty eleventh line at 40.
  for (int i = 0; i < 10; ++i) text += "l" + std::to_string(i) + "\r\n";  // lines of 4 bytes
  EditBuffer b(text);
  RunCases(b, {
      {"page down keeps the column and scrolls", 1, 1, {{PageDown}}, 13, 13, false, 3},
      {"page up from the second line stops at the first", 5, 5, {{PageUp}}, 1, 1, false, -3},
      {"page down near the end stops at the last line", 33, 33, {{PageDown}}, 40, 40, false, 3},
      {"shift page down extends", 1, 1, {{PageDown, true}}, 1, 13, false, 3},
      {"page moves keep the goal column", 2, 2, {{PageDown}, {PageDown}, {PageDown}, {PageUp}}, 26, 26,
       false, -3},
  });
}

TEST(WordMotion, ClassesFollowTheLettersOfWindows1252) {
  struct Case {
    // Unsigned, so that bytes from 0x80 up keep their values instead of turning negative.
    unsigned char byte;
    CharClass want;
  } cases[] = {
      {' ', CharClass::Blank}, {'\t', CharClass::Blank}, {'a', CharClass::Word},
      {'Z', CharClass::Word},  {'7', CharClass::Word},   {'_', CharClass::Word},
      {'<', CharClass::Other}, {'\r', CharClass::Other}, {0x8A, CharClass::Word},   // S caron
      {0x80, CharClass::Other},                                                    // euro sign
      {0xE9, CharClass::Word},  {0xD7, CharClass::Other}, {0xF7, CharClass::Other},  // x and / signs
      {0xB2, CharClass::Word},  {0xA0, CharClass::Other},
  };
  // The cast makes a failure print the byte's number rather than a raw character.
  for (const auto& c : cases) EXPECT_EQ(ClassOfByte(c.byte), c.want) << int(c.byte);
}

TEST(WordMotion, DoubleClickRunsStayInsideTheirDisplayLine) {
  EditBuffer b("<b>hello world</b>\r\nnext");
  // The pair is the run's start and the position just past it: "hello" fills bytes 3 to 7.
  EXPECT_EQ(WordAround(b, 5), (std::pair<Pos, Pos>{3, 8}));    // inside "hello"
  EXPECT_EQ(WordAround(b, 1), (std::pair<Pos, Pos>{1, 2}));    // "b" between brackets
  // Both signs are of class Other and form one run, which ends where the letter b begins at 16.
  EXPECT_EQ(WordAround(b, 14), (std::pair<Pos, Pos>{14, 16})); // "</"
  // Position 18 holds the CR, which is not taken as a run; the answer is the ">" before it.
  EXPECT_EQ(WordAround(b, 18), (std::pair<Pos, Pos>{17, 18})); // at the line end: its last run
  EXPECT_EQ(WordAround(b, 22), (std::pair<Pos, Pos>{20, 24}));
}

}  // namespace
}  // namespace tw
