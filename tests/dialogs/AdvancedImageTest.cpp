// Advanced image: the tag line and the Advanced Image dialog.
#include "dialogs/AdvancedImage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "support/DialogFixture.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

// Opens the image dialog over an editor holding "abcd" with the caret after "ab", so an expected
// text shows what went in between the two halves. The tests fill the controls by key or by object
// name, press OK, Clear, Cancel or a browse button, then compare the editor, the clipboard and the
// form's visibility. One form serves a whole test, so what was entered before one OK is still
// there at the next opening.
class AdvancedImage : public test::DialogFixture<AdvancedImageDialog> {
 protected:
  QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
};

TEST_F(AdvancedImage, OkInsertsTheExampleLineFromTheKeyboard) {
  Open();
  EXPECT_EQ(Focused(), "Edit1");
  EXPECT_EQ(Child<QComboBox>("ComboBox1")->currentText(), "top");
  EXPECT_TRUE(Child<QRadioButton>("RadioButton1")->isChecked());
  Type("Photo.GIF");
  EXPECT_EQ(Edit("Edit1")->text(), "photo.gif");
  QStringList visited{Focused()};
  // Twelve Tabs from Edit1 give thirteen names. RadioButton2 is not among them because a radio
  // group is a single stop, entered at its checked button.
  for (int i = 0; i < 12; ++i) {
    Key(Qt::Key_Tab);
    visited << Focused();
    if (Focused() == "Edit3") Type("Me");
    if (Focused() == "Edit4") Type("0");
  }
  EXPECT_EQ(visited, QStringList({"Edit1", "BitBtn1", "Edit2", "BitBtn2", "Edit3", "RadioButton1", "ComboBox1",
                                  "Edit4", "Edit5", "Edit6", "Button1", "Button2", "Button3"}));
  Alt(Qt::Key_O);
  const std::string line =
      R"(<img src="photo.gif" lowsrc="" alt="Me" align="left" align="top" border="0" hspace="" vspace="">)";
  EXPECT_EQ(editor.Text(), "ab" + line + "\r\ncd");
  EXPECT_EQ(editor.Caret(), static_cast<Pos>(2 + line.size() + 2));  // the start of the next line
  EXPECT_EQ(platform.clipboard.Text(), line + "\r\n");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(focusCalls, 1);
  EXPECT_EQ(scratch.Text(), "Memo2");  // the dialog's own scratch memo carried it
  // Nothing is reset: the next opening shows the same values.
  Open();
  EXPECT_EQ(Edit("Edit3")->text(), "Me");
}

TEST_F(AdvancedImage, RightAndTypedVerticalAlignment) {
  Open();
  Child<QRadioButton>("RadioButton2")->click();
  EXPECT_FALSE(Child<QRadioButton>("RadioButton1")->isChecked());
  // Typed alignment text reaches the tag with its capitals kept, whereas a typed image name is
  // turned to lower case, as photo.gif shows above.
  Child<QComboBox>("ComboBox1")->setEditText(QStringLiteral("Centre"));
  Edit("Edit3")->setText(QStringLiteral("Big Cat"));
  Child<QPushButton>("Button1")->click();
  EXPECT_EQ(editor.Text(),
            "ab" R"(<img src="" lowsrc="" alt="Big Cat" align="right" align="Centre" border="" hspace="" vspace="">)"
            "\r\ncd");
}

TEST_F(AdvancedImage, ClearEmptiesTheEditsAndOkThenPastesTheOldClipboard) {
  Open();
  for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) Edit(e)->setText(QStringLiteral("x"));
  Child<QComboBox>("ComboBox1")->setCurrentIndex(2);
  Alt(Qt::Key_C);
  for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) EXPECT_EQ(Edit(e)->text(), "") << e;
  EXPECT_FALSE(Child<QRadioButton>("RadioButton1")->isChecked());
  EXPECT_FALSE(Child<QRadioButton>("RadioButton2")->isChecked());
  // Clear reaches the edits and both radio buttons but not the vertical list, which stays on index
  // 2.
  EXPECT_EQ(Child<QComboBox>("ComboBox1")->currentText(), "bottom");
  EXPECT_TRUE(form->isVisible());

  // After Clear has left neither radio button checked, OK writes no tag of its own yet still
  // pastes what the clipboard holds, so "old" lands between "ab" and "cd".
  platform.clipboard.SetText("old");
  Alt(Qt::Key_O);
  EXPECT_EQ(editor.Text(), "aboldcd");
  EXPECT_EQ(platform.clipboard.Text(), "old");
  EXPECT_FALSE(form->isVisible());

  // With nothing on the clipboard the editor keeps its text and flag.
  editor.AssignText("abcd");
  platform.clipboard.Clear();
  Open();
  Alt(Qt::Key_O);
  EXPECT_EQ(editor.Text(), "abcd");
  EXPECT_FALSE(editor.ModifiedFlag());
}

TEST_F(AdvancedImage, BrowseButtonsShareOneOpenDialogAndTakeTheNamePart) {
  Open();
  // The answers are used up in order, one for each opening of the file dialog; nullopt stands for
  // a cancelled one.
  platform.openAnswers = {QStringLiteral("/home/me/Pictures/Cat.GIF"), std::nullopt,
                          QStringLiteral("/tmp/low/Small.jpeg")};
  Child<QToolButton>("BitBtn1")->click();
  EXPECT_EQ(Edit("Edit1")->text(), "cat.gif");
  Child<QToolButton>("BitBtn2")->click();  // cancelled: the edit keeps its text
  EXPECT_EQ(Edit("Edit2")->text(), "");
  Child<QToolButton>("BitBtn2")->click();
  EXPECT_EQ(Edit("Edit2")->text(), "small.jpeg");
  ASSERT_EQ(platform.openDialogs.size(), 3u);
  for (const auto& d : platform.openDialogs) EXPECT_EQ(d.filter, "gif files|*.gif|jpeg files|*.jpeg|all files|*.*");
  EXPECT_EQ(platform.openDialogs[0].initialName, "");
  // Both later openings start from the first pick: the second button shares the first one's
  // dialog, and the cancelled opening did not clear the remembered name.
  EXPECT_EQ(platform.openDialogs[1].initialName, "/home/me/Pictures/Cat.GIF");
  EXPECT_EQ(platform.openDialogs[2].initialName, "/home/me/Pictures/Cat.GIF");
  // Cancel inserts nothing.
  Alt(Qt::Key_A);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.Text(), "abcd");
}

}  // namespace
}  // namespace tw
