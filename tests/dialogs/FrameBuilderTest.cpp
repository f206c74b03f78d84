// The Frame Builder dialog: its layouts, boxes, buttons and keys.
#include "dialogs/FrameBuilder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <map>
#include <string>

#include "support/DialogFixture.h"
#include "support/Lines.h"

namespace tw {
namespace {

using test::Joined;
using test::Lines;

// The document around the frame set's lines.
Lines Doc(const Lines& middle) {
  // These four lines come before the middle part, so the first frame set line has index 4; other
  // tests read it with LineText(4). An empty middle still gives five lines.
  Lines d = {"<HTML>", "<HEAD>", "<TITLE> Add Title Here </TITLE>", "</HEAD>"};
  d.insert(d.end(), middle.begin(), middle.end());
  d.emplace_back("</HTML>");
  return d;
}

class FrameBuilderWindow : public test::DialogFixture<FrameBuilderDialog> {
 protected:
  // No layout can produce this text, so comparing the editor with it shows whether a page was left
  // alone or replaced.
  FrameBuilderWindow() : DialogFixture("old page\r\nkept until confirmed", 3) {}

  template <typename T>
  T* Control(const char* name) { return Child<T>(name); }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
  // Sends a real mouse click instead of calling setChecked, so the dialog reacts as it would to a
  // user. The number completes the object name: 3 presses RadioButton3.
  void Choose(int layout) {
    QTest::mouseClick(Control<QRadioButton>(("RadioButton" + std::to_string(layout)).c_str()),
                      Qt::LeftButton);
  }
};

// All four cases run on one dialog object, so each pass must first undo what the previous pass
// left in the boxes and in the editor.
TEST_F(FrameBuilderWindow, coolBananasReplacesTheDocumentInEachLayout) {
  const std::string start = R"(<FRAME SRC="" NAME="" SCROLLING="Auto">)";
  const struct {
    const char* what;
    int layout;
    // Only boxes that differ from the star are listed. With Edit4 set to 20%, the second row keeps
    // its star and the result is ROWS="20%,*".
    std::vector<std::pair<const char*, const char*>> typed;  // box, text
    Lines expected;
  } cases[] = {
      {"two columns at start values", 1, {},
       Doc({R"(<FRAMESET COLS="*,*">)", start, start, "</FRAMESET>"})},
      {"two rows with 20% in H1", 2, {{"Edit4", "20%"}},
       Doc({R"(<FRAMESET ROWS="20%,*">)", start, start, "</FRAMESET>"})},
      {"columns above a row", 3, {{"Edit3", "100"}, {"Edit11", "200"}, {"Edit12", "50"}},
       Doc({R"(<FRAMESET ROWS="*,50">)", R"(<FRAMESET COLS="100,200">)", start, start,
            "</FRAMESET>", start, "</FRAMESET>"})},
      {"a row above columns", 4, {{"Edit3", "100"}, {"Edit11", "200"}, {"Edit12", "50"}},
       Doc({R"(<FRAMESET ROWS="50,*">)", start, R"(<FRAMESET COLS="100,200">)", start, start,
            "</FRAMESET>", "</FRAMESET>"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The undo that ends each pass leaves the editor empty, so the old page has to be put back for
    // the next case to have something to replace.
    editor.AssignText("old page\r\nkept until confirmed");
    editor.SetCaret(3);
    Open();
    Click("Button2");  // No Chance, then back to the start values of the boxes
    // Button2 leaves a single space in these boxes, not an empty string. Without the clearing, the
    // frames would come out with SRC=" " NAME=" " and not match the empty attributes in start.
    for (const char* e : {"Edit1", "Edit5", "Edit6"}) Edit(e)->clear();
    for (const char* n : {"ComboBox4", "ComboBox5", "ComboBox6"})
      Control<QComboBox>(n)->setEditText("");
    Choose(c.layout);
    for (const auto& [box, text] : c.typed) {
      // Selecting first makes the typed text replace the star; otherwise 20% would be added next
      // to it.
      Edit(box)->selectAll();
      QTest::keyClicks(Edit(box), text);
    }
    Click("Button1");
    const std::string doc = Joined(c.expected);
    EXPECT_EQ(editor.Text(), doc);
    // The whole page was replaced, so the caret set to 3 above must now stand at the end of the
    // new document.
    EXPECT_EQ(editor.SelectionStart(), static_cast<Pos>(doc.size()));
    EXPECT_TRUE(editor.ModifiedFlag());
    EXPECT_EQ(platform.clipboard.Text(), doc);
    EXPECT_EQ(scratch.Text(), "Memo2");  // the dialog's own memo carries the document
    EXPECT_FALSE(form->isVisible());

    // One undo takes back the inserted document but not the removal of the old page, so the editor
    // ends up empty.
    editor.UndoLast();
    EXPECT_EQ(editor.Text(), "");
  }
  // One call for each of the four Button1 clicks; the Button2 clicks add none because they leave
  // the dialog open.
  EXPECT_EQ(focusCalls, 4);
}

TEST_F(FrameBuilderWindow, startValuesAndCoolBananasWithoutALayout) {
  Open();
  for (const char* e : {"Edit1", "Edit5", "Edit6"}) EXPECT_EQ(Edit(e)->text(), "") << e;
  for (const char* e : {"Edit3", "Edit4", "Edit9", "Edit11", "Edit10", "Edit12"})
    EXPECT_EQ(Edit(e)->text(), "*") << e;
  for (const char* n : {"ComboBox4", "ComboBox5", "ComboBox6"}) {
    auto* c = Control<QComboBox>(n);
    EXPECT_EQ(c->currentText(), "") << n;
    // A wrong count ends the test here, before items 0 and 3 are read.
    ASSERT_EQ(c->count(), 4);
    EXPECT_EQ(c->itemText(0), "_blank");
    EXPECT_EQ(c->itemText(3), "_top");
  }
  for (const char* n : {"ComboBox1", "ComboBox2", "ComboBox3"})
    EXPECT_EQ(Control<QComboBox>(n)->currentText(), "Auto") << n;
  // No layout is chosen at first, which makes the Button1 click below the case without a layout.
  for (int i = 1; i <= 4; ++i)
    EXPECT_FALSE(Control<QRadioButton>(("RadioButton" + std::to_string(i)).c_str())->isChecked());
  // Until a layout is chosen nothing is hidden, so frame 3's row and all six size boxes are
  // visible too.
  for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(w->isVisibleTo(form.get())) << w->objectName().toStdString();

  // Without a layout there are no frame set lines, yet the old page is still replaced, by the five
  // surrounding lines alone, and the dialog closes.
  Click("Button1");
  EXPECT_EQ(editor.Text(), Joined(Doc({})));
  EXPECT_FALSE(form->isVisible());
}

// A layout shows exactly the size boxes its document reads, and frame 3's
// row exactly when the document has a third frame.
TEST_F(FrameBuilderWindow, layoutsShowTheBoxesTheyReadAndSetTheHeight) {
  const char* row3[] = {"Edit6", "SpeedButton3", "ComboBox6", "ComboBox3", "CheckBox3"};
  const char* alwaysShown[] = {"Edit1", "SpeedButton1", "ComboBox4", "ComboBox1", "CheckBox1",
                               "Edit5", "SpeedButton2", "ComboBox5", "ComboBox2", "CheckBox2",
                               "Button1", "Button2", "Button3"};
  const char* sizeBoxes[] = {"Edit3", "Edit4", "Edit9", "Edit11", "Edit10", "Edit12"};
  // The two heights differ by 35 (263 - 228), the space gained or lost with frame 3's row.
  const struct {
    int layout;
    int frames;
    int outerHeight;
  } cases[] = {{1, 2, 228}, {2, 2, 228}, {3, 3, 263}, {4, 3, 263}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    // Button1 hides the dialog at the end of each pass, so it has to be shown again before its
    // controls can be visible.
    Open();
    Choose(c.layout);
    for (const char* n : row3) EXPECT_EQ(Control<QWidget>(n)->isVisible(), c.frames == 3) << n;
    // height() covers only the client area, while the table holds outer heights, so the decoration
    // is added before comparing.
    EXPECT_EQ(form->height() + FrameBuilderDialog::kDecorationHeight, c.outerHeight);
    EXPECT_EQ(form->width(), 515);
    for (const char* n : alwaysShown) {
      QWidget* w = Control<QWidget>(n);
      EXPECT_TRUE(w->isVisible()) << n;
      // Guards against a shorter window cutting off controls that should stay reachable.
      EXPECT_LE(w->geometry().bottom(), form->height()) << n;
    }
    // Each size box gets its own name in angle brackets as a marker, so finding <Edit3> in the
    // document proves that Edit3 was read. Visibility must be noted before Button1 is clicked,
    // because nothing in a hidden dialog counts as visible.
    std::map<std::string, bool> shown;
    for (const char* n : sizeBoxes) {
      Edit(n)->setText(QStringLiteral("<%1>").arg(QLatin1String(n)));
      shown[n] = Edit(n)->isVisible();
    }
    Click("Button1");
    const std::string doc(editor.Text());
    for (const char* n : sizeBoxes)
      EXPECT_EQ(doc.find("<" + std::string(n) + ">") != std::string::npos, shown[n]) << n;
    // The space after FRAME keeps the <FRAMESET tags out of the count. Searching on from at + 1
    // moves past the tag just found, so the loop ends.
    std::size_t frames = 0;
    for (auto at = doc.find("<FRAME "); at != std::string::npos; at = doc.find("<FRAME ", at + 1)) ++frames;
    EXPECT_EQ(frames, static_cast<std::size_t>(c.frames));
  }
}

TEST_F(FrameBuilderWindow, noChanceResetsTheBoxesButNotTheLayout) {
  Open();
  Choose(3);
  // Neither the x nor the set check marks are reset values, so a control that Button2 missed would
  // show up below.
  for (const char* e : {"Edit1", "Edit5", "Edit6", "Edit3", "Edit4", "Edit9", "Edit10", "Edit11",
                        "Edit12"})
    Edit(e)->setText("x");
  for (const char* n : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                        "ComboBox6"})
    Control<QComboBox>(n)->setCurrentIndex(1);
  for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3"})
    Control<QCheckBox>(n)->setChecked(true);

  Click("Button2");
  // The reset differs from a new dialog here: source and name boxes get one space, whereas at
  // first they are empty.
  for (const char* e : {"Edit1", "Edit5", "Edit6"}) EXPECT_EQ(Edit(e)->text(), " ") << e;
  for (const char* e : {"Edit3", "Edit4", "Edit9", "Edit10", "Edit11", "Edit12"})
    EXPECT_EQ(Edit(e)->text(), "*") << e;
  for (const char* n : {"ComboBox4", "ComboBox5", "ComboBox6"})
    EXPECT_EQ(Control<QComboBox>(n)->currentText(), " ") << n;
  for (const char* n : {"ComboBox1", "ComboBox2", "ComboBox3"})
    EXPECT_EQ(Control<QComboBox>(n)->currentText(), "Auto") << n;
  for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3"})
    EXPECT_FALSE(Control<QCheckBox>(n)->isChecked()) << n;
  // The reset neither closes the dialog nor touches the layout, so frame 3's row and the taller
  // window remain.
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(Control<QRadioButton>("RadioButton3")->isChecked());
  EXPECT_TRUE(Edit("Edit6")->isVisible());
  EXPECT_EQ(form->height() + FrameBuilderDialog::kDecorationHeight, 263);

  // The spaces left by the reset are not trimmed: they reach the document as they are, in all
  // three frames.
  Click("Button1");
  const std::string blank = R"(<FRAME SRC=" " NAME=" " SCROLLING="Auto">)";
  EXPECT_EQ(editor.Text(), Joined(Doc({R"(<FRAMESET ROWS="*,*">)", R"(<FRAMESET COLS="*,*">)",
                                       blank, blank, "</FRAMESET>", blank, "</FRAMESET>"})));
}

TEST_F(FrameBuilderWindow, browseFillsItsSourceBoxWithTheLowerCaseNamePart) {
  Open();
  // Layout 4 has three frames, so the third browse button is visible and can be clicked.
  Choose(4);
  Edit("Edit5")->setText("keep.htm");
  // One answer for each browse click, in order. The nullopt is a file dialog that was cancelled,
  // and Edit5 must then keep its text.
  platform.openAnswers = {QStringLiteral("/Site/Pages/Main Page.HTM"), std::nullopt,
                          QStringLiteral("/other/Top.htm")};
  Click("SpeedButton1");
  Click("SpeedButton2");
  Click("SpeedButton3");
  EXPECT_EQ(Edit("Edit1")->text(), "main page.htm");
  EXPECT_EQ(Edit("Edit5")->text(), "keep.htm");
  EXPECT_EQ(Edit("Edit6")->text(), "top.htm");
  ASSERT_EQ(platform.openDialogs.size(), 3u);
  EXPECT_EQ(platform.openDialogs[0].filter, "");
  // The next file dialog starts from the last chosen file, with its full path and original case;
  // only the box gets the shortened lower-case name. The cancelled second dialog changes nothing,
  // so the third starts from the same file.
  EXPECT_EQ(platform.openDialogs[1].initialName, "/Site/Pages/Main Page.HTM");
  EXPECT_EQ(platform.openDialogs[2].initialName, "/Site/Pages/Main Page.HTM");

  Control<QCheckBox>("CheckBox1")->setChecked(true);
  Control<QCheckBox>("CheckBox3")->setChecked(true);
  Control<QComboBox>("ComboBox5")->setEditText("_self");
  Control<QComboBox>("ComboBox3")->setEditText("No");
  Click("Button1");
  EXPECT_EQ(editor.LineText(4), R"(<FRAMESET ROWS="*,*">)");
  EXPECT_EQ(editor.LineText(5), R"(<FRAME SRC="top.htm" NAME="" SCROLLING="No" NORESIZE>)");
  EXPECT_EQ(editor.LineText(7), R"(<FRAME SRC="main page.htm" NAME="" SCROLLING="Auto" NORESIZE>)");
  EXPECT_EQ(editor.LineText(8), R"(<FRAME SRC="keep.htm" NAME="_self" SCROLLING="Auto">)");
}

// If Enter pressed Button1, a half-filled dialog would replace the whole page.
TEST_F(FrameBuilderWindow, enterInABoxPressesNoButton) {
  Open();
  Choose(1);
  for (const char* e : {"Edit1", "Edit3", "Edit5"}) {
    Edit(e)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(editor.Text(), "old page\r\nkept until confirmed");
}

TEST_F(FrameBuilderWindow, letMeOutKeepsTheOldTextAndShowingAgainKeepsEverything) {
  Open();
  Choose(2);
  Edit("Edit4")->setText("30%");
  Click("Button3");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.Text(), "old page\r\nkept until confirmed");
  // No value at all, not an empty text: leaving by Button3 never writes to the clipboard.
  EXPECT_FALSE(platform.clipboard.Text().has_value());
  EXPECT_EQ(focusCalls, 1);

  // Closing only hides the dialog, so the same object comes back with its layout, texts and
  // height.
  Open();
  EXPECT_TRUE(Control<QRadioButton>("RadioButton2")->isChecked());
  EXPECT_EQ(Edit("Edit4")->text(), "30%");
  EXPECT_FALSE(Edit("Edit6")->isVisible());
  EXPECT_EQ(form->height() + FrameBuilderDialog::kDecorationHeight, 228);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(FrameBuilderWindow, keyboardAloneChoosesALayoutFillsTheBoxesAndConfirms) {
  Open();
  // An editable combo box gives the focus to its inner line edit, so the combo box is found one
  // step up, as the parent. With no focus the name is empty.
  auto focused = [] {
    QWidget* w = QApplication::focusWidget();
    if (w && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
    return w ? w->objectName() : QString();
  };
  EXPECT_EQ(focused(), "RadioButton1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(Control<QRadioButton>("RadioButton1")->isChecked());
  // In an exclusive radio group an arrow key moves the focus and checks the button it reaches, so
  // two steps lead from layout 1 to 3, and the dialog must follow each change.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(focused(), "RadioButton3");
  EXPECT_TRUE(Control<QRadioButton>("RadioButton3")->isChecked());
  EXPECT_TRUE(Edit("Edit6")->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(Control<QRadioButton>("RadioButton2")->isChecked());
  EXPECT_FALSE(Edit("Edit6")->isVisible());
  EXPECT_EQ(form->height() + FrameBuilderDialog::kDecorationHeight, 228);

  // The group is one stop; then the visible boxes row by row, then the buttons.
  const QStringList expected = {"Edit1",     "SpeedButton1", "ComboBox4", "Edit4",
                                "ComboBox1", "CheckBox1",    "Edit5",     "SpeedButton2",
                                "ComboBox5", "Edit11",       "ComboBox2", "CheckBox2",
                                "Button1",   "Button2",      "Button3",   "RadioButton2"};
  // Layout 2 is active: Edit4 and Edit11 are its two size boxes and frame 3's row is skipped. The
  // sixteenth Tab returns to RadioButton2, the checked button, not to the first of the group.
  QStringList visited;
  for (int i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focused();
  }
  EXPECT_EQ(visited, expected);

  // Focus given for the Tab reason selects the text in a line edit, so the typed digits replace
  // the star.
  Edit("Edit4")->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(QApplication::focusWidget(), "10");
  Alt(Qt::Key_N);
  EXPECT_EQ(Edit("Edit1")->text(), " ");
  EXPECT_EQ(Edit("Edit4")->text(), "*");
  Edit("Edit4")->selectAll();  // the focus stayed in the box
  QTest::keyClicks(QApplication::focusWidget(), "40%");
  // Layout 2 is still chosen and Edit4 holds 40%, which gives the first row size in the line
  // checked below.
  Alt(Qt::Key_C);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.LineText(4), R"(<FRAMESET ROWS="40%,*">)");

  Open();
  Alt(Qt::Key_L);
  EXPECT_FALSE(form->isVisible());
  // One call from confirming and one from leaving; the reset by Alt+N adds none.
  EXPECT_EQ(focusCalls, 2);
}

}  // namespace
}  // namespace tw
