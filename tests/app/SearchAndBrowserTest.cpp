// Find, Replace and View in Browser from the main window: their items and
// keys, the search carried on from the editor, and the save before browsing.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "dialogs/BodyProperties.h"
#include "dialogs/SearchDialogs.h"
#include "support/ProgramFixture.h"
#include "ui/MemoView.h"

namespace tw {
namespace {

class SearchAndBrowser : public test::ProgramFixture {
 protected:
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QApplication::setActiveWindow(form());
    form()->EditorView()->setFocus();
    QTest::keyClick(form()->EditorView(), key, mods);
  }
  std::pair<Pos, Pos> Selection() { return {editor().SelectionStart(), editor().SelectionEnd()}; }
  QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  void TypeInEditor(const char* text) { QTest::keyClicks(form()->EditorView(), text); }
};

TEST_F(SearchAndBrowser, TheNewItemsShowTheirKeysAndTheKeysRunThemFromTheEditor) {
  const char* items[][2] = {
      {"Find1", "Ctrl+F"}, {"FindNext1", "F3"}, {"Replace1", "Ctrl+H"}, {"ViewinBrowser1", "F12"}};
  for (auto [item, keys] : items) {
    QAction* a = form()->Item(QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    EXPECT_EQ(a->shortcut().toString(), keys) << item;
    EXPECT_TRUE(a->isEnabled()) << item;
  }
  FindDialog* find = program->Windows().find;
  ReplaceDialog* replace = program->Windows().replace;
  EXPECT_FALSE(find->isVisible());
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(find->isVisible());
  find->hide();
  Press(Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(replace->isVisible());
  replace->hide();
  EXPECT_EQ(editor().Text(), "\r\n");  // neither key edits the text
}

TEST_F(SearchAndBrowser, FindNextGoesOnFromTheEditorAndShiftGoesBack) {
  FindDialog* find = program->Windows().find;
  Press(Qt::Key_F3);  // nothing searched yet: the window opens instead
  EXPECT_TRUE(find->isVisible());
  find->hide();

  editor().AssignText("abc ABC abc");
  Trigger("Find1");
  find->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("abc"));
  QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  EXPECT_EQ(Selection(), (std::pair<Pos, Pos>{0, 3}));
  find->hide();

  Press(Qt::Key_F3);
  EXPECT_FALSE(find->isVisible());
  EXPECT_EQ(Selection(), (std::pair<Pos, Pos>{4, 7}));
  Trigger("FindNext1");
  EXPECT_EQ(Selection(), (std::pair<Pos, Pos>{8, 11}));
  Press(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), (std::pair<Pos, Pos>{4, 7}));
  EXPECT_TRUE(platform.messages.empty());

  // Find opens on the selected match.
  Trigger("Find1");
  EXPECT_EQ(find->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), "ABC");
}

// The windows are made when first opened; what they start with lives in the
// search they share, so a window made late starts as it would have anyway.
TEST_F(SearchAndBrowser, AWindowMadeAfterTheOtherSearchedStartsWithItsText) {
  editor().AssignText("abc ABC abc");
  ASSERT_FALSE(program->Windows().find.IsBuilt());
  ASSERT_FALSE(program->Windows().replace.IsBuilt());
  Trigger("Replace1");
  ReplaceDialog* replace = program->Windows().replace;
  EXPECT_FALSE(program->Windows().find.IsBuilt());
  replace->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("ABC"));
  QTest::mouseClick(replace->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  EXPECT_EQ(Selection(), (std::pair<Pos, Pos>{0, 3}));
  replace->hide();
  editor().SetCaret(0);  // no selection: the field shows the text searched last

  Trigger("Find1");
  FindDialog* find = program->Windows().find;
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->isVisible());
  EXPECT_EQ(find->parentWidget(), form());
  EXPECT_EQ(find->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), "ABC");
  find->hide();
}

TEST_F(SearchAndBrowser, ReplaceAllMarksTheDocumentChangedAndUndoTakesItAllBack) {
  editor().AssignText("abc ABC abc");
  ReplaceDialog* replace = program->Windows().replace;
  Trigger("Replace1");
  replace->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("abc"));
  replace->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("x"));
  QTest::mouseClick(replace->findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
  EXPECT_EQ(editor().Text(), "x x x");
  EXPECT_TRUE(editor().ModifiedFlag());
  EXPECT_TRUE(form()->Item(QStringLiteral("Undo1"))->isEnabled());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Replaced 3 occurrences");
  Trigger("Undo1");
  EXPECT_EQ(editor().Text(), "abc ABC abc");
}

// In a UTF-8 document the field's characters are searched as UTF-8 and
// letters fold by Unicode; a Windows-1252 document holding the same bytes
// shows other characters, which the field does not name.
TEST_F(SearchAndBrowser, SearchReadsTheTextInTheDocumentsEncoding) {
  const std::string text = "Gr\xC3\xBC\xC3\x9F"  "e \xC3\x9C \xC3\xBC";  // "Grüße Ü ü" in UTF-8
  FindDialog* find = program->Windows().find;
  struct Case {
    TextEncoding encoding;
    std::vector<std::pair<Pos, Pos>> matches;  // of "ü", Match case off
  } cases[] = {
      {TextEncoding::Utf8, {{2, 4}, {8, 10}, {11, 13}}},
      {TextEncoding::Windows1252, {}},
  };
  for (const Case& c : cases) {
    editor().AssignText(text, c.encoding);
    ASSERT_EQ(editor().Encoding(), c.encoding);
    platform.messages.clear();
    Trigger("Find1");
    find->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::fromUtf8("\xC3\xBC"));
    for (const auto& m : c.matches) {
      QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
      EXPECT_EQ(Selection(), m);
    }
    if (c.matches.empty()) {
      QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, QString::fromUtf8("Cannot find \"\xC3\xBC\""));
    }
    find->hide();
  }
}

TEST_F(SearchAndBrowser, ViewInBrowserSavesANamedDocumentFirstAndHandsOverItsUrl) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("name.htm"));
  platform.saveAnswers.push_back(path);
  Trigger("Saveas1");
  TypeInEditor("<p>");
  ASSERT_TRUE(editor().ModifiedFlag());

  Trigger("ViewinBrowser1");
  EXPECT_EQ(platform.saveDialogs.size(), 1u);  // File > Save, no dialog
  EXPECT_EQ(FileBytes(path), QByteArray("<p>\r\n"));
  EXPECT_FALSE(editor().ModifiedFlag());
  ASSERT_EQ(platform.browserUrls.size(), 1u);
  EXPECT_EQ(platform.browserUrls[0].toString(), "file://" + path);
  EXPECT_TRUE(platform.messages.empty());

  // Unchanged: straight to the browser.
  Trigger("ViewinBrowser1");
  EXPECT_EQ(platform.saveDialogs.size(), 1u);
  EXPECT_EQ(platform.browserUrls.size(), 2u);

  // No opener: the error box names the file.
  platform.browserStarts = false;
  Trigger("ViewinBrowser1");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Cannot open a web browser for " + path + ".");
  EXPECT_EQ(platform.messages[0].caption, "Tagwright");
}

// The file another program changed is not the text shown: after No there
// is nothing of the document's to browse.
TEST_F(SearchAndBrowser, ViewInBrowserOpensNothingWhenTheUserKeepsAnotherProgramsChange) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.htm"));
  platform.saveAnswers.push_back(path);
  Trigger("Saveas1");
  TypeInEditor("mine");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("theirs, longer\r\n");
  }

  platform.messageAnswers.assign({MsgButton::No});
  Trigger("ViewinBrowser1");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, path + " was changed by another program. Overwrite it?");
  EXPECT_TRUE(platform.browserUrls.empty());
  EXPECT_EQ(FileBytes(path), QByteArray("theirs, longer\r\n"));
  EXPECT_TRUE(editor().ModifiedFlag());

  // Yes writes the text, and that is what the browser gets.
  platform.messageAnswers.assign({MsgButton::Yes});
  Trigger("ViewinBrowser1");
  EXPECT_EQ(FileBytes(path), QByteArray("mine\r\n"));
  ASSERT_EQ(platform.browserUrls.size(), 1u);
  EXPECT_EQ(platform.browserUrls[0], QUrl::fromLocalFile(path));
}

TEST_F(SearchAndBrowser, ANewDocumentGoesThroughTheSaveDialogAndCancelOpensNothing) {
  QTemporaryDir dir;
  TypeInEditor("new");
  Trigger("ViewinBrowser1");  // the save dialog answers Cancel
  EXPECT_EQ(platform.saveDialogs.size(), 1u);
  EXPECT_TRUE(platform.browserUrls.empty());
  EXPECT_TRUE(editor().ModifiedFlag());

  // A save that fails opens nothing either.
  platform.saveAnswers.push_back(dir.filePath(QStringLiteral("no/such/folder/page.htm")));
  Trigger("ViewinBrowser1");
  EXPECT_TRUE(platform.browserUrls.empty());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_TRUE(platform.messages[0].text.startsWith("Cannot create file ")) << platform.messages[0].text.toStdString();

  const QString path = dir.filePath(QStringLiteral("page.htm"));
  platform.saveAnswers.push_back(path);
  Trigger("ViewinBrowser1");
  EXPECT_EQ(FileBytes(path), QByteArray("new\r\n"));
  ASSERT_EQ(platform.browserUrls.size(), 1u);
  EXPECT_EQ(platform.browserUrls[0], QUrl::fromLocalFile(path));

  // After File > New the old file is no longer the document's.
  Trigger("Standard1");
  program->Windows().bodyProperties->hide();
  Trigger("ViewinBrowser1");
  EXPECT_EQ(platform.saveDialogs.size(), 4u);
  EXPECT_EQ(platform.browserUrls.size(), 1u);
}

}  // namespace
}  // namespace tw
