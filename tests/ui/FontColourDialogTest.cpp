// The shared font dialog from the keyboard: Escape cancels it whole, Enter
// in its lists or size field accepts it, Alt+O is OK, and the chooser
// inside never closes on its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "support/DialogHost.h"
#include "ui/FontColourDialog.h"

namespace tw {
namespace {

// Drives the font dialog by key presses and checks three things after each: whether it closed,
// with which result, and what Choice() gives. The fixture holds one dialog that a test may open
// several times, so a choice made in one round carries into the next. Press moves the focus to a
// widget before sending it the key, and Open has to come first so that the window is active. A
// second, parameterised fixture further down builds a fresh dialog per test to compare the two
// sets of lists.
class FontDialogKeys : public ::testing::Test {
 protected:
  FontDialogKeys() : dialog(FontChoice{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black}) {}

  void Open() {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Qt gives keyboard focus only to widgets of the active window, so setFocus in Press depends
    // on this.
    QApplication::setActiveWindow(&dialog);
  }
  // The chooser's lists in reading order: face, style, size.
  QListView* List(int i) { return dialog.findChildren<QListView*>().at(i); }
  // Takes the first line edit that is not read-only as the size field, or gives nullptr when there
  // is none; callers check before use.
  QLineEdit* SizeField() {
    for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
      if (!e->isReadOnly()) return e;
    return nullptr;
  }
  void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w->setFocus();
    test::PressAndSettle(w, key, mods);
  }
  // The dialog itself is hidden once it closes, so isVisible() would be false either way.
  // isVisibleTo() asks whether the chooser would show if the dialog did, which turns false only
  // when the chooser was hidden by itself.
  bool ChooserShown() { return dialog.findChild<QFontDialog*>()->isVisibleTo(&dialog); }

  FontColourDialog dialog;
};

TEST_F(FontDialogKeys, EscapeAnywhereCancelsTheWholeDialog) {
  QList<QWidget*> places;
  for (QListView* l : dialog.findChildren<QListView*>()) places << l;
  for (QLineEdit* e : dialog.findChildren<QLineEdit*>()) places << e;
  for (QWidget* w : places) {
    SCOPED_TRACE(w->metaObject()->className());
    Open();
    // Preset to the opposite of what is expected, so a key that leaves the result untouched fails
    // the test.
    dialog.setResult(QDialog::Accepted);
    Press(w, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(ChooserShown());
  }
}

TEST_F(FontDialogKeys, EnterInAListAcceptsWhatTheListShows) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Open();
    dialog.setResult(QDialog::Rejected);
    QListView* list = List(i);
    // Moves off the row the dialog opened on where there is a next one, so Enter has a new pick to
    // take.
    Press(list, Qt::Key_Down);
    // Read before Enter, while the dialog is still open. Only the face (0) and the size (2) are
    // compared with it below; for the style row the test checks just the closing and the result.
    const QString shown = list->currentIndex().data().toString();
    Press(list, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ChooserShown());
    if (i == 0) {
      EXPECT_EQ(dialog.Choice().font.family(), shown);
    }
    if (i == 2) {
      EXPECT_EQ(QString::number(dialog.Choice().font.pointSize()), shown);
    }
  }
}

TEST_F(FontDialogKeys, EnterInTheSizeFieldTakesTheTypedSize) {
  Open();
  QLineEdit* size = SizeField();
  ASSERT_NE(size, nullptr);
  size->setFocus();
  size->selectAll();
  QTest::keyClicks(size, "17");
  // Key_Enter is the key on the number pad; the list test above uses Key_Return, so both are
  // covered.
  Press(size, Qt::Key_Enter);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Choice().font.pointSize(), 17);
}

TEST_F(FontDialogKeys, AltOIsOkAndNoOtherControlUsesTheLetter) {
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKButton"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "&OK");
  int shortcutsOnO = 0;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    QString text = w->property("text").toString().toLower();
    // The text was lowered first, so "&OK" matches as "&ok". A widget without a text property
    // gives an empty string and is not counted.
    if (text.contains(QLatin1String("&o"))) ++shortcutsOnO;
  }
  EXPECT_EQ(shortcutsOnO, 1);
  Open();
  dialog.setResult(QDialog::Rejected);
  // Sent while the face list has the focus, so the shortcut has to work from outside the button.
  Press(List(0), Qt::Key_O, Qt::AltModifier);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// What each command's dialog offers, and how it opens.
class FontDialogLists : public ::testing::TestWithParam<FontLists> {
 protected:
  static QListView* List(FontColourDialog& d, int i) { return d.findChildren<QListView*>().at(i); }
  static QLineEdit* Field(FontColourDialog& d, int i) { return d.findChildren<QLineEdit*>().at(i); }
};

TEST_P(FontDialogLists, OpenOnTheLastFaceWithNoStyleOrSizePicked) {
  QFont last(QStringLiteral("Liberation Serif"));
  last.setPointSize(15);
  last.setItalic(true);
  FontColourDialog dialog(FontChoice{last, Qt::red}, GetParam());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(List(dialog, 0)->currentIndex().data().toString(), "Liberation Serif");
  // 1 is the style and 2 the size; the face list at 0 does open with a row picked.
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(List(dialog, i)->currentIndex().isValid());
    EXPECT_TRUE(List(dialog, i)->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(Field(dialog, i)->text(), "");
  }
  // OK alone keeps the last choice whole.
  const FontChoice kept = dialog.Choice();
  EXPECT_EQ(kept.font.family(), "Liberation Serif");
  EXPECT_EQ(kept.font.pointSize(), 15);
  EXPECT_TRUE(kept.font.italic());
  EXPECT_EQ(kept.colour, QColor(Qt::red));
  // No bigger than the main window it opens over.
  EXPECT_LE(dialog.width(), 542);
  // The limit comes to 402 pixels.
  EXPECT_LE(dialog.height(), 429 - 27);
}

TEST_P(FontDialogLists, AFaceNameNeedsNoStyleOrSizeList) {
  FontColourDialog dialog(FontChoice{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black}, GetParam());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const bool all = GetParam() == FontLists::FaceStyleAndSize;
  EXPECT_TRUE(List(dialog, 0)->isVisible());
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    // With FaceOnly the style and size widgets still exist but are hidden, so the indexes 1 and 2
    // stay valid for both parameters.
    EXPECT_EQ(List(dialog, i)->isVisible(), all);
    EXPECT_EQ(Field(dialog, i)->isVisible(), all);
  }
  QStringList captions;
  for (QLabel* l : dialog.findChildren<QLabel*>())
    if (l->isVisible()) captions << l->text();
  EXPECT_EQ(captions.contains(QStringLiteral("&Size")), all);
  EXPECT_EQ(captions.contains(QStringLiteral("Font st&yle")), all);
  // The effects stay: strike-out, underline and the colour.
  int effects = 0;
  // Each visible box adds one.
  for (QCheckBox* c : dialog.findChildren<QCheckBox*>()) effects += c->isVisible();
  EXPECT_EQ(effects, 2);
  EXPECT_TRUE(dialog.findChild<QComboBox*>(QStringLiteral("FontColour"))->isVisible());
  // A face picked in the list is what the dialog gives.
  QListView* faces = List(dialog, 0);
  faces->setFocus();
  test::PressAndSettle(faces, Qt::Key_Down);
  EXPECT_EQ(dialog.Choice().font.family(), faces->currentIndex().data().toString());
}

// Each TEST_P above runs once per value, so two tests become four.
INSTANTIATE_TEST_SUITE_P(BothCommands, FontDialogLists,
                         ::testing::Values(FontLists::FaceStyleAndSize, FontLists::FaceOnly));

}  // namespace
}  // namespace tw
