// Keys every dialog shares: Enter presses no button, typed list text is not
// looked up, Tab enters a radio group at its checked button, the arrows walk
// a group in its order.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>

#include "dialogs/AdvancedImage.h"
#include "dialogs/BodyProperties.h"
#include "dialogs/ColourDialog.h"
#include "dialogs/FormProperties.h"
#include "dialogs/TableDialog.h"
#include "support/DialogHost.h"
#include "ui/SpinEdit.h"

namespace tw {
namespace {

class DialogKeys : public ::testing::Test, protected test::DialogHost {
 protected:
  DialogKeys() : DialogHost("text") {}

  template <typename T>
  T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  void Open(DialogForm& d) {
    d.ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QApplication::setActiveWindow(&d);
  }
};

TEST_F(DialogKeys, EnterInAFieldPressesNoButton) {
  TableDataDialog table(ctx);
  ColourSelectionDialog colour(ctx);
  struct Case {
    DialogForm* dialog;
    const char* field;
  } cases[] = {{&table, "SpinEdit2"}, {&colour, "Edit1"}};
  Child<SpinEdit>(&table, "SpinEdit1")->SetText(QStringLiteral("2"));
  Child<SpinEdit>(&table, "SpinEdit2")->SetText(QStringLiteral("1"));
  Child<QRadioButton>(&colour, "RadioButton1")->setChecked(true);
  for (const auto& c : cases) {
    Open(*c.dialog);
    QWidget* field = Child<QWidget>(c.dialog, c.field);
    field->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_TRUE(c.dialog->isVisible()) << c.field;
    EXPECT_EQ(editor.Text(), "text") << c.field;
    c.dialog->hide();
  }
}

TEST_F(DialogKeys, TextTypedIntoABodyListIsNotLookedUp) {
  BodyPropertiesDialog body(ctx);
  Open(body);
  auto* list = Child<QComboBox>(&body, "ComboBox1");
  auto* edit = Child<QLineEdit>(&body, "Edit5");
  list->setFocus();
  list->lineEdit()->selectAll();
  QTest::keyClicks(list->lineEdit(), "navy");
  QTest::keyClick(list->lineEdit(), Qt::Key_Return);
  QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(list->currentText(), "navy");
  // Picking with the arrow keys still fills the edit.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_FALSE(edit->text().isEmpty());
}

TEST_F(DialogKeys, TabEntersARadioGroupAtItsCheckedButton) {
  TableDataDialog table(ctx);
  Open(table);
  auto* autoButton = Child<QRadioButton>(&table, "Auto");
  auto* manual = Child<QRadioButton>(&table, "Manual");
  const std::vector<QRadioButton*> group = RadioGroupOf(autoButton);
  ASSERT_EQ(group.size(), 2u);
  // The control Tab (or Shift+Tab) leaves for the group from.
  auto neighbour = [](QWidget* w, bool forward) {
    do w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
    return w;
  };
  // The checked button is the one the key would not reach by itself. Qt's
  // own Tab already skips the unchecked buttons of a plain group; the form
  // kit's rule holds wherever the focus lands on one by Tab or Shift+Tab.
  struct Case {
    const char* what;
    QRadioButton* checked;
    std::function<void()> enter;
  } cases[] = {
      {"Tab from before the group", group.back(),
       [&] {
         QWidget* before = neighbour(group.front(), false);
         before->setFocus(Qt::TabFocusReason);
         QTest::keyClick(before, Qt::Key_Tab);
       }},
      {"Shift+Tab from after the group", group.front(),
       [&] {
         QWidget* after = neighbour(group.back(), true);
         after->setFocus(Qt::TabFocusReason);
         QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
       }},
      {"Tab landing on an unchecked button", group.back(), [&] { group.front()->setFocus(Qt::TabFocusReason); }},
      {"Shift+Tab landing on an unchecked button", group.front(),
       [&] { group.back()->setFocus(Qt::BacktabFocusReason); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.checked->setFocus(Qt::TabFocusReason);
    c.checked->click();
    neighbour(group.front(), false)->setFocus(Qt::OtherFocusReason);  // out of the group
    c.enter();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == c.checked; }, 1000))
        << qPrintable(QApplication::focusWidget()->objectName());
  }
  // An arrow checks the button it reaches.
  autoButton->setFocus(Qt::TabFocusReason);
  autoButton->setChecked(true);  // as the forced switch for wide tables does
  QTest::keyClick(autoButton, Qt::Key_Right);
  EXPECT_TRUE(manual->isChecked());
}

// All four arrows step through a group in its Tab order, whatever the
// layout, wrap round at its ends, and check the button they reach.
TEST_F(DialogKeys, ArrowsMoveThroughARadioGroupInItsOrder) {
  TableDataDialog table(ctx);
  ColourSelectionDialog colour(ctx);
  AdvancedImageDialog image(ctx);
  const struct Case {
    DialogForm* dialog;
    const char* from;
    bool fromChecked;
    Qt::Key key;
    const char* reached;  // focused and checked afterwards
  } cases[] = {
      // Auto and Manual stand side by side.
      {&table, "Auto", true, Qt::Key_Down, "Manual"},
      {&table, "Auto", true, Qt::Key_Right, "Manual"},
      {&table, "Manual", true, Qt::Key_Up, "Auto"},
      {&table, "Manual", true, Qt::Key_Left, "Auto"},
      // Past either end the arrows come round to the other.
      {&table, "Manual", true, Qt::Key_Down, "Auto"},
      {&table, "Manual", true, Qt::Key_Right, "Auto"},
      {&table, "Auto", true, Qt::Key_Up, "Manual"},
      {&table, "Auto", true, Qt::Key_Left, "Manual"},
      // Two columns of colours, read row by row; the custom colour comes last.
      {&colour, "RadioButton1", false, Qt::Key_Down, "RadioButton9"},
      {&colour, "RadioButton9", true, Qt::Key_Right, "RadioButton2"},
      {&colour, "RadioButton2", true, Qt::Key_Up, "RadioButton9"},
      {&colour, "RadioButton16", true, Qt::Key_Down, "RadioButton17"},
      {&colour, "RadioButton17", true, Qt::Key_Down, "RadioButton1"},
      {&colour, "RadioButton1", true, Qt::Key_Left, "RadioButton17"},
      // Neither alignment checked: the arrow still checks the one it reaches.
      {&image, "RadioButton1", false, Qt::Key_Down, "RadioButton2"},
      {&image, "RadioButton2", false, Qt::Key_Left, "RadioButton1"},
      {&image, "RadioButton2", false, Qt::Key_Right, "RadioButton1"},
  };
  for (const Case& c : cases) {
    Open(*c.dialog);
    if (c.dialog == &image) Child<QPushButton>(&image, "Button2")->click();  // Clear
    auto* from = Child<QRadioButton>(c.dialog, c.from);
    if (c.fromChecked) from->setChecked(true);
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, c.key);
    auto* reached = Child<QRadioButton>(c.dialog, c.reached);
    EXPECT_EQ(QApplication::focusWidget(), reached) << c.from << " " << c.key;
    EXPECT_TRUE(reached->isChecked()) << c.from << " " << c.key;
    c.dialog->hide();
  }
}

// The Checked mark of the radio-button panel is a group of one: an arrow
// neither moves nor checks it.
TEST_F(DialogKeys, AnArrowLeavesALoneRadioButtonAlone) {
  FormPropertiesDialog form(ctx);
  form.ShowRadioButtonPanel();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* mark = Child<QRadioButton>(&form, "RadioButton1");
  mark->setFocus(Qt::OtherFocusReason);
  for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) QTest::keyClick(mark, k);
  EXPECT_FALSE(mark->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), mark);
}

}  // namespace
}  // namespace tw
