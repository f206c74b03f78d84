// Colour Selection: the font-colour snippet and the dialog that inserts it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "dialogs/ColourDialog.h"
#include "support/DialogFixture.h"

namespace tw {
namespace {

// Checks the dialog that inserts an empty font tag pair in a chosen colour. Radio buttons 1 to 16
// follow the order of NamedColours, and kCustomChoice takes its colour from the text in Edit1. OK
// replaces the selection with the pair, puts the caret between the two tags and hides the form.
// The checked button is kept while the form is hidden, so a later opening starts from the last
// choice.
class ColourSelection : public test::DialogFixture<ColourSelectionDialog> {
 protected:
  ColourSelection() : DialogFixture("Hello\r\nWorld", 0) {}

  QRadioButton* Radio(int i) { return Child<QRadioButton>(QStringLiteral("RadioButton%1").arg(i)); }
  QLineEdit* CustomEdit() { return Child<QLineEdit>("Edit1"); }
};

TEST_F(ColourSelection, NavyInsertsTheTagPairWithTheCaretBetween) {
  editor.SetCaret(7);
  Open();
  QTest::mouseClick(Radio(13), Qt::LeftButton);
  Click("Button1");

  const std::string line = "<font color=\"#000080\"></font>\r\n";
  EXPECT_EQ(editor.Text(), "Hello\r\n" + line + "World");
  // Offset 7 is the start of "World" and the opening tag is 22 characters long, so the caret falls
  // just before the closing tag.
  EXPECT_EQ(editor.Caret(), 7 + 22);
  EXPECT_EQ(editor.SelectionLength(), 0);
  EXPECT_EQ(platform.clipboard.Text(), line);
  EXPECT_EQ(scratch.Text(), "Memo2");  // the dialog's own memo carried it
  EXPECT_FALSE(form->isVisible());
  EXPECT_GE(focusCalls, 1);
}

TEST_F(ColourSelection, CustomColourReplacesTheSelectionAndSelectsItsText) {
  struct Case {
    QString typed;
    // In the last case the accented letter has a byte of its own, E9, while the arrow U+2192 has
    // none and is written with its decimal number, 8594.
    std::string value;  // as written into the tag
  } cases[] = {
      {"red", "red"},
      {"", ""},
      {QString::fromUtf8("bl\u00e9 \u2192"), "bl\xe9 &#8594;"},  // beyond Windows-1252: a reference
  };
  for (const auto& c : cases) {
    editor.AssignText("abc XYZ def");
    editor.SetSelection(4, 7);
    Open();
    CustomEdit()->setText(c.typed);
    Radio(kCustomChoice)->setChecked(true);
    Click("Button1");
    const std::string open = "<font color=\"" + c.value + "\">";
    EXPECT_EQ(editor.Text(), "abc " + open + "</font>\r\n def") << c.value;
    // For "red" the opening tag has 18 characters, which gives 4 + 18 = 22; for the empty value it
    // has 15, which gives 19.
    EXPECT_EQ(editor.Caret(), 4 + static_cast<Pos>(open.size())) << c.value;
    // The edit keeps the text as typed, arrow included; the conversion touches only what goes into
    // the editor.
    EXPECT_EQ(CustomEdit()->selectedText(), c.typed);
    EXPECT_EQ(CustomEdit()->text(), c.typed);
    EXPECT_FALSE(form->isVisible());
  }
}

TEST_F(ColourSelection, OkWithNothingCheckedChangesNothing) {
  platform.clipboard.SetText("user's copy");
  // Text in the custom edit is no choice by itself. Its radio button stays unchecked, so OK has
  // nothing to insert and must leave the clipboard alone.
  CustomEdit()->setText("red");
  Open();
  Click("Button1");
  EXPECT_EQ(editor.Text(), "Hello\r\nWorld");
  EXPECT_FALSE(editor.ModifiedFlag());
  EXPECT_EQ(platform.clipboard.Text(), "user's copy");
  EXPECT_FALSE(form->isVisible());
}

TEST_F(ColourSelection, TheChoiceSurvivesCancelAndOneButtonIsCheckedAtATime) {
  Open();
  Radio(1)->setChecked(true);
  Radio(kCustomChoice)->setChecked(true);
  EXPECT_FALSE(Radio(1)->isChecked());
  Radio(6)->setChecked(true);
  EXPECT_FALSE(Radio(kCustomChoice)->isChecked());
  Click("Button2");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.Text(), "Hello\r\nWorld");

  Open();
  EXPECT_TRUE(Radio(6)->isChecked());
  editor.SetCaret(0);
  Click("Button1");
  EXPECT_EQ(editor.Text(), "<font color=\"#FF0000\"></font>\r\nHello\r\nWorld");
  EXPECT_EQ(editor.Caret(), 22);
}

TEST_F(ColourSelection, EachSwatchShowsItsColourBesideItsButton) {
  Open();
  for (int i = 1; i <= static_cast<int>(NamedColours.size()); ++i) {
    // Buttons count from 1 and the table from 0, so button 13 goes with entry 12.
    const NamedColour& c = NamedColours[static_cast<std::size_t>(i - 1)];
    auto* shape = Child<QFrame>(QStringLiteral("Shape%1").arg(i));
    EXPECT_EQ(shape->size(), QSize(17, 17));
    EXPECT_EQ(Radio(i)->text().toStdString(), c.name);
    // Pixel (8, 8) is the middle of the 17 by 17 swatch, well away from its edges.
    EXPECT_EQ(shape->grab().toImage().pixelColor(8, 8),
              QColor(QString::fromLatin1(c.value.data(), static_cast<int>(c.value.size()))))
        << c.name;
    EXPECT_LT(shape->geometry().right(), Radio(i)->geometry().left()) << c.name;
    EXPECT_NEAR(shape->geometry().center().y(), Radio(i)->geometry().center().y(), 2) << c.name;
  }
  // Two columns of eight, 24 pixels apart.
  EXPECT_EQ(Radio(2)->y() - Radio(1)->y(), 24);
  EXPECT_EQ(Radio(9)->y(), Radio(1)->y());
  EXPECT_GT(Radio(9)->x(), Radio(1)->x());
}

TEST_F(ColourSelection, WorksFromTheKeyboard) {
  Open();
  // Keyboard focus needs an active window, so the wait must come before the first look at the
  // focus widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
  EXPECT_EQ(focused(), "RadioButton1");

  // Arrows move in reading order, row by row, and check the button they reach.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(Radio(1)->isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(Radio(9)->isChecked());
  // Reading order alternates between the columns, 1, 9, 2, 10, so two steps from button 9 pass 2
  // and end on 10.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_TRUE(Radio(10)->isChecked());
  EXPECT_EQ(focused(), "RadioButton10");
  Radio(16)->setChecked(true);
  Radio(16)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(Radio(kCustomChoice)->isChecked());  // below Aqua
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_TRUE(Radio(16)->isChecked());
  Radio(10)->setFocus(Qt::TabFocusReason);
  // Button 10 stays checked through the Tab walk, and its #00FF00 is what the O key inserts at the
  // end.
  Radio(10)->setChecked(true);

  // The seventeen buttons are one stop.
  QStringList visited;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focused();
  }
  EXPECT_EQ(visited, QStringList({"Edit1", "Button1", "Button2"}));

  editor.SetCaret(0);
  test::PressAndSettle(form.get(), Qt::Key_O);
  EXPECT_EQ(editor.Text(), "<font color=\"#00FF00\"></font>\r\nHello\r\nWorld");
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace tw
