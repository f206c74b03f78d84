// Form element builder: the element lines, and the Form Properties dialog's
// panels, buttons and keys.
#include "dialogs/FormProperties.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "support/DialogFixture.h"
#include "support/Lines.h"

namespace tw {
namespace {

using test::Joined;
using test::Lines;

// ------------------------------------------------------------ element lines

TEST(FormLines, BuildTheElementsFromTheFields) {
  const std::string longName(300, 'n');
  const struct {
    const char* what;
    std::string got;
    std::string expected;
  } cases[] = {
      {"text input", InputLine(InputKind::Text, "who", "20", "40"),
       R"(<input type="text" name="who" size="20" maxlength="40">)"},
      {"text input, all boxes empty", InputLine(InputKind::Text, "", "", ""),
       R"(<input type="text" name="" size="" maxlength="">)"},
      {"text area", InputLine(InputKind::TextArea, "notes", "4", "40"),
       R"(<textarea name="notes" rows="4" cols="40"></textarea>)"},
      {"radio, checked right after radio", RadioLine(true, "r", "1"),
       R"(<input type="radio" checked name="r" value="1">)"},
      {"radio", RadioLine(false, "r", ""), R"(<input type="radio" name="r" value="">)"},
      {"check box, checked", CheckBoxLine(true, "c", "y"),
       R"(<input type="checkbox" checked name="c" value="y">)"},
      {"check box", CheckBoxLine(false, "", "y"), R"(<input type="checkbox" name="" value="y">)"},
      // A line past 255 characters keeps its end.
      {"long name kept whole", InputLine(InputKind::TextArea, longName, "1", "2"),
       "<textarea name=\"" + longName + "\" rows=\"1\" cols=\"2\"></textarea>"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(FormLines, SkeletonHasTheAddressThreeBlanksAndTheButtons) {
  EXPECT_EQ(FormSkeleton("http://"),
            Lines({R"(<form method="post" action="http://">)", " ", " ", " ",
                   R"(<input type="submit" value="Submit">)", R"(<input type="reset" value="Reset">)",
                   "</form>"}));
}

TEST(FormLines, SelectionListMarksItemsEqualToTheDefaultIgnoringAsciiCase) {
  const std::string open = R"(<select multiple size="3" name="colour">)";
  const struct {
    const char* what;
    Lines items;
    std::string selected;
    Lines expected;
  } cases[] = {
      {"the worked example", {"Red", "Green", "Blue"}, "green",
       {open, R"(<option  value="Red">Red)", R"(<option selected value="Green">Green)",
        R"(<option  value="Blue">Blue)", "</select>"}},
      {"typed in capitals", {"Red"}, "RED", {open, R"(<option selected value="Red">Red)", "</select>"}},
      {"every equal item is marked", {"a", "A", "b"}, "a",
       {open, R"(<option selected value="a">a)", R"(<option selected value="A">A)",
        R"(<option  value="b">b)", "</select>"}},
      // Only A to Z fold: accented letters must match byte for byte.
      {"accented letters do not fold", {"\xC9t\xE9"}, "\xE9T\xE9",
       {open, "<option  value=\"\xC9t\xE9\">\xC9t\xE9", "</select>"}},
      {"no default, nothing marked", {"x"}, "", {open, R"(<option  value="x">x)", "</select>"}},
      {"an empty first item ends the list at once", {"", "Red"}, "Red", {open, "</select>"}},
      {"the first empty item ends the list", {"a", "", "b"}, "", {open, R"(<option  value="a">a)", "</select>"}},
      {"no items at all", {}, "", {open, "</select>"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SelectionList("colour", "3", c.items, c.selected), c.expected) << c.what;
}

// ------------------------------------------------------------------ dialog

class FormProperties : public test::DialogFixture<FormPropertiesDialog> {
 protected:
  QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
  QGroupBox* Panel(const char* name) { return Child<QGroupBox>(name); }
  // Runs a Forms menu entry and waits for the window, as the user sees it.
  void Entry(void (FormPropertiesDialog::*entry)()) {
    ((*form).*entry)();
    Activate();
  }
};

TEST_F(FormProperties, TextareaYeahInsertsEmptiesTheBoxesAndStaysOpen) {
  Entry(&FormPropertiesDialog::Textarea1Click);
  EXPECT_EQ(Focused(), "Edit3");
  Type("notes");
  Key(Qt::Key_Tab);
  Type("4");
  Key(Qt::Key_Tab);
  Type("40");
  Alt(Qt::Key_Y);
  const std::string line = R"(<textarea name="notes" rows="4" cols="40"></textarea>)";
  EXPECT_EQ(editor.Text(), "ab" + line + "\r\ncd");
  EXPECT_EQ(editor.Caret(), static_cast<Pos>(2 + line.size() + 2));
  EXPECT_EQ(platform.clipboard.Text(), line + "\r\n");
  for (const char* box : {"Edit1", "Edit3", "Edit4"}) EXPECT_EQ(Edit(box)->text(), "") << box;
  EXPECT_EQ(Focused(), "Edit3");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(scratch.Text(), "Memo2");  // the dialog's own scratch memo carried it
}

TEST_F(FormProperties, FormYesInsertsTheSkeletonAndHides) {
  Entry(&FormPropertiesDialog::Form1Click);
  EXPECT_EQ(Focused(), "Edit5");
  EXPECT_EQ(Edit("Edit5")->text(), "http://");
  EXPECT_EQ(Edit("Edit5")->font().family(), "Times New Roman");
  Alt(Qt::Key_Y);
  EXPECT_EQ(editor.Text(), "ab" + Joined(FormSkeleton("http://")) + "cd");
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(Panel("GroupBox3")->isVisibleTo(form.get()));
  EXPECT_EQ(focusCalls, 1);
  // No hides the panel and the dialog and inserts nothing; the address stays.
  Edit("Edit5")->setText(QStringLiteral("http://x/cgi"));
  Entry(&FormPropertiesDialog::Form1Click);
  Alt(Qt::Key_N);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.Text(), "ab" + Joined(FormSkeleton("http://")) + "cd");
  EXPECT_EQ(Edit("Edit5")->text(), "http://x/cgi");
}

TEST_F(FormProperties, EachEntrySizesTheWindowRelabelsAndFocusesItsPanel) {
  const struct {
    void (FormPropertiesDialog::*entry)();
    const char* panel;
    const char* first;
    QSize outer;
  } cases[] = {
      {&FormPropertiesDialog::Form1Click, "GroupBox3", "Edit5", {427, 158}},
      {&FormPropertiesDialog::Input1Click, "GroupBox2", "Edit3", {326, 155}},
      {&FormPropertiesDialog::Textarea1Click, "GroupBox2", "Edit3", {326, 155}},
      {&FormPropertiesDialog::Radiobutton9Click, "GroupBox1", "Edit2", {354, 155}},
      {&FormPropertiesDialog::Checkbox1Click, "GroupBox4", "Edit7", {354, 160}},
      {&FormPropertiesDialog::Combobox1Click, "GroupBox5", "Edit9", {428, 329}},
  };
  for (const auto& c : cases) {
    for (const char* p : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"}) Panel(p)->hide();
    Entry(c.entry);
    EXPECT_TRUE(Panel(c.panel)->isVisible()) << c.panel;
    EXPECT_EQ(Focused(), c.first) << c.panel;
    EXPECT_EQ(form->size(), QSize(c.outer.width(), c.outer.height() - DialogForm::kDecorationHeight)) << c.panel;
    form->hide();
  }
  Entry(&FormPropertiesDialog::Textarea1Click);
  EXPECT_EQ(Panel("GroupBox2")->title(), "Text Area");
  EXPECT_EQ(Child<QLabel>("Label3")->text(), "Rows");
  EXPECT_EQ(Child<QLabel>("Label1")->text(), "Cols");
  // Text Input after Textarea: the labels come back and Yeah builds an input.
  Entry(&FormPropertiesDialog::Input1Click);
  EXPECT_EQ(Panel("GroupBox2")->title(), "Input Text");
  EXPECT_EQ(Child<QLabel>("Label3")->text(), "Size");
  EXPECT_EQ(Child<QLabel>("Label1")->text(), "Maxlength");
  Type("q");
  Child<QPushButton>("Button6")->click();
  EXPECT_EQ(editor.Text(), "ab" + Joined({R"(<input type="text" name="q" size="" maxlength="">)"}) + "cd");
}

TEST_F(FormProperties, TabRunsThroughTheShownPanelOnly) {
  const struct {
    void (FormPropertiesDialog::*entry)();
    QStringList order;
  } cases[] = {
      {&FormPropertiesDialog::Form1Click, {"Edit5", "Button9", "Button10"}},
      {&FormPropertiesDialog::Input1Click, {"Edit3", "Edit4", "Edit1", "Button6", "Button7", "Button8"}},
      {&FormPropertiesDialog::Radiobutton9Click, {"Edit2", "Edit6", "RadioButton1", "Button1", "Button2", "Button3"}},
      {&FormPropertiesDialog::Checkbox1Click, {"Edit7", "Edit8", "CheckBox1", "Button4", "Button5", "Button11"}},
      {&FormPropertiesDialog::Combobox1Click, {"Edit9", "Edit10", "Memo3", "Edit11", "Button12", "Button13", "Button14"}},
  };
  for (const auto& c : cases) {
    for (const char* p : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"}) Panel(p)->hide();
    Entry(c.entry);
    QStringList visited{Focused()};
    for (qsizetype i = 1; i <= c.order.size(); ++i) {
      Key(Qt::Key_Tab);
      visited << Focused();
    }
    EXPECT_EQ(visited, c.order + QStringList{c.order.front()});
    form->hide();
  }
}

TEST_F(FormProperties, RadioAndCheckBoxPanelsInsertAndReset) {
  Entry(&FormPropertiesDialog::Radiobutton9Click);
  Type("r");
  Key(Qt::Key_Tab);
  Type("1");
  Key(Qt::Key_Tab);
  Key(Qt::Key_Space);
  auto* mark = Child<QRadioButton>("RadioButton1");
  ASSERT_TRUE(mark->isChecked());
  mark->click();  // a click cannot unselect it
  EXPECT_TRUE(mark->isChecked());
  Alt(Qt::Key_Y);
  EXPECT_EQ(editor.Text(), "ab" + Joined({R"(<input type="radio" checked name="r" value="1">)"}) + "cd");
  EXPECT_FALSE(mark->isChecked());
  EXPECT_EQ(Edit("Edit2")->text(), "");
  EXPECT_EQ(Edit("Edit6")->text(), "");
  EXPECT_EQ(Focused(), "Edit2");
  Alt(Qt::Key_D);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(Panel("GroupBox1")->isVisibleTo(form.get()));

  editor.AssignText("");
  Entry(&FormPropertiesDialog::Checkbox1Click);
  Type("c");
  Key(Qt::Key_Tab);
  Type("v");
  Key(Qt::Key_Tab);
  Key(Qt::Key_Space);
  Alt(Qt::Key_Y);
  EXPECT_EQ(editor.Text(), Joined({R"(<input type="checkbox" checked name="c" value="v">)"}));
  EXPECT_FALSE(Child<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(Focused(), "Edit7");
  // No empties the boxes and inserts nothing.
  Type("again");
  Child<QCheckBox>("CheckBox1")->setChecked(true);
  Alt(Qt::Key_N);
  EXPECT_EQ(Edit("Edit7")->text(), "");
  EXPECT_FALSE(Child<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(editor.Text(), Joined({R"(<input type="checkbox" checked name="c" value="v">)"}));
}

TEST_F(FormProperties, ComboBoxPanelBuildsTheListFromTheItemsBox) {
  editor.AssignText("");
  Entry(&FormPropertiesDialog::Combobox1Click);
  Type("colour");
  Key(Qt::Key_Tab);
  Type("3");
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), "Memo3");
  // Enter starts a new line in the box, Tab leaves it.
  Type("Red");
  Key(Qt::Key_Return);
  Type("Green");
  Key(Qt::Key_Return);
  Type("Blue");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Edit11");
  Type("green");
  Alt(Qt::Key_Y);
  const Lines list = {R"(<select multiple size="3" name="colour">)", R"(<option  value="Red">Red)",
                      R"(<option selected value="Green">Green)", R"(<option  value="Blue">Blue)", "</select>"};
  EXPECT_EQ(editor.Text(), Joined(list));
  EXPECT_EQ(platform.clipboard.Text(), Joined(list));
  EXPECT_TRUE(form->isVisible());
  // The fields are kept: Yes again inserts the same list again.
  Alt(Qt::Key_Y);
  EXPECT_EQ(editor.Text(), Joined(list) + Joined(list));

  // An item wider than the box yields one option per displayed line.
  form->ItemsBuffer().AssignText(std::string(60, 'w'));
  ASSERT_GT(form->ItemsBuffer().LineCount(), 1);
  editor.AssignText("");
  Child<QPushButton>("Button12")->click();
  Lines wrapped = {list.front()};
  for (LineNo i = 0; i < form->ItemsBuffer().LineCount(); ++i) {
    const std::string item = form->ItemsBuffer().LineText(i);
    wrapped.push_back("<option  value=\"" + item + "\">" + item);
  }
  wrapped.emplace_back("</select>");
  EXPECT_EQ(editor.Text(), Joined(wrapped));
  EXPECT_EQ(wrapped.size(), static_cast<std::size_t>(form->ItemsBuffer().LineCount()) + 2);

  Alt(Qt::Key_N);
  for (const char* box : {"Edit9", "Edit10", "Edit11"}) EXPECT_EQ(Edit(box)->text(), "") << box;
  EXPECT_EQ(form->ItemsBuffer().Text(), "");
}

TEST_F(FormProperties, PanelsStackInTheirOrderAndOnlyTheTopOneTakesKeys) {
  Entry(&FormPropertiesDialog::Radiobutton9Click);
  Type("under");
  Entry(&FormPropertiesDialog::Checkbox1Click);
  auto* radioPanel = Panel("GroupBox1");
  auto* checkPanel = Panel("GroupBox4");
  EXPECT_TRUE(radioPanel->isVisible());
  EXPECT_TRUE(checkPanel->isVisible());
  // Drawn over: the check-box panel is the later sibling of the two.
  const auto& kids = form->children();
  EXPECT_GT(kids.indexOf(checkPanel), kids.indexOf(radioPanel));
  QWidget* seen = form->childAt(checkPanel->geometry().center());
  EXPECT_TRUE(seen == checkPanel || checkPanel->isAncestorOf(seen));
  EXPECT_EQ(Focused(), "Edit7");
  // Alt+Y is the check-box panel's Yes, not the covered radio panel's.
  Alt(Qt::Key_Y);
  EXPECT_EQ(editor.Text(), "ab" + Joined({R"(<input type="checkbox" name="" value="">)"}) + "cd");
  EXPECT_EQ(Edit("Edit2")->text(), "under");
  // Done uncovers the radio panel, which takes keys again.
  Alt(Qt::Key_D);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(radioPanel->isVisibleTo(form.get()));
  // The panel left visible is there again the next time the dialog shows.
  Entry(&FormPropertiesDialog::Combobox1Click);
  EXPECT_TRUE(radioPanel->isVisible());
  EXPECT_TRUE(Panel("GroupBox5")->isVisible());
  EXPECT_EQ(Focused(), "Edit2");  // the combo panel lies under it
  Alt(Qt::Key_D);
  EXPECT_FALSE(radioPanel->isVisibleTo(form.get()));
  Entry(&FormPropertiesDialog::Combobox1Click);
  EXPECT_EQ(Focused(), "Edit9");
}

}  // namespace
}  // namespace tw
