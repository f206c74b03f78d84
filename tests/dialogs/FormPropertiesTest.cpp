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
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <memory>

#include "support/DialogFixture.h"
#include "support/Lines.h"
#include "ui/MemoView.h"

namespace tw {
namespace {

using test::Joined;
using test::Lines;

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
  Entry(&FormPropertiesDialog::ShowTextAreaPanel);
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
  Entry(&FormPropertiesDialog::ShowFormPanel);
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
  Entry(&FormPropertiesDialog::ShowFormPanel);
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
      {&FormPropertiesDialog::ShowFormPanel, "GroupBox3", "Edit5", {427, 158}},
      {&FormPropertiesDialog::ShowTextInputPanel, "GroupBox2", "Edit3", {326, 155}},
      {&FormPropertiesDialog::ShowTextAreaPanel, "GroupBox2", "Edit3", {326, 155}},
      {&FormPropertiesDialog::ShowRadioButtonPanel, "GroupBox1", "Edit2", {354, 155}},
      {&FormPropertiesDialog::ShowCheckBoxPanel, "GroupBox4", "Edit7", {354, 160}},
      {&FormPropertiesDialog::ShowSelectListPanel, "GroupBox5", "Edit9", {428, 329}},
  };
  for (const auto& c : cases) {
    for (const char* p : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"}) Panel(p)->hide();
    Entry(c.entry);
    EXPECT_TRUE(Panel(c.panel)->isVisible()) << c.panel;
    EXPECT_EQ(Focused(), c.first) << c.panel;
    EXPECT_EQ(form->size(), QSize(c.outer.width(), c.outer.height() - DialogForm::kDecorationHeight)) << c.panel;
    form->hide();
  }
  Entry(&FormPropertiesDialog::ShowTextAreaPanel);
  EXPECT_EQ(Panel("GroupBox2")->title(), "Text Area");
  EXPECT_EQ(Child<QLabel>("Label3")->text(), "Rows");
  EXPECT_EQ(Child<QLabel>("Label1")->text(), "Cols");
  // Text Input after Textarea: the labels come back and Yeah builds an input.
  Entry(&FormPropertiesDialog::ShowTextInputPanel);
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
      {&FormPropertiesDialog::ShowFormPanel, {"Edit5", "Button9", "Button10"}},
      {&FormPropertiesDialog::ShowTextInputPanel, {"Edit3", "Edit4", "Edit1", "Button6", "Button7", "Button8"}},
      {&FormPropertiesDialog::ShowRadioButtonPanel, {"Edit2", "Edit6", "RadioButton1", "Button1", "Button2", "Button3"}},
      {&FormPropertiesDialog::ShowCheckBoxPanel, {"Edit7", "Edit8", "CheckBox1", "Button4", "Button5", "Button11"}},
      {&FormPropertiesDialog::ShowSelectListPanel, {"Edit9", "Edit10", "Memo3", "Edit11", "Button12", "Button13", "Button14"}},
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
  Entry(&FormPropertiesDialog::ShowRadioButtonPanel);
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
  Entry(&FormPropertiesDialog::ShowCheckBoxPanel);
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
  Entry(&FormPropertiesDialog::ShowSelectListPanel);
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
  Entry(&FormPropertiesDialog::ShowRadioButtonPanel);
  Type("under");
  Entry(&FormPropertiesDialog::ShowCheckBoxPanel);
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
  Entry(&FormPropertiesDialog::ShowSelectListPanel);
  EXPECT_TRUE(radioPanel->isVisible());
  EXPECT_TRUE(Panel("GroupBox5")->isVisible());
  EXPECT_EQ(Focused(), "Edit2");  // the combo panel lies under it
  Alt(Qt::Key_D);
  EXPECT_FALSE(radioPanel->isVisibleTo(form.get()));
  Entry(&FormPropertiesDialog::ShowSelectListPanel);
  EXPECT_EQ(Focused(), "Edit9");
}

// An input method that commits its pending text as the items box leaves
// the screen, which closing the dialog brings.
class CommitOnHide : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Hide) {
      QInputMethodEvent commit;
      commit.setCommitString(QStringLiteral("x"));
      QCoreApplication::sendEvent(watched, &commit);
    }
    return false;
  }
};

// The items box must be gone before the text it shows: a late commit would
// write into a buffer already freed (the sanitizer build reports it).
TEST_F(FormProperties, ClosingWithTheItemsBoxFocusedWritesNoFreedText) {
  Entry(&FormPropertiesDialog::ShowSelectListPanel);
  auto* items = Child<MemoView>("Memo3");
  items->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(Focused(), "Memo3");
  CommitOnHide inputMethod;
  items->installEventFilter(&inputMethod);
  QPointer<MemoView> view(items);
  form.reset();
  EXPECT_TRUE(view.isNull());
}

}  // namespace
}  // namespace tw
