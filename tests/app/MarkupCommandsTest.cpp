// The markup items of the Edit and Customise menus on the whole program.
#include <gtest/gtest.h>

#include <QAction>

#include "support/ProgramFixture.h"
#include "ui/MemoView.h"

namespace tw::test {
namespace {

// Checks the commands that work on the tag structure around the caret, each started from its menu
// item on the running program. A test puts a page and a caret offset in place with Page, triggers
// the item, then reads the caret, the selection or the text. Commands that find nothing to do
// report it through the error box, which ErrorText reads back.
class MarkupCommandsTest : public ProgramFixture {
 protected:
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it; the caret is then
  // not moved.
  void Page(const std::string& text, Pos caret) {
    ASSERT_TRUE(editor().AssignText(text));
    editor().SetCaret(caret);
  }
  std::string ErrorText() { return platform.messages.empty() ? "" : platform.messages.back().text.toStdString(); }
};

TEST_F(MarkupCommandsTest, itemsHaveTheirCaptionsAndKeys) {
  struct Case {
    const char* item;
    const char* caption;
    const char* keys;
  } cases[] = {
      {"GotoMatchingTag1", "Go to &Matching Tag", "Ctrl+M"},
      {"SelectElement1", "Select &Element", "Ctrl+Shift+M"},
      {"CloseTag1", "C&lose Tag", "Ctrl+Shift+."},
      {"SyntaxColours1", "Syntax &Colours", ""},
  };
  for (const Case& c : cases) {
    QAction* a = form()->Item(QString::fromLatin1(c.item));
    ASSERT_NE(a, nullptr) << c.item;
    EXPECT_EQ(a->text(), QString::fromLatin1(c.caption));
    // Compared as key sequences, so an empty string stands for no shortcut.
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.item;
  }
  QAction* colours = form()->Item(QStringLiteral("SyntaxColours1"));
  EXPECT_TRUE(colours->isCheckable());
  EXPECT_FALSE(colours->isChecked());
}

TEST_F(MarkupCommandsTest, matchingTagGoesToThePartnerAndBack) {
  Page("<div><b>x</b></div>", 2);  // in "div"
  Trigger("GotoMatchingTag1");
  // Offset 2 is one character into the name "div". The closing tag starts at 13 and its name at
  // 15, so the same place is 15 + 1 = 16.
  EXPECT_EQ(editor().Caret(), 16);  // the same place in </div>
  Trigger("GotoMatchingTag1");
  EXPECT_EQ(editor().Caret(), 2);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MarkupCommandsTest, selectElementWidensStepByStep) {
  Page("<div><b>x</b></div>", 8);  // in "x"
  Trigger("SelectElement1");
  EXPECT_EQ(editor().SelectedText(), "<b>x</b>");
  // The second step starts from the selection left by the first and moves out to the enclosing
  // element.
  Trigger("SelectElement1");
  EXPECT_EQ(editor().SelectedText(), "<div><b>x</b></div>");
}

TEST_F(MarkupCommandsTest, closeTagClosesEachOpenElementInItsCaseAsOneUndoStep) {
  Page("<TABLE><TR><TD>a", 16);
  Trigger("CloseTag1");
  Trigger("CloseTag1");
  Trigger("CloseTag1");
  EXPECT_EQ(editor().Text(), "<TABLE><TR><TD>a</TD></TR></TABLE>");
  EXPECT_EQ(editor().Caret(), editor().TextLength());
  Trigger("Undo1");
  // Each closing tag is its own undo step, so only "</TABLE>" goes.
  EXPECT_EQ(editor().Text(), "<TABLE><TR><TD>a</TD></TR>");
  Page("<p>one<br>", 10);
  Trigger("CloseTag1");
  // br takes no closing tag, so the innermost open element is p.
  EXPECT_EQ(editor().Text(), "<p>one<br></p>");
}

TEST_F(MarkupCommandsTest, nothingToDoShowsTheErrorBoxAndChangesNothing) {
  struct Case {
    const char* item;
    const char* page;
    Pos caret;
    const char* message;
  } cases[] = {
      {"GotoMatchingTag1", "<br>text", 2, "No matching tag"},
      {"SelectElement1", "plain text", 3, "No matching tag"},
      {"CloseTag1", "<div>x</div>", 6, "No open tag to close"},
      {"CloseTag1", "<br>", 4, "No open tag to close"},
  };
  for (const Case& c : cases) {
    Page(c.page, c.caret);
    // Emptied for each row, so that the count of one below belongs to this command alone.
    platform.messages.clear();
    Trigger(c.item);
    EXPECT_EQ(editor().Text(), c.page) << c.item;
    EXPECT_EQ(editor().Caret(), c.caret) << c.item;
    EXPECT_EQ(editor().SelectionLength(), 0) << c.item;
    ASSERT_EQ(platform.messages.size(), 1u) << c.item;
    EXPECT_EQ(ErrorText(), std::string(c.message) + ".") << c.item;
  }
}

TEST_F(MarkupCommandsTest, syntaxColoursTogglesWithItsCheck) {
  QAction* colours = form()->Item(QStringLiteral("SyntaxColours1"));
  colours->trigger();
  EXPECT_TRUE(colours->isChecked());
  EXPECT_NE(form()->EditorView()->Colouring(), nullptr);  // the editor paints in colour
  colours->trigger();
  EXPECT_FALSE(colours->isChecked());
  EXPECT_EQ(form()->EditorView()->Colouring(), nullptr);
}

}  // namespace
}  // namespace tw::test
