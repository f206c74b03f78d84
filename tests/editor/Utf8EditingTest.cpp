// Editing a UTF-8 document: one sequence is one character for the caret,
// the selection, deletion, word moves and wrap; the byte-order mark stays in
// front of the caret; the text never stops being valid UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CaretNavigation.h"
#include "editor/EditBuffer.h"
#include "editor/Encoding.h"
#include "editor/WordMotion.h"
#include "support/EditorLayout.h"

namespace tw {
namespace {

const std::string kBom = "\xEF\xBB\xBF";
const std::string kE = "\xC3\xA9";             // é, 2 bytes
const std::string kEuro = "\xE2\x82\xAC";      // €, 3 bytes
const std::string kSun = "\xE6\x97\xA5";       // 日, 3 bytes
const std::string kClef = "\xF0\x9D\x84\x9E";  // 𝄞, 4 bytes

// Fixed-pitch geometry: every character is 10 pixels wide.
class FixedPitch : public LineGeometry {
 public:
  explicit FixedPitch(const EditBuffer& b) : b_(b) {}
  double XOfPosition(LineNo line, Pos p) const override {
    const Pos start = *b_.LineOffset(line);
    return 10.0 * static_cast<double>(CountChars(std::string_view(b_.Text()).substr(
                      static_cast<std::size_t>(start), static_cast<std::size_t>(p - start)),
                                                 b_.Encoding()));
  }
  Pos PositionAtX(LineNo line, double x) const override {
    Pos p = *b_.LineOffset(line);
    for (double cx = 5; cx <= x && p < b_.LineEnd(line); cx += 10) p = NextCharStart(b_.Text(), p, b_.Encoding());
    return p;
  }
  LineNo LinesPerPage() const override { return 3; }

 private:
  const EditBuffer& b_;
};

CaretTarget Move(const EditBuffer& b, CaretMove move, bool extend = false) {
  FixedPitch geometry(b);
  return CaretNavigator(b, geometry).Target(move, extend, {});
}

EditBuffer& Utf8(EditBuffer& b, const std::string& text) {
  EXPECT_TRUE(b.AssignText(text, TextEncoding::Utf8));
  EXPECT_EQ(b.Encoding(), TextEncoding::Utf8);
  return b;
}

// Each text has one multi-byte character `ch` standing at byte `at`.
struct MultiByteCase {
  const char* what;
  std::string text;
  Pos at;          // byte index of the character
  std::string ch;  // its bytes
};

std::vector<MultiByteCase> MultiByteTexts() {
  return {
      {"2-byte", "caf" + kE + "!", 3, kE},
      {"3-byte", "5" + kEuro + "x", 1, kEuro},
      {"3-byte CJK", "a" + kSun + "b", 1, kSun},
      {"4-byte", "x" + kClef + "y", 1, kClef},
      {"after a BOM", kBom + kE + "z", 3, kE},
  };
}

TEST(Utf8Editing, EveryKeyStepsOverASequenceWhole) {
  for (const MultiByteCase& c : MultiByteTexts()) {
    SCOPED_TRACE(c.what);
    EditBuffer b;
    Utf8(b, c.text);
    const Pos after = c.at + static_cast<Pos>(c.ch.size());
    // Right from before the character lands after it; Left comes back.
    b.SetCaret(c.at);
    EXPECT_EQ(Move(b, CaretMove::CharRight).caret, after);
    b.SetCaret(after);
    EXPECT_EQ(Move(b, CaretMove::CharLeft).caret, c.at);
    // Shift+Right selects exactly its bytes.
    b.SetCaret(c.at);
    const CaretTarget extended = Move(b, CaretMove::CharRight, true);
    b.SetSelection(extended.anchor, extended.caret);
    EXPECT_EQ(b.SelectedText(), c.ch);
    // A caret put inside the sequence (a click, a stale position) snaps to its start.
    b.SetCaret(c.at + 1);
    EXPECT_EQ(b.Caret(), c.at);
    b.SetSelection(after - 1, c.at + 1);
    EXPECT_EQ(b.Anchor(), c.at);
    // Backspace after it and Delete before it remove the whole sequence.
    b.SetCaret(after);
    ASSERT_TRUE(b.DeleteBackward());
    EXPECT_EQ(b.Text(), c.text.substr(0, static_cast<std::size_t>(c.at)) +
                            c.text.substr(static_cast<std::size_t>(after)));
    b.UndoLast();
    b.SetCaret(c.at);
    ASSERT_TRUE(b.DeleteForward());
    EXPECT_EQ(b.Text(), c.text.substr(0, static_cast<std::size_t>(c.at)) +
                            c.text.substr(static_cast<std::size_t>(after)));
    EXPECT_TRUE(IsValidUtf8(b.Text()));
  }
}

TEST(Utf8Editing, TheSameBytesInWindows1252AreOneCharacterEach) {
  EditBuffer b("caf\xC3\xA9!");
  ASSERT_EQ(b.Encoding(), TextEncoding::Windows1252);
  b.SetCaret(4);
  EXPECT_EQ(b.Caret(), 4);
  EXPECT_EQ(Move(b, CaretMove::CharRight).caret, 5);
  b.SetCaret(5);
  ASSERT_TRUE(b.DeleteBackward());
  EXPECT_EQ(b.Text(), "caf\xC3!");
}

TEST(Utf8Editing, TheCaretNeverStandsBeforeTheByteOrderMark) {
  EditBuffer b;
  Utf8(b, kBom + "ab\r\ncd");
  EXPECT_EQ(b.Caret(), 3);  // after the assignment
  b.SetCaret(0);
  EXPECT_EQ(b.Caret(), 3);
  EXPECT_EQ(Move(b, CaretMove::CharLeft).caret, 3);
  EXPECT_EQ(Move(b, CaretMove::TextStart).caret, 3);
  EXPECT_FALSE(b.DeleteBackward());
  b.SelectAllText();
  EXPECT_EQ(b.SelectedText(), "ab\r\ncd");
  // Typing over everything keeps the mark, and a line inserted first goes after it.
  ASSERT_TRUE(b.ReplaceSelection("x"));
  EXPECT_EQ(b.Text(), kBom + "x");
  b.InsertLine(0, "top");
  EXPECT_EQ(b.Text(), kBom + "top\r\nx");
  b.SetLineWrap(true);
  EXPECT_EQ(b.Caret(), 3);
}

TEST(Utf8Editing, WordMovesTakeLettersOfAnyScriptAsWords) {
  const std::string text = "caf" + kE + " " + kSun + kSun + "-x";  // "café 日日-x"
  EditBuffer b;
  Utf8(b, text);
  b.SetCaret(0);
  EXPECT_EQ(Move(b, CaretMove::WordRight).caret, 6);   // past "café "
  b.SetCaret(6);
  EXPECT_EQ(Move(b, CaretMove::WordRight).caret, 12);  // past "日日"
  b.SetCaret(12);
  EXPECT_EQ(Move(b, CaretMove::WordLeft).caret, 6);
  EXPECT_EQ(WordAround(b, 7), std::make_pair(Pos{6}, Pos{12}));  // a double-click inside 日
  // A dash and quotes are not letters.
  EXPECT_EQ(ClassOfCodePoint(0x2014), CharClass::Other);
  EXPECT_EQ(ClassOfCodePoint(0x201C), CharClass::Other);
  EXPECT_EQ(ClassOfCodePoint(0x00E9), CharClass::Word);
}

TEST(Utf8Editing, WrapBreaksBetweenSequencesAndCountsThemOnce) {
  // Ten pixels a byte and no wide table: each character counts its first
  // byte's advance once, so "日日日日" is 40 pixels, not 120.
  WrapMetrics m = FixedMetrics(35);
  EditBuffer b;
  Utf8(b, kSun + kSun + kSun + kSun);
  b.SetWrapMetrics(m);
  b.SetLineWrap(true);
  ASSERT_EQ(b.DisplayLineCount(), 2);
  EXPECT_EQ(*b.LineOffset(1), 9);  // after the third character, not inside one
  EXPECT_TRUE(SameLinesAsFresh(b));  // laid out afresh as UTF-8 too
  // With a wide table the characters take its widths: one 20-pixel 日 a line.
  m.wideAdvance = [](char32_t c) { return c == 0x65E5 ? 20.0 : 10.0; };
  b.SetWrapMetrics(m);
  ASSERT_EQ(b.DisplayLineCount(), 4);
  EXPECT_EQ(*b.LineOffset(1), 3);
  EXPECT_EQ(*b.LineOffset(3), 9);
  // Caret moves at the wrap point stay on boundaries.
  b.SetCaret(3);
  EXPECT_EQ(Move(b, CaretMove::CharRight).caret, 6);
}

TEST(Utf8Editing, BytesThatAreNotUtf8ArriveAsWindows1252) {
  EditBuffer b;
  Utf8(b, "a");
  b.SetCaret(1);
  MemoryClipboard clipboard;
  clipboard.SetText("\xE9\x80");  // é € from a Windows-1252 text
  ASSERT_TRUE(b.PasteClipboard(clipboard));
  EXPECT_EQ(b.Text(), "a" + kE + kEuro);
  ASSERT_TRUE(b.TypeText("\xFC"));
  EXPECT_EQ(b.Text(), "a" + kE + kEuro + "\xC3\xBC");
  b.AppendLine("\xE9");
  EXPECT_EQ(b.Text(), "a" + kE + kEuro + "\xC3\xBC\r\n" + kE);
  // Valid UTF-8 goes in as it is.
  ASSERT_TRUE(b.ReplaceSelection(kSun));
  EXPECT_TRUE(b.Text().ends_with(kSun));
  EXPECT_TRUE(IsValidUtf8(b.Text()));
}

TEST(Utf8Editing, SwitchingRereadsTheBytesAsWordWrapDoes) {
  EditBuffer b("caf\xC3\xA9");
  b.SetCaret(5);
  ASSERT_TRUE(b.TypeText("!"));
  ASSERT_TRUE(b.CanUndo());
  ASSERT_TRUE(b.SetEncoding(TextEncoding::Utf8));
  EXPECT_EQ(b.Text(), "caf\xC3\xA9!");
  EXPECT_TRUE(b.ModifiedFlag());
  EXPECT_FALSE(b.CanUndo());
  EXPECT_EQ(b.Caret(), 0);
  // Invalid UTF-8 is refused whole.
  EditBuffer latin("caf\xE9");
  latin.SetCaret(2);
  EXPECT_FALSE(latin.SetEncoding(TextEncoding::Utf8));
  EXPECT_EQ(latin.Encoding(), TextEncoding::Windows1252);
  EXPECT_EQ(latin.Caret(), 2);
  // Back to Windows-1252 every byte is a character again.
  ASSERT_TRUE(b.SetEncoding(TextEncoding::Windows1252));
  b.SetCaret(4);
  EXPECT_EQ(b.Caret(), 4);
}

TEST(Utf8Editing, WholeTextsChooseTheirEncoding) {
  EditBuffer b;
  Utf8(b, kE);
  b.ClearText();  // a new page
  EXPECT_EQ(b.Encoding(), TextEncoding::Windows1252);
  Utf8(b, kE);
  ASSERT_TRUE(b.AssignText("\xE9"));
  EXPECT_EQ(b.Encoding(), TextEncoding::Windows1252);
  // Bytes that are not UTF-8 are never read as it.
  ASSERT_TRUE(b.AssignText("\xE9", TextEncoding::Utf8));
  EXPECT_EQ(b.Encoding(), TextEncoding::Windows1252);
  EXPECT_EQ(b.Text(), "\xE9");
}

}  // namespace
}  // namespace tw
