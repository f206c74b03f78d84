// Keys every dialog shares: Enter presses no button, typed list text is not
// looked up, Tab enters a radio group at its checked button.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "dialogs/BodyProperties.h"
#include "dialogs/ColourDialog.h"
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
  TForm2 table(ctx);
  TForm5 colour(ctx);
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
  TForm7 body(ctx);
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
  TForm2 table(ctx);
  Open(table);
  auto* autoButton = Child<QRadioButton>(&table, "Auto");
  auto* manual = Child<QRadioButton>(&table, "Manual");
  manual->setFocus(Qt::TabFocusReason);
  manual->click();
  autoButton->setChecked(true);  // as the forced switch for wide tables does
  QWidget* before = manual->previousInFocusChain();
  before->setFocus(Qt::TabFocusReason);
  QTest::keyClick(before, Qt::Key_Tab);
  QTRY_COMPARE(QApplication::focusWidget(), autoButton);
  // An arrow checks the button it reaches.
  QTest::keyClick(autoButton, Qt::Key_Right);
  EXPECT_TRUE(manual->isChecked());
}

TEST_F(DialogKeys, AnArrowChecksTheButtonItReachesWhileNoneIsChecked) {
  TForm5 colour(ctx);
  Open(colour);
  auto* black = Child<QRadioButton>(&colour, "RadioButton1");
  auto* silver = Child<QRadioButton>(&colour, "RadioButton2");
  black->setFocus(Qt::TabFocusReason);
  ASSERT_FALSE(black->isChecked());
  QTest::keyClick(black, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), silver);
  EXPECT_TRUE(silver->isChecked());
}

}  // namespace
}  // namespace tw
