// Table builder: the table lines, Table Data and Column Width, and how the
// two dialogs hand over the column count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "dialogs/TableDialog.h"
#include "support/DialogHost.h"
#include "support/Lines.h"
#include "ui/SpinEdit.h"

namespace tw {
namespace {

using test::Joined;
using test::Lines;

// ---------------------------------------------------------------- dialogs

class TableDialogs : public ::testing::Test, protected test::DialogHost {
 protected:
  // The two dialogs need each other, so the order matters: form3 is constructed with a reference
  // to form2, and only then can form2 be given the pointer to form3, which it opens for manual
  // widths. Offset 5 is just past "abc" and its CRLF.
  TableDialogs() : DialogHost("abc\r\ndef\r\n") {
    editor.SetCaret(5);  // start of "def"
    form2 = std::make_unique<TableDataDialog>(ctx);
    form3 = std::make_unique<ColumnWidthDialog>(ctx, *form2);
    form2->SetColumnWidthDialog(form3.get());
  }

  // Takes the form because the dialogs share object names such as "Button1" style controls and the
  // tests address both. Names are matched case-sensitively. A missing control is reported, but
  // null is still returned.
  template <typename T>
  T* Find(QWidget* form, const char* name) {
    auto* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Sets the field's text as if typed, not a number, so a test can enter values beyond 16 bits
  // such as "65537".
  void SetSpin(const char* name, const QString& text) { Find<SpinEdit>(form2.get(), name)->SetText(text); }
  void SetBox(const char* name, const QString& text) { Find<QLineEdit>(form3.get(), name)->setText(text); }
  QRadioButton* Radio(const char* name) { return Find<QRadioButton>(form2.get(), name); }
  void ClickOk() { QTest::mouseClick(Find<QPushButton>(form2.get(), "Bitbtn1"), Qt::LeftButton); }
  void ClickColumnWidthOk() { QTest::mouseClick(Find<QPushButton>(form3.get(), "Button1"), Qt::LeftButton); }
  // Only handles the pending events and does not wait for the window to become active; a test that
  // uses the keyboard has to wait for that itself.
  void Open() {
    form2->ShowModeless();
    QApplication::processEvents();
  }
  static void Alt(QWidget* form, Qt::Key key) { test::PressAndSettle(form, key); }
  // The expected text when the lines go in at offset 5, where the constructor puts the caret; it
  // does not fit a test that moves the caret elsewhere.
  std::string Inserted(const Lines& lines) { return "abc\r\n" + Joined(lines) + "def\r\n"; }

  // Members are destroyed in reverse order, so form3, which was given a reference to form2, goes
  // first. Keep form2 declared ahead of it.
  std::unique_ptr<TableDataDialog> form2;
  std::unique_ptr<ColumnWidthDialog> form3;
};

TEST_F(TableDialogs, AutoOkInsertsTheTableAtTheCaretAndStaysOpen) {
  Open();
  // SpinEdit1 holds the columns, SpinEdit2 the rows and SpinEdit3 the border.
  SetSpin("SpinEdit1", "2");
  SetSpin("SpinEdit2", "2");
  SetSpin("SpinEdit3", "1");
  ClickOk();

  const std::string table =
      "<table border=1 cellpadding=0 cellspacing=0>\r\n<tr>\r\n<td width=auto></td>\r\n"
      "<td width=auto></td>\r\n</tr>\r\n<tr>\r\n<td width=auto></td>\r\n<td width=auto></td>\r\n"
      "</tr>\r\n</table>\r\n";
  EXPECT_EQ(editor.Text(), "abc\r\n" + table + "def\r\n");
  // The caret ends behind the last CRLF of the table, directly before "def", with nothing
  // selected.
  EXPECT_EQ(editor.Caret(), 5 + static_cast<Pos>(table.size()));
  EXPECT_EQ(editor.SelectionLength(), 0);
  EXPECT_TRUE(editor.ModifiedFlag());
  EXPECT_EQ(platform.clipboard.Text(), table);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(form2->isVisible());
  EXPECT_FALSE(form3->isVisible());
  EXPECT_GE(focusCalls, 1);
  // OK records the column count in automatic mode too, although the Column Width dialog is not
  // opened.
  EXPECT_EQ(form2->RememberedColumns(), 2);
}

TEST_F(TableDialogs, ManualOkShowsTheRowsOfEachColumnCount) {
  // One to three columns share the smallest height; the fourth and fifth row each make the dialog
  // taller. The final 2 comes after 5 to show that the dialog shrinks again and hides the extra
  // rows.
  struct Case {
    int columns;
    int height;
  } cases[] = {{1, 123}, {2, 123}, {3, 123}, {4, 156}, {5, 195}, {2, 123}};
  for (const auto& c : cases) {
    Open();
    Radio("Manual")->setChecked(true);
    SetSpin("SpinEdit1", QString::number(c.columns));
    ClickOk();
    EXPECT_FALSE(form2->isVisible()) << c.columns;
    ASSERT_TRUE(form3->isVisible()) << c.columns;
    const char* labels[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    // The mixed capitals are the real object names; findChild would return null for "Col1" or
    // "Col5".
    const char* boxes[] = {"col1", "Col2", "Col3", "Col4", "col5"};
    for (int i = 0; i < kWidthBoxes; ++i) {
      EXPECT_EQ(Find<QLabel>(form3.get(), labels[i])->isVisible(), i < c.columns) << c.columns << " row " << i + 1;
      EXPECT_EQ(Find<QLineEdit>(form3.get(), boxes[i])->isVisible(), i < c.columns) << c.columns << " row " << i + 1;
    }
    // A QWidget's height leaves out the window frame, so the decoration height is added to compare
    // with the full window height in the table.
    EXPECT_EQ(form3->height() + ColumnWidthDialog::kDecorationHeight, c.height) << c.columns;
    // Every visible row and both buttons lie inside that height.
    EXPECT_LT(Find<QLineEdit>(form3.get(), boxes[c.columns - 1])->geometry().bottom(), form3->height()) << c.columns;
    EXPECT_LT(Find<QPushButton>(form3.get(), "Button2")->geometry().bottom(), form3->height());
    // Hidden so that the next pass proves that OK opened it again, and not that it was still open.
    form3->hide();
  }
  // OK in manual mode only asks for the widths; nothing goes into the editor until Column Width is
  // confirmed.
  EXPECT_EQ(editor.Text(), "abc\r\ndef\r\n");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TableDialogs, ColumnWidthOkBuildsFromItsBoxesAndTheCurrentTableData) {
  Open();
  Radio("Manual")->setChecked(true);
  SetSpin("SpinEdit1", "2");
  SetSpin("SpinEdit2", "1");
  // This click fixes the column count at 2. Column Width's OK later uses that count but reads the
  // border from Table Data as it stands then.
  ClickOk();
  ASSERT_TRUE(form3->isVisible());
  SetBox("col1", "40%");
  SetBox("Col2", "60%");
  SetBox("Col3", "left over");  // from an earlier use: not a column now
  SetSpin("SpinEdit3", "2");    // border as it is when the widths are confirmed
  SetSpin("SpinEdit1", "4");    // not confirmed: the remembered count stays 2
  // The result has border=2 from the late change but two cells, not four: "left over" and the
  // unconfirmed 4 are both ignored.
  ClickColumnWidthOk();

  const Lines expected{"<table border=2 cellpadding=0 cellspacing=0>", "<tr>", "<td width=40%></td>",
                       "<td width=60%></td>", "</tr>", "</table>"};
  EXPECT_EQ(editor.Text(), Inserted(expected));
  EXPECT_EQ(editor.Caret(), 5 + static_cast<Pos>(Joined(expected).size()));
  EXPECT_EQ(platform.clipboard.Text(), Joined(expected));
  EXPECT_FALSE(form3->isVisible());
  EXPECT_FALSE(form2->isVisible());
}

// One click does it all: the box is shown, the mode switches to Auto, and the table is inserted
// without opening Column Width.
TEST_F(TableDialogs, EightColumnsInManualModeConfirmsAndBuildsAnAutomaticTable) {
  Open();
  Radio("Manual")->setChecked(true);
  SetSpin("SpinEdit1", "8");
  SetSpin("SpinEdit2", "1");
  ClickOk();

  ASSERT_EQ(platform.messages.size(), 1u);
  const MessageSpec& box = platform.messages[0];
  EXPECT_EQ(box.text, "Please note all tables with 6 or more columns will be auto width");
  EXPECT_EQ(box.caption, "Confirm");
  EXPECT_EQ(box.icon, MsgIcon::Question);
  // Ok is the only button, so the box informs and offers no way to keep the manual mode.
  EXPECT_EQ(box.buttons, std::vector<MsgButton>{MsgButton::Ok});
  EXPECT_TRUE(Radio("Auto")->isChecked());
  EXPECT_FALSE(Radio("Manual")->isChecked());
  EXPECT_FALSE(form3->isVisible());
  EXPECT_TRUE(form2->isVisible());
  std::string row = "<tr>\r\n";
  for (int i = 0; i < 8; ++i) row += "<td width=auto></td>\r\n";
  row += "</tr>\r\n";
  EXPECT_EQ(editor.Text(), "abc\r\n<table border=0 cellpadding=0 cellspacing=0>\r\n" + row + "</table>\r\ndef\r\n");
}

// Values wrap modulo 65536 into the signed range: 65537 becomes 1, 65544 becomes 8, 65536 becomes
// 0 and 32768 becomes -32768. The mode and the message are then chosen from the wrapped count, not
// from what was typed.
TEST_F(TableDialogs, CountsAreStoredAsSixteenBits) {
  // A negative count yields no cells, but both rows are still written. It also brings up the
  // auto-width box, unlike a count of 0, which ends without a box or a table.
  const Lines twoEmptyRows{"<table border=0 cellpadding=0 cellspacing=0>", "<tr>", "</tr>", "<tr>", "</tr>",
                           "</table>"};
  struct Case {
    const char* typed;
    std::int16_t remembered;
    bool confirm;       // the auto-width box is shown
    bool columnWidth;   // the Column Width dialog opens, with one row
    Lines inserted;     // none when nothing goes in
  } cases[] = {
      {"65537", 1, false, true, {}},  // one column: a manual table, widths asked for
      {"65544", 8, true, false, TableLines({0, 0, 0, 2}, AutoWidths(8))},  // eight: forced to Auto
      {"32768", -32768, true, false, twoEmptyRows},
      {"-3", -3, true, false, twoEmptyRows},
      {"65536", 0, false, false, {}},  // no columns: nothing is asked or inserted
  };
  for (const auto& c : cases) {
    // All rows run on the same two dialogs and editor, so the messages, the Column Width window,
    // the text and the caret are put back before each one.
    platform.messages.clear();
    form3->hide();
    editor.AssignText("abc\r\ndef\r\n");
    editor.SetCaret(5);
    Open();
    // Needed in every pass, because the eight-column row leaves the dialog switched to Auto.
    Radio("Manual")->setChecked(true);
    SetSpin("SpinEdit1", QString::fromLatin1(c.typed));
    // The row count wraps as well: 65538 - 65536 = 2.
    SetSpin("SpinEdit2", "65538");  // two rows
    ClickOk();
    EXPECT_EQ(form2->RememberedColumns(), c.remembered) << c.typed;
    EXPECT_EQ(platform.messages.size(), c.confirm ? 1u : 0u) << c.typed;
    EXPECT_EQ(form3->isVisible(), c.columnWidth) << c.typed;
    if (c.columnWidth) {
      // The wrapped count of 1 shows the first width box only, so the second one must be hidden.
      EXPECT_FALSE(Find<QLineEdit>(form3.get(), "Col2")->isVisible()) << c.typed;
    }
    EXPECT_EQ(editor.Text(), c.inserted.empty() ? "abc\r\ndef\r\n" : Inserted(c.inserted)) << c.typed;
  }
}

TEST_F(TableDialogs, ZeroColumnsInManualModeClosesAndInsertsNothing) {
  platform.clipboard.SetText("user's copy");
  Open();
  Radio("Manual")->setChecked(true);
  // Only the rows are set; the column field keeps its start value 0. Three rows without columns
  // still insert nothing in manual mode.
  SetSpin("SpinEdit2", "3");
  ClickOk();
  EXPECT_FALSE(form2->isVisible());
  EXPECT_FALSE(form3->isVisible());
  EXPECT_EQ(editor.Text(), "abc\r\ndef\r\n");
  // An insertion puts its lines on the clipboard, so the untouched copy shows that none was begun.
  EXPECT_EQ(platform.clipboard.Text(), "user's copy");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TableDialogs, ClearEmptiesEveryWidthBoxVisibleOrNot) {
  // Filled before the dialog opens with three columns, so the fifth box is hidden when Clear is
  // clicked and must be emptied all the same.
  SetBox("col5", "90%");
  Open();
  Radio("Manual")->setChecked(true);
  SetSpin("SpinEdit1", "3");
  SetSpin("SpinEdit2", "1");
  ClickOk();
  QTest::mouseClick(Find<QPushButton>(form3.get(), "Button2"), Qt::LeftButton);
  EXPECT_TRUE(form3->isVisible());
  for (const char* box : {"col1", "Col2", "Col3", "Col4", "col5"})
    EXPECT_EQ(Find<QLineEdit>(form3.get(), box)->text(), "") << box;
  // An empty box is written as "width=" with no value; it does not fall back to the automatic
  // width.
  ClickColumnWidthOk();
  EXPECT_EQ(editor.Text(), Inserted({"<table border=0 cellpadding=0 cellspacing=0>", "<tr>", "<td width=></td>",
                                     "<td width=></td>", "<td width=></td>", "</tr>", "</table>"}));
}

TEST_F(TableDialogs, ColumnWidthUsesTheCountOfTheLatestTableDataOk) {
  Open();
  Radio("Manual")->setChecked(true);
  SetSpin("SpinEdit1", "2");
  SetSpin("SpinEdit2", "1");
  ClickOk();
  ASSERT_TRUE(form3->isVisible());

  // An automatic table meanwhile leaves the Column Width dialog open.
  Open();
  // The row count of 1 is still in the dialog from the first OK, so only the mode and the columns
  // change here.
  Radio("Auto")->setChecked(true);
  SetSpin("SpinEdit1", "4");
  ClickOk();
  EXPECT_TRUE(form3->isVisible());
  // A copy of the text with the automatic table in it, taken before the second insertion so that
  // the final comparison can be built from it.
  const std::string afterAuto(editor.Text());

  // Moves the caret to the front, so the manual table lands before everything inserted so far.
  editor.SetCaret(0);
  ClickColumnWidthOk();
  // Four cells, not two: Column Width was opened for 2 columns, but the automatic OK has since
  // recorded 4. The boxes were never edited, so their start text "Auto" appears with a capital,
  // where automatic mode writes "auto".
  const Lines manual{"<table border=0 cellpadding=0 cellspacing=0>", "<tr>", "<td width=Auto></td>",
                     "<td width=Auto></td>", "<td width=Auto></td>", "<td width=Auto></td>", "</tr>",
                     "</table>"};
  EXPECT_EQ(editor.Text(), Joined(manual) + afterAuto);
}

// A million cells of 20 characters plus CRLF make 22 million bytes, past the 16 MB limit. The
// lines are gathered in the scratch memo first, so the failure comes before the editor or the
// clipboard is changed.
TEST_F(TableDialogs, ATableTooBigForTheScratchMemoFailsWithoutTouchingTheEditor) {
  platform.clipboard.SetText("user's copy");
  Open();
  SetSpin("SpinEdit1", "1000");  // auto width is forced; the box is answered first
  SetSpin("SpinEdit2", "1000");  // about 22 MB of lines
  ClickOk();
  // The first message is the auto-width box for six or more columns, the second is the error.
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].text, "Text greater than 16 MB: the change was not made.");
  EXPECT_EQ(platform.messages[1].icon, MsgIcon::Stop);
  EXPECT_EQ(editor.Text(), "abc\r\ndef\r\n");
  EXPECT_FALSE(editor.ModifiedFlag());
  EXPECT_EQ(platform.clipboard.Text(), "user's copy");
}

TEST_F(TableDialogs, CancelHidesAndKeepsEveryValue) {
  Open();
  // Both this number and the mode differ from their start values, so finding them after reopening
  // shows that neither Cancel nor Open resets the dialog.
  SetSpin("SpinEdit4", "7");
  Radio("Manual")->setChecked(true);
  QTest::mouseClick(Find<QPushButton>(form2.get(), "BitBtn2"), Qt::LeftButton);
  EXPECT_FALSE(form2->isVisible());
  EXPECT_EQ(editor.Text(), "abc\r\ndef\r\n");
  Open();
  EXPECT_EQ(Find<SpinEdit>(form2.get(), "SpinEdit4")->Value(), 7);
  EXPECT_TRUE(Radio("Manual")->isChecked());
}

TEST_F(TableDialogs, WorksFromTheKeyboard) {
  Open();
  // Without an active window there is no focus widget, and the key clicks below would be sent to
  // null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form2.get()));
  auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
  EXPECT_EQ(focused(), "SpinEdit1");
  QStringList visited;
  for (int i = 0; i < 7; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focused();
  }
  // The radio pair is one stop.
  EXPECT_EQ(visited, QStringList({"SpinEdit2", "Auto", "SpinEdit3", "SpinEdit4", "SpinEdit5", "Bitbtn1", "BitBtn2"}));

  Radio("Auto")->setFocus(Qt::TabFocusReason);
  // Arrow keys move within an exclusive radio group and check the button they reach, which is how
  // Manual is chosen although Tab stops at the pair once.
  QTest::keyClick(Radio("Auto"), Qt::Key_Right);
  EXPECT_TRUE(Radio("Manual")->isChecked());
  QTest::keyClick(Radio("Manual"), Qt::Key_Left);
  EXPECT_TRUE(Radio("Auto")->isChecked());

  // Alt+O is OK: the untouched table goes in.
  Alt(form2.get(), Qt::Key_O);
  // With 0 columns and 0 rows, automatic mode still writes the opening and closing table lines,
  // whereas manual mode with 0 columns writes nothing.
  EXPECT_EQ(editor.Text(), Inserted({"<table border=0 cellpadding=0 cellspacing=0>", "</table>"}));
  // Automatic OK leaves Table Data open, so it has to be cancelled here before it is opened again.
  Alt(form2.get(), Qt::Key_C);
  EXPECT_FALSE(form2->isVisible());

  // Column Width: boxes top to bottom, then OK and Clear; Alt+C clears.
  Open();
  Radio("Manual")->setChecked(true);
  Find<SpinEdit>(form2.get(), "SpinEdit1")->SetText("2");
  Alt(form2.get(), Qt::Key_O);
  // The focus moves to the other window only once that one is active, so the test waits before it
  // reads the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form3.get()));
  EXPECT_EQ(focused(), "col1");
  visited.clear();
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focused();
  }
  // With two columns the other three boxes are hidden and Tab passes over them, going from Col2
  // straight to OK.
  EXPECT_EQ(visited, QStringList({"Col2", "Button1", "Button2"}));
  // The same accelerator means Cancel in Table Data and Clear here; it works on the window it is
  // sent to.
  Alt(form3.get(), Qt::Key_C);
  EXPECT_EQ(Find<QLineEdit>(form3.get(), "col1")->text(), "");
}

}  // namespace
}  // namespace tw
