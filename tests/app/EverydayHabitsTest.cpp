// The desktop's standard File keys, the document's state on the status line,
// Customise > Line Ends, Edit > Go to Line, File > Reopen with the remembered
// dialog folder, and File > New Window, on the whole program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QAccessible>

#include "app/RecentFilesMenu.h"
#include "dialogs/GotoLine.h"
#include "document/DocumentCommands.h"
#include "statusline/StatusLine.h"
#include "support/ProgramFixture.h"

namespace tw {
namespace {

// Drives the whole program from the user's side and checks what a user would see. A test first
// gives the fake platform its answers for dialogs and message boxes, then presses keys in the
// editor or triggers menu items, and afterwards reads the dialogs the platform recorded, the
// status line's labels, the editor's text and the files on disk. Answers have to be in place
// before the key or item that opens the dialog, since the command asks for them while it runs.
// Files live in a temporary folder, written and read as raw bytes so that line ends and encodings
// can be compared exactly.
class EverydayHabits : public test::ProgramFixture {
 protected:
  // Makes the main window active and focuses the editor first, because Qt matches a window's
  // shortcuts only while that window is active, and a dialog used earlier may have taken both.
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QApplication::setActiveWindow(form());
    form()->EditorView()->setFocus();
    QTest::keyClick(form()->EditorView(), key, mods);
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // Opened without the Text flag, so line ends reach the disk exactly as given. A failed ASSERT
  // leaves only this helper, not the test that called it.
  void WriteRaw(const char* name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened reads as "(missing)", so a comparison fails with a telling text
  // and is not mistaken for an empty file.
  QByteArray ReadRaw(const char* name) {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  QString Area(const char* name) { return form()->Status()->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  // Folds order, caption and state into one list that a single comparison can check: a separator
  // becomes "-", and a disabled entry gets " (off)" at its end, as in "(none) (off)".
  QStringList ReopenCaptions() {
    QStringList captions;
    for (QAction* a : form()->Item(QStringLiteral("Reopen1"))->menu()->actions())
      captions << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
    return captions;
  }
  // When the document has unsaved changes, set messageAnswers before calling this, as opening then
  // asks about them first.
  void Open(const char* name) {
    platform.openAnswers = {Path(name)};
    Trigger("Open1");
  }

  // GoogleTest builds a new fixture for each test, so each has an empty folder of its own, deleted
  // with its contents afterwards.
  QTemporaryDir dir;
};

TEST_F(EverydayHabits, theFileKeysShowInTheMenusAndNoneIsAnEditorKey) {
  const char* items[][2] = {{"Open1", "Ctrl+O"}, {"Save1", "Ctrl+S"},      {"Saveas1", "Ctrl+Shift+S"},
                            {"Exit1", "Ctrl+Q"}, {"NewWindow1", "Ctrl+Shift+N"}, {"GotoLine1", "Ctrl+G"}};
  for (auto [item, keys] : items) EXPECT_EQ(form()->Item(QString::fromLatin1(item))->shortcut().toString(), keys);
  // Each key reaches its item from the editor and types nothing.
  Press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(platform.openDialogs.size(), 1u);
  Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(platform.saveDialogs.size(), 1u);
  Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(platform.programsStarted, 1);
  // An untouched page reads as one CR LF, so this shows that none of the three keys typed a
  // character.
  EXPECT_EQ(editor().Text(), "\r\n");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(EverydayHabits, ctrlSRunsSaveAsWithNoFileAndSaveOnceThereIsOne) {
  Press(Qt::Key_X);
  platform.saveAnswers = {Path("new.htm")};
  Press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(platform.saveDialogs.size(), 1u) << "no file yet: the save dialog";
  EXPECT_EQ(ReadRaw("new.htm"), "x\r\n");
  EXPECT_TRUE(SaveEnabled());
  Press(Qt::Key_Y);
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(platform.saveDialogs.size(), 1u) << "a named document is written without a dialog";
  EXPECT_EQ(ReadRaw("new.htm"), "xy\r\n");
  // With the flag clear, the new page below has no unsaved text to ask about, which is why no
  // message answer is prepared for it.
  EXPECT_FALSE(editor().ModifiedFlag());
  // New page: Save is off again, and the key asks for a name again.
  Trigger("Standard1");
  QApplication::setActiveWindow(form());
  // An empty answer is a cancelled dialog; the test only needs to see that a second one was
  // opened.
  platform.saveAnswers = {std::nullopt};
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(platform.saveDialogs.size(), 2u);
}

TEST_F(EverydayHabits, ctrlQEndsTheProgram) {
  // The key is pressed from a timer so that it arrives once exec() is running; a request to quit
  // made before that would have no effect.
  QTimer::singleShot(0, form(), [this] { Press(Qt::Key_Q, Qt::ControlModifier); });
  // If the key does not end the program, this timer leaves the event loop after a second with -1,
  // so the test fails instead of hanging.
  QTimer stillRunning;
  QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  stillRunning.start(1000);
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(EverydayHabits, statusAreasShowPositionEncodingLineEndsAndModifiedWhileTyping) {
  EXPECT_EQ(Area("PositionPanel"), "Ln 1, Col 1");
  EXPECT_EQ(Area("EncodingPanel"), "Windows-1252");
  EXPECT_EQ(Area("LineEndsPanel"), "CR LF");
  EXPECT_EQ(Area("ModifiedPanel"), "");
  const QString caption = form()->Status()->Caption();
  QTest::keyClicks(form()->EditorView(), "ab");
  Press(Qt::Key_Return);
  QTest::keyClicks(form()->EditorView(), "c");
  // Both numbers count from 1, and the column is that of the caret: after the single "c" on the
  // second line it stands at column 2.
  EXPECT_EQ(Area("PositionPanel"), "Ln 2, Col 2");
  EXPECT_EQ(Area("ModifiedPanel"), "Modified");
  EXPECT_EQ(form()->Status()->Caption(), caption) << "the file name area keeps its text";
  Press(Qt::Key_Home);
  EXPECT_EQ(Area("PositionPanel"), "Ln 2, Col 1");

  // The last letter of the word takes two bytes in UTF-8, so the file tests both the recognition
  // of the encoding and the column count below.
  WriteRaw("lf.htm", "caf\xC3\xA9\n");
  // The typing above left the page modified, so opening asks whether to save it; No drops the
  // changes.
  platform.messageAnswers = {MsgButton::No};
  Open("lf.htm");
  EXPECT_EQ(Area("EncodingPanel"), "UTF-8");
  EXPECT_EQ(Area("LineEndsPanel"), "LF");
  EXPECT_EQ(Area("ModifiedPanel"), "");
  Press(Qt::Key_End);
  // Four characters stand before the caret, giving column 5; counting the five bytes would give 6.
  EXPECT_EQ(Area("PositionPanel"), "Ln 1, Col 5");

  // Each area says to a screen reader what it is, also when it is empty.
  const struct {
    const char* area;
    const char* name;
  } names[] = {{"PositionPanel", "Position: Ln 1, Col 5"}, {"EncodingPanel", "Encoding: UTF-8"},
               {"LineEndsPanel", "Line ends: LF"},         {"ModifiedPanel", "Not modified"}};
  for (auto [area, name] : names) {
    QAccessibleInterface* a =
        QAccessible::queryAccessibleInterface(form()->Status()->findChild<QLabel*>(QString::fromLatin1(area)));
    ASSERT_NE(a, nullptr) << area;
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(name));
  }
}

TEST_F(EverydayHabits, lineEndsItemsShowAndSwitchTheStyleAndMarkModified) {
  WriteRaw("lf.htm", "a\nb\n");
  Open("lf.htm");
  QAction* crlf = form()->Item(QStringLiteral("CRLF1"));
  QAction* lf = form()->Item(QStringLiteral("LF1"));
  EXPECT_TRUE(lf->isChecked());
  EXPECT_FALSE(crlf->isChecked());
  Trigger("CRLF1");
  EXPECT_TRUE(crlf->isChecked());
  EXPECT_FALSE(lf->isChecked());
  EXPECT_TRUE(editor().ModifiedFlag());
  EXPECT_EQ(Area("LineEndsPanel"), "CR LF");
  EXPECT_EQ(Area("ModifiedPanel"), "Modified");
  Trigger("Save1");
  // Changing the style applies to breaks already in the text: both LF of the file come back as CR
  // LF.
  EXPECT_EQ(ReadRaw("lf.htm"), "a\r\nb\r\n");
  // A new page is CR LF whatever came before.
  Trigger("LF1");
  // Switching to LF marked the document modified again after the save, so the new page asks about
  // it.
  platform.messageAnswers = {MsgButton::No};
  Trigger("Standard1");
  EXPECT_TRUE(crlf->isChecked());
}

TEST_F(EverydayHabits, goToLinePutsTheCaretAtTheStartOfThatLine) {
  std::string page;
  // The page ends in a line break, so it has 101 lines, the last of them empty.
  for (int i = 1; i <= 100; ++i) page += "line " + std::to_string(i) + "\r\n";
  editor().AssignText(page);
  // HardLineStart counts lines from 0, so 6 is the seventh line, and the dialog is expected to
  // offer "7". The caret is put two characters in, away from the line's start.
  editor().SetCaret(editor().Lines().HardLineStart(6) + 2);
  Press(Qt::Key_G, Qt::ControlModifier);
  GotoLineDialog* dialog = program->Windows().gotoLine;
  ASSERT_TRUE(dialog->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QApplication::setActiveWindow(dialog);
  // The keys below go to whatever widget has the focus, and there is none to rely on until the
  // dialog is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  EXPECT_EQ(dialog->windowTitle(), "Go to Line");
  EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(), "&Line number:");
  auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  EXPECT_EQ(field->text(), "7");
  // The number has to be selected so that typing replaces it; otherwise "40" would be added to the
  // "7".
  EXPECT_EQ(field->selectedText(), "7");
  EXPECT_EQ(QApplication::focusWidget(), field);

  // Tab goes round the field, OK and Cancel.
  QStringList order;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(order, QStringList({"Button1", "Button2", "Edit1"}));
  QTest::keyClicks(field, "40");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(editor().Caret(), editor().Lines().HardLineStart(39));
  EXPECT_EQ(editor().SelectionLength(), 0);
  EXPECT_EQ(Area("PositionPanel"), "Ln 40, Col 1");

  // Past the end: the last line, the empty one after the last break.
  Trigger("GotoLine1");
  QTest::keyClicks(field, "5000");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(editor().Caret(), editor().TextLength());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(EverydayHabits, goToLineRefusesWhatIsNoLineNumberAndStaysOpen) {
  editor().AssignText("a\r\nb\r\nc");
  // Position 4 lies just after the "b", inside the second line, so a jump to the start of any line
  // would show.
  editor().SetCaret(4);
  Trigger("GotoLine1");
  GotoLineDialog* dialog = program->Windows().gotoLine;
  auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  // Not a number, below the first line, negative, and empty: each is refused with the same
  // message, which quotes the text as typed.
  for (const char* typed : {"abc", "0", "-2", ""}) {
    SCOPED_TRACE(typed);
    // Cleared in each round, so the count of one below belongs to this input alone.
    platform.messages.clear();
    field->setText(QString::fromLatin1(typed));
    dialog->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Not a line number: %1.").arg(QString::fromLatin1(typed)));
    EXPECT_EQ(platform.messages[0].caption, "Tagwright");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(field->selectedText(), QString::fromLatin1(typed));
    EXPECT_EQ(editor().Caret(), 4) << "nothing moved";
  }
  dialog->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(editor().Caret(), 4);
}

TEST_F(EverydayHabits, reopenListsFilesOpenedOrSavedNewestFirstAlsoAfterARestart) {
  EXPECT_EQ(ReopenCaptions(), QStringList({"(none) (off)"}));
  for (const char* name : {"a.htm", "b&c.htm", "c.htm"}) WriteRaw(name, "text\r\n");
  Open("a.htm");
  Open("b&c.htm");
  Open("c.htm");
  // The "&" before the digit makes it the entry's access key; an ampersand in a file name is
  // doubled so that the menu shows it as a character.
  const QStringList three = {"&1 c.htm", "&2 b&&c.htm", "&3 a.htm", "-", "&Clear List"};
  EXPECT_EQ(ReopenCaptions(), three);
  EXPECT_EQ(form()->Item(QStringLiteral("Reopen1"))->menu()->actions()[0]->statusTip(), Path("c.htm"));

  // Saved under a new name: at the top too.
  platform.saveAnswers = {Path("saved.htm")};
  Trigger("Saveas1");
  EXPECT_EQ(ReopenCaptions().first(), "&1 saved.htm");

  // After a restart, the same list, and the dialogs start in the last folder.
  program.reset();
  // The first program is gone by now, so the list and folder checked below can only come from what
  // it kept outside itself. From here form() is the new program's window.
  program = std::make_unique<Program>(platform);
  program->Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form()));
  EXPECT_EQ(ReopenCaptions(), QStringList({"&1 saved.htm", "&2 c.htm", "&3 b&&c.htm", "&4 a.htm", "-",
                                           "&Clear List"}));
  // Forgets the dialogs of the first program, so that entry 0 is the one opened after the restart.
  platform.openDialogs.clear();
  Trigger("Open1");
  ASSERT_EQ(platform.openDialogs.size(), 1u);
  EXPECT_EQ(platform.openDialogs[0].initialName, dir.path() + "/");
}

TEST_F(EverydayHabits, choosingAnEntryOpensItThroughThePromptAndAGoneFileLeavesTheList) {
  WriteRaw("a.htm", "first\r\n");
  WriteRaw("b.htm", "second\r\n");
  Open("a.htm");
  Open("b.htm");
  // Makes the document modified, without which choosing an entry would have nothing to ask about.
  QTest::keyClicks(form()->EditorView(), "x");
  // Cancel at the prompt: nothing is opened.
  platform.messageAnswers = {MsgButton::Cancel};
  // The newest file comes first, so index 1 is a.htm, opened before b.htm.
  form()->Item(QStringLiteral("Reopen1"))->menu()->actions()[1]->trigger();
  EXPECT_EQ(editor().Text(), "xsecond\r\n");
  platform.messageAnswers = {MsgButton::No};
  form()->Item(QStringLiteral("Reopen1"))->menu()->actions()[1]->trigger();
  EXPECT_EQ(editor().Text(), "first\r\n");
  EXPECT_EQ(form()->Status()->Caption(), " a.htm");
  EXPECT_EQ(ReopenCaptions()[0], "&1 a.htm");

  ASSERT_TRUE(QFile::remove(Path("b.htm")));
  platform.messages.clear();
  // Opening a.htm moved it to the top, so index 1 is now b.htm, the file just deleted. The menu is
  // read anew each time because its entries change places.
  form()->Item(QStringLiteral("Reopen1"))->menu()->actions()[1]->trigger();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, QStringLiteral("Cannot open file %1.").arg(Path("b.htm")));
  EXPECT_EQ(ReopenCaptions(), QStringList({"&1 a.htm", "-", "&Clear List"}));
  EXPECT_EQ(editor().Text(), "first\r\n");

  form()->Item(QStringLiteral("Reopen1"))->menu()->actions().last()->trigger();
  EXPECT_EQ(ReopenCaptions(), QStringList({"(none) (off)"}));
}

TEST_F(EverydayHabits, newWindowStartsAnotherProgramOrSaysItCannot) {
  Trigger("NewWindow1");
  EXPECT_EQ(platform.programsStarted, 1);
  EXPECT_TRUE(platform.messages.empty());
  // Makes the fake platform report that no program could be started, so the same item must now
  // give a message.
  platform.programStarts = false;
  Trigger("NewWindow1");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Cannot start a new window.");
}

}  // namespace
}  // namespace tw
