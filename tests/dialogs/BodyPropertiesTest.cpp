// The Body Properties dialog: its fields, lists, buttons and keys.
#include "dialogs/BodyProperties.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/DialogFixture.h"

namespace tw {
namespace {

// ---------------------------------------------------------------- window

constexpr const char* kEmptyBody = R"(<body bgcolor=""  text="" link="" vlink="" alink="">)";

// Runs the dialog that writes a page skeleton against an editor holding two lines with the caret
// at 4, so a test can tell a replaced document from an untouched one. Button2 replaces the whole
// text with a new page built around a body tag, leaves the caret inside the body and hides the
// form. Button3 empties the fields and stays open, while button4 only hides. Each colour list
// writes the value of a picked name into its paired edit, and Button1 asks for a background image.
class BodyPropertiesWindow : public test::DialogFixture<BodyPropertiesDialog> {
 protected:
  BodyPropertiesWindow() : DialogFixture("old text\r\nsecond line", 4) {}

  template <typename T>
  T* Control(const char* name) { return Child<T>(name); }
};

// The page as it stands after Oky Dokey; "|" marks the caret.
std::string Page(const std::string& withCaret, Pos* caret) {
  std::string text = withCaret;
  // The bar's index is already the caret position in the finished text, because erasing it shifts
  // only what follows: "ab|cd" gives 2 and "abcd". The string must contain a bar, since erase
  // throws when find has returned npos.
  auto bar = text.find('|');
  *caret = static_cast<Pos>(bar);
  text.erase(bar, 1);
  return text;
}

TEST_F(BodyPropertiesWindow, okyDokeyWithEmptyFieldsWritesTheElevenLinesAndHides) {
  Open();
  // The flag is lowered first so that finding it raised afterwards can only come from the
  // insertion.
  editor.SetModifiedFlag(false);
  Click("Button2");

  Pos caret = 0;
  const std::string expected = Page(std::string("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n") +
                                        kEmptyBody + "\r\n\r\n\r\n|\r\n\r\n</body>\r\n</html>\r\n",
                                    &caret);
  EXPECT_EQ(editor.Text(), expected);
  EXPECT_EQ(editor.SelectionStart(), caret);
  EXPECT_EQ(editor.SelectionLength(), 0);
  EXPECT_EQ(editor.LineFromPosition(caret), 7);
  EXPECT_TRUE(editor.ModifiedFlag());
  // The clipboard carries the page only as far as the blank line after the body tag; the closing
  // tags are in the editor but not here.
  EXPECT_EQ(platform.clipboard.Text(),
            std::string("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n") + kEmptyBody +
                "\r\n\r\n");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(focusCalls, 1);
}

TEST_F(BodyPropertiesWindow, okyDokeyWritesTheFieldsThePickedColoursAndTheImage) {
  Open();
  auto* text = Control<QComboBox>("ComboBox4");
  text->setCurrentIndex(9);  // Navy
  // Qt emits activated only for a user's choice, so after changing the index in code the test must
  // send the signal itself for the paired edit to be filled.
  emit text->activated(9);
  EXPECT_EQ(Control<QLineEdit>("Edit2")->text(), "#000080");
  // Edit1 holds seven characters, so the trailing 99 is dropped and the tag gets #ABCDEF.
  QTest::keyClicks(Control<QLineEdit>("Edit1"), "#ABCDEF99");
  QTest::keyClicks(Control<QLineEdit>("Edit3"), "red");
  Control<QCheckBox>("CheckBox1")->setChecked(true);
  platform.openAnswers.push_back(QStringLiteral("/home/u/pics/Back Ground.GIF"));
  Click("Button1");
  EXPECT_EQ(form->BackgroundImageName(), "Back Ground.GIF");
  Click("Button2");

  // The background attributes go between bgcolor and text, the place where the empty tag has two
  // spaces in a row. The image loses its folder but keeps its capitals and its space.
  const std::string body =
      R"(<body bgcolor="#ABCDEF" background="Back Ground.GIF" BGPROPERTIES=FIXED text="#000080" link="red" vlink="" alink="">)";
  EXPECT_EQ(editor.Text(), "<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n" + body +
                               "\r\n\r\n\r\n\r\n\r\n</body>\r\n</html>\r\n");
}

TEST_F(BodyPropertiesWindow, listsOfferTheSixteenNamesAndFillTheirPairedEdit) {
  const QStringList names = {"White", "Black", "Green", "Silver", "Lime",   "Grey",
                             "Olive", "Yellow", "Maroon", "Navy", "Red",    "Blue",
                             "Purple", "Teal", "Fuchsia", "Aqua"};
  const struct {
    const char* list;
    const char* edit;
    const char* caption;
  } pairs[] = {{"ComboBox5", "Edit1", "Background Colour"},
               {"ComboBox4", "Edit2", "Text Colour"},
               {"ComboBox3", "Edit3", "Link Colour"},
               {"ComboBox2", "Edit4", "Visited Link Colour"},
               {"ComboBox1", "Edit5", "Active Link Colour"}};
  Open();
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.list);
    auto* list = Control<QComboBox>(p.list);
    auto* edit = Control<QLineEdit>(p.edit);
    EXPECT_EQ(list->currentText(), p.caption);
    // The caption is only text in the edit part, with no item chosen. That is why the first Down
    // below lands on item 0 and not on item 1.
    EXPECT_EQ(list->currentIndex(), -1);
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    EXPECT_EQ(items, names);

    // Choosing from the keyboard: the first Down picks White, the next Black.
    edit->setText(QStringLiteral("typed"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "#FFFFFF");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "#000000");
    list->setCurrentIndex(15);
    emit list->activated(15);
    EXPECT_EQ(edit->text(), "#00FFFF");
  }
}

TEST_F(BodyPropertiesWindow, typingIntoAListChangesNoEditAndAddsNoItem) {
  Open();
  auto* list = Control<QComboBox>("ComboBox3");
  list->setFocus();
  list->lineEdit()->selectAll();
  QTest::keyClicks(list, "#123456");
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(Control<QLineEdit>("Edit3")->text(), "");
  // An editable QComboBox by default adds typed text as a new item on Return; a count still at 16
  // shows that this one does not.
  EXPECT_EQ(list->count(), 16);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(editor.Text(), "old text\r\nsecond line");
}

TEST_F(BodyPropertiesWindow, enterInAFieldPressesNoButton) {
  Open();
  for (const char* e : {"Edit1", "Edit2", "Edit5"}) {
    Control<QLineEdit>(e)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Each check rules out a button: no file dialog means Button1 was not pressed, and a visible
  // form with unchanged text means neither Button2 nor button4 was.
  EXPECT_TRUE(platform.openDialogs.empty());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(editor.Text(), "old text\r\nsecond line");
}

TEST_F(BodyPropertiesWindow, edit1TakesSevenCharactersTheOthersAny) {
  QTest::keyClicks(Control<QLineEdit>("Edit1"), "#1234567890");
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "#123456");
  const QString long_(300, QChar('x'));
  Control<QLineEdit>("Edit5")->setText(long_);
  EXPECT_EQ(Control<QLineEdit>("Edit5")->text(), long_);
}

TEST_F(BodyPropertiesWindow, backgroundImageRemembersItsNameAndKeepsItOnCancel) {
  platform.openAnswers = {QStringLiteral("/tmp/a/First.png"), std::nullopt};
  Click("Button1");
  Click("Button1");
  ASSERT_EQ(platform.openDialogs.size(), 2u);
  EXPECT_EQ(platform.openDialogs[0].filter, "");
  EXPECT_EQ(platform.openDialogs[0].initialName, "");
  // The second opening is offered the full path of the first pick, while the name kept for the tag
  // is only its last part and survives the cancel.
  EXPECT_EQ(platform.openDialogs[1].initialName, "/tmp/a/First.png");
  EXPECT_EQ(form->BackgroundImageName(), "First.png");
}

TEST_F(BodyPropertiesWindow, letsTryAgainEmptiesTheFieldsAndImageButNotTheLists) {
  Open();
  auto* list = Control<QComboBox>("ComboBox5");
  list->setCurrentIndex(2);
  emit list->activated(2);
  for (const char* e : {"Edit2", "Edit3", "Edit4", "Edit5"}) Control<QLineEdit>(e)->setText("v");
  Control<QCheckBox>("CheckBox1")->setChecked(true);
  platform.openAnswers.push_back(QStringLiteral("/x/bg.gif"));
  Click("Button1");

  Click("Button3");
  for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
    EXPECT_EQ(Control<QLineEdit>(e)->text(), "") << e;
  EXPECT_FALSE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(form->BackgroundImageName(), "");
  EXPECT_EQ(list->currentText(), "Green");
  EXPECT_TRUE(form->isVisible());

  Click("Button2");
  // The list still reads Green, yet bgcolor comes out empty, because the tag takes its colours
  // from the edits. The match also proves that the image and the check box no longer add anything.
  EXPECT_NE(editor.Text().find(kEmptyBody), std::string::npos);
}

TEST_F(BodyPropertiesWindow, forgetItHidesAndLeavesTheEditorAndTheValues) {
  Open();
  Control<QLineEdit>("Edit2")->setText("#000000");
  Click("button4");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.Text(), "old text\r\nsecond line");
  EXPECT_EQ(editor.SelectionStart(), 4);
  EXPECT_FALSE(platform.clipboard.Text().has_value());
  EXPECT_EQ(focusCalls, 1);

  Open();
  EXPECT_EQ(Control<QLineEdit>("Edit2")->text(), "#000000");
}

// With word wrap on, line 6 counts display lines: a body tag
// on two display lines moves the inserted line up one, and one on three or
// more gets the line break inside it, at the start of its third display line.
TEST_F(BodyPropertiesWindow, okyDokeyCountsDisplayLinesWhenWrapIsOn) {
  const std::string head = "<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n";
  const std::string t30(30, 'T');
  const struct {
    const char* what;
    std::string text;
    std::string link;
    double width;  // pixels; every byte is one pixel wide
    std::string page;
  } cases[] = {
      {"one display line", "", "", 60,
       head + kEmptyBody + "\r\n\r\n\r\n|\r\n\r\n</body>\r\n</html>\r\n"},
      {"two display lines", t30, "", 60,
       head + "<body bgcolor=\"\"  text=\"" + t30 +
           "\" link=\"\" vlink=\"\" alink=\"\">\r\n\r\n|\r\n\r\n\r\n</body>\r\n</html>\r\n"},
      {"three display lines", t30, "LLLLLLLLLL", 50,
       head + "<body bgcolor=\"\"  text=\"" + t30 +
           "\" \r\n|link=\"LLLLLLLLLL\" vlink=\"\" alink=\"\">\r\n\r\n\r\n\r\n</body>\r\n</html>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With an advance of 1, the width is a number of characters. The empty tag has 52 and fits in
    // 60; thirty more make 82, which needs two display lines. At width 50 the third tag breaks
    // after 18 characters, before text, and again after the next 38, before link, so link opens
    // its third display line and the line break goes in front of it.
    WrapMetrics m;
    m.width = c.width;
    m.advance.fill(1.0);
    m.tabStop = 8;
    editor.SetLineWrap(true);
    editor.SetWrapMetrics(m);
    Open();
    // Both edits are written on every pass, so no case depends on what the one before left in the
    // form.
    Control<QLineEdit>("Edit2")->setText(QString::fromStdString(c.text));
    Control<QLineEdit>("Edit3")->setText(QString::fromStdString(c.link));
    Click("Button2");
    Pos caret = 0;
    EXPECT_EQ(editor.Text(), Page(c.page, &caret));
    EXPECT_EQ(editor.SelectionStart(), caret);
    EXPECT_EQ(editor.SelectionLength(), 0);
  }
}

TEST_F(BodyPropertiesWindow, keyboardAloneReachesEveryControlAndButton) {
  Open();
  // The first name comes back at the end, so the walk also proves that Tab wraps round from
  // button4 to the top.
  const char* order[] = {"ComboBox5", "Edit1", "CheckBox1", "Button1", "ComboBox4",
                         "Edit2",     "ComboBox3", "Edit3", "ComboBox2", "Edit4",
                         "ComboBox1", "Edit5", "Button2", "Button3", "button4", "ComboBox5"};
  for (const char* name : order) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    // An editable list's inner line edit stands for the list.
    if (qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
    EXPECT_EQ(w->objectName(), name);
    QTest::keyClick(w, Qt::Key_Tab);
  }

  // Alt accelerators of the four buttons.
  platform.openAnswers.push_back(QStringLiteral("/p/q/k.jpg"));
  Alt(Qt::Key_B);
  EXPECT_EQ(form->BackgroundImageName(), "k.jpg");
  Control<QLineEdit>("Edit2")->setText("x");
  Alt(Qt::Key_L);
  EXPECT_EQ(Control<QLineEdit>("Edit2")->text(), "");
  EXPECT_EQ(form->BackgroundImageName(), "");
  Alt(Qt::Key_F);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.Text(), "old text\r\nsecond line");
  Open();
  Alt(Qt::Key_O);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(editor.LineText(4), kEmptyBody);
  // One call for each closing of the form: Alt+F first, then Alt+O after the reopening.
  EXPECT_EQ(focusCalls, 2);
}

}  // namespace
}  // namespace tw
