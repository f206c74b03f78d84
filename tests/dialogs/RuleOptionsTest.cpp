// HR Options: the rule line, and the dialog inserting it through its own
// scratch memo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/RuleOptions.h"
#include "support/DialogFixture.h"

namespace tw {
namespace {

// Drives the rule dialog through its real controls and checks the text that lands in the main
// editor. The editor starts as "ab" with the caret at 1, so an inserted rule must appear between
// the two letters. Each test calls Open first, because the key and focus checks need the window on
// screen.
class RuleOptions : public test::DialogFixture<RuleOptionsDialog> {
 protected:
  RuleOptions() : DialogFixture("ab", 1) {}

  template <typename T>
  T* Find(const char* name) { return Child<T>(name); }
};

TEST_F(RuleOptions, OkWithTheStartValuesInsertsTheRuleThroughItsOwnMemo) {
  Open();
  EXPECT_EQ(form->windowTitle(), "HR Options");
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("Edit1"));
  EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText(), "center");
  EXPECT_FALSE(Find<QCheckBox>("CheckBox1")->isChecked());
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  const std::string line = "<hr size=\"1\" width=\"100%\" align=\"center\">\r\n";
  EXPECT_EQ(editor.Text(), "a" + line + "b");
  // The caret ends behind the inserted line, its break included: one letter before it plus the
  // line's length.
  EXPECT_EQ(editor.Caret(), 1 + static_cast<Pos>(line.size()));
  EXPECT_EQ(platform.clipboard.Text(), line);
  EXPECT_EQ(form->Scratch().Text(), line);
  EXPECT_EQ(scratch.Text(), "Memo2");  // the main window's scratch memo is not used
  EXPECT_FALSE(form->isVisible());
  EXPECT_GE(focusCalls, 1);
}

TEST_F(RuleOptions, CancelInsertsNothingAndTheValuesStayForNextTime) {
  Open();
  Find<QLineEdit>("Edit1")->clear();
  Find<QComboBox>("ComboBox1")->setEditText(QStringLiteral("left"));
  Find<QCheckBox>("CheckBox1")->setChecked(true);
  QTest::mouseClick(Find<QPushButton>("Button2"), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.Text(), "ab");

  // The same form is opened again, so the cancelled edits must show in the rule: the emptied size
  // stays as size="", "left" replaces center and the ticked box adds noshade.
  Open();
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  EXPECT_EQ(editor.Text(), "a<hr size=\"\" width=\"100%\" align=\"left\" noshade>\r\nb");
}

TEST_F(RuleOptions, KeysTabThroughInOrderAltOIsOkAndEscapeCloses) {
  Open();
  std::vector<QString> visited{QApplication::focusWidget()->objectName()};
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* w = QApplication::focusWidget();
    // Focus can rest on a nameless inner widget, such as the line edit inside an editable combo
    // box; the parent's name stands for it then.
    visited.push_back(w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName());
  }
  EXPECT_EQ(visited, (std::vector<QString>{"Edit1", "Edit2", "ComboBox1", "CheckBox1", "Button1", "Button2"}));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.Text(), "ab");

  Open();
  // The button's click may come after the key event has returned, hence the wait of up to a second
  // below.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
  // A QTest check would not fail a GoogleTest test.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 1000));
  EXPECT_EQ(editor.Text(), "a<hr size=\"1\" width=\"100%\" align=\"center\">\r\nb");
}

}  // namespace
}  // namespace tw
