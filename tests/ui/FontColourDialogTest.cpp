// The shared font dialog from the keyboard: Escape cancels it whole, Enter
// in its lists or size field accepts it, Alt+O is OK, and the chooser
// inside never closes on its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "support/DialogHost.h"
#include "ui/FontColourDialog.h"

namespace tw {
namespace {

class FontDialogKeys : public ::testing::Test {
 protected:
  FontDialogKeys() : dialog(FontChoice{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black}) {}

  void Open() {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
  }
  // The chooser's lists in reading order: face, style, size.
  QListView* List(int i) { return dialog.findChildren<QListView*>().at(i); }
  QLineEdit* SizeField() {
    for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
      if (!e->isReadOnly()) return e;
    return nullptr;
  }
  void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w->setFocus();
    test::PressAndSettle(w, key, mods);
  }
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
    Press(list, Qt::Key_Down);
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
    if (text.contains(QLatin1String("&o"))) ++shortcutsOnO;
  }
  EXPECT_EQ(shortcutsOnO, 1);
  Open();
  dialog.setResult(QDialog::Rejected);
  Press(List(0), Qt::Key_O, Qt::AltModifier);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tw
