// The real message boxes: buttons, their order, default and escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include <QComboBox>

#include "ui/FontColourDialog.h"
#include "ui/QtPlatform.h"

namespace tw {
namespace {

// A real message box is opened through QtPlatform, read while it is up, and answered with a key
// press. ShowAndAnswer copies what the box shows into a SeenBox and passes the button the platform
// returned out through a pointer, so a test can compare both with its MessageSpec. The font and
// colour dialog is tested without being shown, by reading its choice and changing its colour list
// directly.
struct SeenBox {
  QString title, text;
  QStringList buttonsLeftToRight;
  QString defaultButton;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads the box once it is up, then presses `key` on it.
SeenBox ShowAndAnswer(QtPlatform& platform, const MessageSpec& request, Qt::Key key, MsgButton* answer) {
  SeenBox seen;
  // ShowMessage blocks until the box is answered, so the reading is queued beforehand and runs
  // inside the box's own event loop. The captured references stay valid because this function is
  // still waiting then.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    QList<QAbstractButton*> buttons = box->buttons();
    // The order of the button list need not be the order on screen, so the buttons are sorted by
    // their x position.
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (QAbstractButton* b : buttons) seen.buttonsLeftToRight << b->text();
    if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
    // The key press comes last because it closes the box, and everything has to be read before
    // that.
    QTest::keyClick(box, key);
  });
  *answer = platform.ShowMessage(request);
  return seen;
}

TEST(QtPlatformMessages, SaveQuestionShowsYesNoCancelInOrderWithItsKeys) {
  QtPlatform platform;
  // The last two fields have the same type, so swapping them would still compile. Return answering
  // Yes and Escape answering Cancel tells the default from the escape button.
  const MessageSpec question{QStringLiteral("Save Changes to file?"),
                             QStringLiteral("Information"),
                             MsgIcon::Information,
                             {MsgButton::Yes, MsgButton::No, MsgButton::Cancel},
                             MsgButton::Yes,
                             MsgButton::Cancel};
  struct Case {
    Qt::Key key;
    MsgButton answer;
  } cases[] = {{Qt::Key_Escape, MsgButton::Cancel}, {Qt::Key_Return, MsgButton::Yes}};
  for (const auto& c : cases) {
    MsgButton answer{};
    SeenBox seen = ShowAndAnswer(platform, question, c.key, &answer);
    EXPECT_EQ(seen.title, "Information");
    EXPECT_EQ(seen.text, "Save Changes to file?");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    // The ampersands mark the letters that work as keyboard shortcuts and are part of the button
    // text.
    EXPECT_EQ(seen.buttonsLeftToRight, QStringList({"&Yes", "&No", "&Cancel"}));
    EXPECT_EQ(seen.defaultButton, "&Yes");
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(QtPlatformMessages, ErrorBoxHasOneOkAndAStopIcon) {
  QtPlatform platform;
  MsgButton answer{};
  SeenBox seen =
      ShowAndAnswer(platform, ErrorBox(QStringLiteral("Cannot open file /x/y.htm")), Qt::Key_Return, &answer);
  EXPECT_EQ(seen.title, "Tagwright");
  // The message was passed without a final full stop; ErrorBox adds it.
  EXPECT_EQ(seen.text, "Cannot open file /x/y.htm.");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttonsLeftToRight, QStringList({"OK"}));
  EXPECT_EQ(answer, MsgButton::Ok);
}

TEST(FontColourDialogTest, OffersTheTextColourBesideTheFont) {
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(16);
  FontColourDialog dialog(FontChoice{arial, QColor(Qt::white)});
  EXPECT_EQ(dialog.Choice().colour, QColor(Qt::white));
  // OK alone keeps the face and size the editor shows.
  EXPECT_EQ(QFontInfo(dialog.Choice().font).family(), QFontInfo(arial).family());
  // QFontInfo reports the font really in use, so the size is checked after font matching and not
  // just as requested.
  EXPECT_EQ(QFontInfo(dialog.Choice().font).pixelSize(), 16);
  auto* colour = dialog.findChild<QComboBox*>(QStringLiteral("FontColour"));
  ASSERT_NE(colour, nullptr);
  // Were the name missing, findText would give -1 and clear the choice, and the colour check below
  // would fail.
  colour->setCurrentIndex(colour->findText(QStringLiteral("Navy")));
  EXPECT_EQ(dialog.Choice().colour, QColor(0, 0, 0x80));

  // A colour that is none of the named ones is still offered, and kept.
  FontColourDialog custom(FontChoice{arial, QColor(1, 2, 3)});
  // The colour must come back exactly, not moved to the nearest named one.
  EXPECT_EQ(custom.Choice().colour, QColor(1, 2, 3));
}

}  // namespace
}  // namespace tw
