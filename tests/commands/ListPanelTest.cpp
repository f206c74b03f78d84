// List Options: the number of items, and the panel as the four List
// commands show it.
#include "commands/ListPanel.h"
#include "commands/PanelWindow.h"
#include "editor/CommandError.h"

namespace tw {
namespace {

// Checks how the text of a count becomes a 32-bit number, then drives the list panel by object
// name in the running program. A List command sets the pending kind, picks the buttons to show and
// opens the panel; its OK reads Edit2, builds the lines and puts them in both the editor and the
// clipboard. The tests follow that path for a good count, for a refused one and for the arrow
// keys. Several steps build on state left by the step before, such as the count still in Edit2.
TEST(ItemCount, ReadsWholeNumbersAndRefusesTheRest) {
  struct Good {
    const char* text;
    std::int32_t n;
  } good[] = {{"3", 3}, {" 12 ", 12}, {"+4", 4}, {"-2", -2}, {"0", 0}, {"2147483647", 2147483647}};
  // Spaces around the number and a leading sign are accepted, up to 2147483647, the largest 32-bit
  // signed value; one more is among the refused texts below.
  for (const auto& g : good) EXPECT_EQ(ItemCount(QString::fromLatin1(g.text)), g.n) << g.text;
  for (const char* bad : {"", "abc", "3.5", "0x10", "2147483648", "3 items"}) {
    try {
      ItemCount(QString::fromLatin1(bad));
      // Reached only when ItemCount returned instead of throwing. The failure is not fatal, so the
      // remaining texts are still tried.
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const CommandError& e) {
      // The exception quotes the text as given and has no full stop; the message box in the failed
      // OK test shows one after the same words.
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

// ---------------------------------------------------------------- panel

class ListPanelWindow : public test::PanelWindow {
 protected:
  // Asks whether the button would show if its panel did, so the answer depends on the button's own
  // hidden state and not on whether the window is on screen.
  bool Shown(const char* radio) { return Control<QRadioButton>("GroupBox1", radio)->isVisibleTo(Panel("GroupBox1")); }
};

TEST_F(ListPanelWindow, EachListCommandShowsItsButtonsAndTakesTheKeyboard) {
  struct Case {
    const char* item;
    ListKind kind;
    bool unorderedButtons, orderedButtons, focusInEdit2;
  } cases[] = {
      {"Unordered1", ListKind::Unordered, true, false, true},
      {"Ordered1", ListKind::Ordered, false, true, false},
      {"Directory1", ListKind::Directory, false, false, true},
      {"Menu1", ListKind::Menu, false, false, true},
  };
  for (const auto& c : cases) {
    // Every round starts with the panel closed and the keyboard in the editor; otherwise the
    // visibility and focus left by the previous command could satisfy the checks.
    Panel("GroupBox1")->hide();
    Form1()->EditorView()->setFocus();
    Trigger(c.item);
    EXPECT_TRUE(Panel("GroupBox1")->isVisible()) << c.item;
    EXPECT_EQ(Values().PendingListKind, c.kind) << c.item;
    for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3"})
      EXPECT_EQ(Shown(r), c.unorderedButtons) << c.item << " " << r;
    // Directory and Menu expect false in both loops, so none of the eight type buttons may show
    // for them.
    for (const char* r : {"RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"})
      EXPECT_EQ(Shown(r), c.orderedButtons) << c.item << " " << r;
    // Memo1 is the editor: the ordered command opens the panel but leaves the keyboard where it
    // was.
    EXPECT_EQ(FocusName(), c.focusInEdit2 ? "Edit2" : "Memo1") << c.item;
  }
}

TEST_F(ListPanelWindow, UnorderedThenOrderedInsertAtTheCaretAndHide) {
  // Four characters, the two letters and CR LF, put the caret at the start of the second line.
  StartWith("ab\r\ncd", 4);
  Trigger("Unordered1");
  SetText("GroupBox1", "Edit2", "3");
  Check("GroupBox1", {"RadioButton1"});
  Click("GroupBox1", "Button5");
  const std::string ul = "<ul type=\"disc\">\r\n<li>\r\n<li>\r\n<li>\r\n</ul>\r\n";
  EXPECT_EQ(Editor().Text(), "ab\r\n" + ul + "cd");
  // The list is 18 + 3 * 6 + 7 = 43 characters long, so the caret ends at 47, just before "cd".
  EXPECT_EQ(Editor().Caret(), 4 + static_cast<Pos>(ul.size()));
  EXPECT_EQ(platform.clipboard.Text(), ul);
  EXPECT_FALSE(Panel("GroupBox1")->isVisible());
  EXPECT_TRUE(EditorHasFocus());
  EXPECT_EQ(Values().PendingListKind, ListKind::None);
  EXPECT_EQ(Values().ListTypeValue, "disc");

  // The checked Disc button is hidden now, and the ordered ones are all clear.
  StartWith("", 0);
  Trigger("Ordered1");
  Click("GroupBox1", "Button5");
  // Three items again, because Edit2 still holds the 3 typed for the unordered list.
  EXPECT_EQ(Editor().Text(), "<ol type=\"\">\r\n<li>\r\n<li>\r\n<li>\r\n</ol>\r\n");
  EXPECT_EQ(Values().ListTypeValue, "");

  // A directory list keeps its kind; the next List command sets one anyway.
  Trigger("Directory1");
  // Zero is a valid count and gives the two outer tags with nothing between them.
  SetText("GroupBox1", "Edit2", "0");
  Click("GroupBox1", "Button5");
  EXPECT_EQ(Values().PendingListKind, ListKind::Directory);
  EXPECT_TRUE(Editor().Text().ends_with("<dir>\r\n</dir>\r\n"));
}

TEST_F(ListPanelWindow, AFailedOkReportsAndLeavesEverythingOpen) {
  struct Case {
    QString items;
    QString message;
  } cases[] = {
      {QStringLiteral("three"), QStringLiteral("'three' is not a valid integer value.")},
      // The scratch memo cannot take 3000000 items of six bytes.
      {QStringLiteral("3000000"), QStringLiteral("Text greater than 16 MB: the change was not made.")},
  };
  for (const auto& c : cases) {
    StartWith("keep", 2);
    // A known clipboard text reveals any copy made before the failure.
    platform.clipboard.SetText("old");
    platform.messages.clear();
    Trigger("Menu1");
    SetText("GroupBox1", "Edit2", c.items);
    Click("GroupBox1", "Button5");
    ASSERT_EQ(platform.messages.size(), 1u) << c.items.toStdString();
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(platform.messages[0].caption, "Tagwright");
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(Editor().Text(), "keep");
    EXPECT_EQ(Editor().Caret(), 2);
    EXPECT_EQ(platform.clipboard.Text(), "old");
    EXPECT_TRUE(Panel("GroupBox1")->isVisible());
    // The kind stays pending along with the open panel, whereas the successful unordered OK above
    // reset it to None.
    EXPECT_EQ(Values().PendingListKind, ListKind::Menu);
  }
}

TEST_F(ListPanelWindow, ArrowsMoveThroughTheShownButtonsAndCheckThem) {
  Trigger("Ordered1");
  Check("GroupBox1", {"RadioButton3"});  // a hidden unordered one
  // The ordered command does not move the keyboard into the panel, so the walk needs its starting
  // button focused by hand.
  Control<QRadioButton>("GroupBox1", "RadioButton4")->setFocus(Qt::OtherFocusReason);
  // Reading order: A, i, a, 1, I; every arrow moves, round the ends too.
  struct Step {
    Qt::Key key;
    const char* reached;
  } steps[] = {{Qt::Key_Right, "RadioButton7"}, {Qt::Key_Down, "RadioButton5"},
               {Qt::Key_Up, "RadioButton7"},    {Qt::Key_Left, "RadioButton4"},
               {Qt::Key_Left, "RadioButton6"},  {Qt::Key_Right, "RadioButton4"}};
  // Each key starts where the last one ended: from 4 to 7, 5, 7, 4, then round the end to 6 and
  // back to 4.
  for (const auto& s : steps) {
    Key(s.key);
    EXPECT_EQ(FocusName(), s.reached);
    EXPECT_TRUE(Control<QRadioButton>("GroupBox1", s.reached)->isChecked()) << s.reached;
  }
  // Checking a shown button must also clear a hidden one, since all eight exclude each other.
  EXPECT_FALSE(Control<QRadioButton>("GroupBox1", "RadioButton3")->isChecked());
  SetText("GroupBox1", "Edit2", "1");
  Click("GroupBox1", "Button5");
  // The walk ended on RadioButton4, hence type A, and a count of 1 gives a single item line.
  EXPECT_TRUE(Editor().Text().starts_with("<ol type=\"A\">\r\n<li>\r\n</ol>\r\n"));
}

}  // namespace
}  // namespace tw
