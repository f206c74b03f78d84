// The main window: start-up state, menu map, tag commands, edit commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/Program.h"
#include "app/MainWindow.h"
#include "statusline/StatusLine.h"
#include "support/FakePlatform.h"
#include "support/ProgramFixture.h"
#include "ui/LowerCaseEdit.h"
#include "ui/MemoView.h"

namespace tw {
namespace {

// Runs the whole program against a scripted platform and checks what a user would see. Tests queue
// answers for the file, font, colour and message dialogs, trigger menu items by object name, then
// read the editor, the clipboard, the status line and the message boxes the platform recorded. A
// dialog with no queued answer counts as cancelled. Answers must therefore be queued before the
// command that uses them. Two tests build their own Program instead, because they look at the
// state before start-up or before any dialog has been used.
class MainWindowTest : public test::ProgramFixture {
 protected:
  // Gives null both for an unknown name and for a window that is not a QDialog, since qobject_cast
  // fails quietly.
  QDialog* Dialog(const char* name) {
    for (QWidget* w : program->Windows().InCreationOrder())
      if (w->objectName() == QLatin1String(name)) return qobject_cast<QDialog*>(w);
    return nullptr;
  }
  // Turns a menu into a flat list with "-" for each separator, so one comparison covers wording,
  // mnemonics, order and grouping. A submenu shows up only as its own caption; its items need a
  // second call with the submenu's name.
  QStringList Captions(const char* menu) {
    QStringList out;
    auto* m = form()->findChild<QMenu*>(QString::fromLatin1(menu));
    for (QAction* a : m->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  }
};

TEST_F(MainWindowTest, ShowingTheWindowAgainKeepsUnsavedChanges) {
  editor().TypeText("typed");
  form()->hide();
  form()->show();
  // The show has to be carried through before the flag is read, otherwise a handler that wrongly
  // cleared it might not have run yet.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form()));
  EXPECT_TRUE(editor().ModifiedFlag());
  // The typed text stands before the line break that a new document starts with.
  EXPECT_EQ(editor().Text(), "typed\r\n");
}

TEST_F(MainWindowTest, StartsWithOneLineBreakCleanFlagAndNewFileCaption) {
  EXPECT_EQ(form()->windowTitle(), "Tagwright");
  EXPECT_EQ(editor().Text(), "\r\n");
  EXPECT_EQ(editor().Caret(), 0);
  EXPECT_FALSE(editor().ModifiedFlag());
  EXPECT_TRUE(editor().LineWrap());
  // Two leading spaces here, but one after File > New and after a file is opened or saved. The
  // exact text is compared, so the difference matters.
  EXPECT_EQ(form()->Status()->Caption(), "  new file");
  EXPECT_EQ(form()->Memos().scratch.Text(), "Memo2");
  EXPECT_EQ(form()->Memos().bodyStage.Text(), "Memo4");
  EXPECT_EQ(form()->LowerCaseField()->text(), "edit11");
  EXPECT_FALSE(form()->LowerCaseField()->isVisible());
  for (const char* p : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox7"}) {
    // Stops the test on a missing panel, because the next line dereferences the pointer.
    ASSERT_NE(form()->Panel(QString::fromLatin1(p)), nullptr) << p;
    EXPECT_FALSE(form()->Panel(QString::fromLatin1(p))->isVisible()) << p;
  }
  auto* view = form()->EditorView();
  EXPECT_EQ(view->EditorFont().family(), "Arial");
  EXPECT_EQ(view->EditorFont().pixelSize(), 16);
  EXPECT_EQ(view->BackgroundColour(), QColor(0, 128, 0));
  EXPECT_EQ(view->TextColour(), QColor(Qt::white));
  // Goes with line wrap being on: wrapped text has nothing to scroll sideways to. Turning wrap off
  // switches the policy to always on.
  EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(MainWindowStart, ShowingTheWindowClearsTheModifiedFlag) {
  test::FakePlatform platform;
  Program program(platform);
  // The flag is set between construction and Start, which is why this test cannot use a program
  // that is already running.
  program.Main().Editor().SetModifiedFlag(true);
  program.Start();
  EXPECT_FALSE(program.Main().Editor().ModifiedFlag());
}

// Only start-up settles the flag: a window shown again (restored from the
// taskbar, brought back by the session) must not drop unsaved changes.

TEST_F(MainWindowTest, CreatesTheFourteenWindowsInTheirOrderAndShowsOnlyTheMain) {
  QStringList names;
  for (QWidget* w : program->Windows().InCreationOrder()) names << w->objectName();
  // The order is part of the check and does not follow the numbers in the names: Form3 comes
  // ninth, after Form13. The lower-case "form16" is the real object name, and lookups by name
  // depend on that spelling.
  EXPECT_EQ(names, QStringList({"Form1", "Form2", "Form5", "Form7", "Form8", "Form10", "Form11", "Form13",
                                "Form3", "form16", "Form4", "Form9", "Form14", "Form15"}));
  for (QWidget* w : program->Windows().InCreationOrder()) {
    // Comparing the two booleans checks both directions at once: the main window must be visible
    // and the other thirteen must be hidden.
    EXPECT_EQ(w->isVisible(), w == form()) << w->objectName().toStdString();
  }
}

// Start-up makes only the main window; each other window is made the first
// time a command reaches for it, and is the same window from then on.
TEST(ProgramStart, MakesEachDialogWhenFirstUsed) {
  test::FakePlatform platform;
  Program program(platform);
  program.Start();
  // Asks Qt for the widgets that exist rather than the program for its windows, so the search
  // cannot itself bring a window into being.
  auto named = [](const char* name) -> QWidget* {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
  };
  // The thirteen windows besides the main one, plus the find and replace dialogs, which are not in
  // the list of fourteen.
  for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form7", "Form8", "Form9", "Form10", "Form11",
                           "Form13", "Form14", "Form15", "form16", "FindDialog", "ReplaceDialog"})
    EXPECT_EQ(named(name), nullptr) << name;
  program.Main().Item(QStringLiteral("Table2"))->trigger();
  QWidget* table = named("Form2");
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(named("Form3"), nullptr);  // only the manual widths ask for it
  // Hidden first, so that the second trigger has to show it again. The same pointer afterwards
  // proves that the window was reused and not made anew.
  table->hide();
  program.Main().Item(QStringLiteral("Table2"))->trigger();
  EXPECT_EQ(named("Form2"), table);
  EXPECT_TRUE(table->isVisible());
  // A window made on demand still takes its fixed place in the order: index 1, right after the
  // main window.
  EXPECT_EQ(program.Windows().InCreationOrder()[1], table);
}

TEST_F(MainWindowTest, MenuBarHoldsEveryMenuWithItsItemsInOrder) {
  // Whole lists are compared from here on, so adding, removing, renaming or moving an item or a
  // separator means changing the expected list too.
  QStringList bar;
  for (QAction* a : form()->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Edit", "Te&xt", "L&ayout", "Fo&rms", "&Insert", "&Link",
                              "&Style Sheets", "&Customise", "&About"}));
  EXPECT_EQ(Captions("FileMenu"),
            QStringList({"&New", "New &Window", "&Open", "&Reopen", "&Save", "S&ave as", "View in &Browser",
                         "&Check Page", "-", "E&xit"}));
  EXPECT_EQ(Captions("New1"), QStringList({"&Standard", "&Frame Builder"}));
  EXPECT_EQ(Captions("EditMenu"),
            QStringList({"&Cut", "C&opy", "&Paste", "&Delete", "&Undo", "-", "&Word Wrap", "-", "&Find...",
                         "Find &Next", "&Replace...", "&Go to Line...", "-", "Go to &Matching Tag", "Select &Element",
                         "C&lose Tag"}));
  EXPECT_EQ(Captions("Size1"), QStringList({"+3", "+2", "+1", "-1", "-2"}));
  EXPECT_EQ(Captions("TextMenu"),
            QStringList({"&Headings", "&Size", "Colour", "&Font Face", "&List", "-", "&Bold", "&Strong",
                         "&Emphasized", "&Italic", "&Underline", "&Typewriter Font", "-", "&Indent",
                         "&Preformatted", "&Citation", "&Address", "B&lockquote", "C&ode", "Blink",
                         "No Wordwrap", "Source Comment"}));
  EXPECT_EQ(Captions("InsertMenu"),
            QStringList({"&Image", "Image &Advanced", "&ISMAP (Imagemap)", "-", "&Audio", "&Quick Time",
                         "&Video", "V&RML", "&Javascript", "&Symbol", "-", "&Paragraph", "&Line Break",
                         "&Horizontal Rule", "-", "&META Tags"}));
  EXPECT_EQ(Captions("FormsMenu"), QStringList({"&Form", "-", "T&ext Input", "&Textarea", "&Radio button",
                                                "&Check box", "C&ombo box"}));
  EXPECT_EQ(Captions("Templates2"), QStringList({"&Annual Report", "&Product Spec Sheet", "&Newsletter",
                                                 "&Funky", "A&dvertising"}));
  EXPECT_EQ(Captions("AboutMenu"), QStringList({"Brindlecote"}));
  EXPECT_EQ(Captions("Headings1"), QStringList({"H&1", "H&2", "H&3", "H&4", "H&5", "H&6"}));
  EXPECT_EQ(Captions("List1"), QStringList({"Unordered", "Ordered", "Directory", "Menu"}));
  EXPECT_EQ(Captions("LayoutMenu"), QStringList({"Table", "Multiple Columns", "Spacer"}));
  EXPECT_EQ(Captions("LinkMenu"), QStringList({"&Standard", "Anchor &HREF", "Anchor &Name", "Auto Redirect"}));
  EXPECT_EQ(Captions("StyleSheetsMenu"), QStringList({"In-line", "&Templates"}));
  EXPECT_EQ(Captions("Corporate1"), QStringList({"&Body", "&Paragraph", "&Span Style", "&Div Style"}));
  EXPECT_EQ(Captions("CustomiseMenu"),
            QStringList({"&Font", "&Paddock Colour", "&Encoding", "&Line Ends", "Syntax &Colours"}));
  EXPECT_EQ(Captions("LineEnds1"), QStringList({"&CR LF", "&LF"}));
  EXPECT_EQ(Captions("Encoding1"), QStringList({"&Windows-1252", "&UTF-8"}));
  EXPECT_EQ(Captions("Audio1"), QStringList({"&Embedded", "&Background (IE)"}));
  EXPECT_EQ(Captions("Javascript1"),
            QStringList({"Date and Time", "Browser Detect", "Scrolling Message", "Scrolling Banner"}));
  EXPECT_EQ(Captions("HorizontalRule1"), QStringList({"Standard", "Custom"}));
}

TEST_F(MainWindowTest, MenuStatesAtStartUp) {
  struct Case {
    const char* item;
    bool enabled;
    bool checked;
    // Rows that leave this out expect the item to have no shortcut at all.
    const char* keys = "";
  } cases[] = {
      {"Save1", false, false, "Ctrl+S"}, {"ISMAPImagemap1", false, false}, {"ProductSpecSheet1", false, false},
      {"Newsletter1", false, false},     {"Funky1", false, false},         {"Advertising1", false, false},
      {"WordWrap1", true, true},         {"Undo1", true, false},           {"Open1", true, false, "Ctrl+O"},
      {"AnnualReport1", true, false},    {"CRLF1", true, true},            {"LF1", true, false},
  };
  for (const auto& c : cases) {
    // Save starts disabled because no file is open yet; CRLF1 is checked and LF1 is not, so a new
    // document begins with CR LF line ends.
    QAction* a = form()->Item(QString::fromLatin1(c.item));
    ASSERT_NE(a, nullptr) << c.item;
    EXPECT_EQ(a->isEnabled(), c.enabled) << c.item;
    EXPECT_EQ(a->isChecked(), c.checked) << c.item;
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(c.keys)) << c.item;
  }
}

// Every one-shot tag command, over a selection: the selection is replaced,
// the caret lands at the row's offset from where the selection started (or
// after the snippet) and the clipboard holds it.
TEST_F(MainWindowTest, TagCommandsReplaceTheSelectionAndPlaceTheCaret) {
  // Offsets count from the start of the snippet. For "<b></b>" the 3 is the length of "<b>", so
  // the caret lands between the tags. For the source comment, 4 for "<!--" and 1 for a space give
  // 5, between the two spaces. For single tags such as "<br>" the offset is the full length, so
  // the caret ends up behind them.
  struct Case {
    const char* item;
    std::string snippet;
    int caretOffset;  // from the selection's start
  } cases[] = {
      {"H11", "<h1></h1>", 4},
      {"H21", "<h2></h2>", 4},
      {"H31", "<h3></h3>", 4},
      {"H41", "<h4></h4>", 4},
      {"H51", "<h5></h5>", 4},
      {"H61", "<h6></h6>", 4},
      {"N31", "<font size=+3></font>", 14},
      {"N11", "<font size=+2></font>", 14},
      {"N21", "<font size=+1></font>", 14},
      {"N12", "<font size=-1></font>", 14},
      {"N22", "<font size=-2></font>", 14},
      {"Bold1", "<b></b>", 3},
      {"Strong1", "<strong></strong>", 8},
      {"Emphasized1", "<em></em>", 4},
      {"Italic1", "<i></i>", 3},
      {"Underline1", "<u></u>", 3},
      {"Type1", "<tt></tt>", 4},
      {"Indent1", "<ul>", 4},
      {"Preformatted1", "<pre></pre>", 5},
      {"Citation1", "<cite></cite>", 6},
      {"address1", "<address></address>", 9},
      {"Blockquote1", "<blockquote></blockquote>", 12},
      {"Code1", "<code></code>", 6},
      {"Blink1", "<blink></blink>", 7},
      {"NoWordwrap1", "<norb></norb>", 6},
      {"SourceComment1", "<!--  -->", 5},
      {"Paragraph1", "<p>", 3},
      {"LineBreak1", "<br>", 4},
      {"Standard3", "<hr>", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // Each row starts from fresh text. The ten digits put the selection at 10 and not at 0, so a
    // caret placed from the start of the document would be noticed: Bold1 must give 10 + 3 = 13.
    editor().AssignText("0123456789word tail\r\n");
    editor().SetSelection(10, 14);  // "word"
    // A known old value shows that the command really replaced the clipboard's content.
    platform.clipboard.SetText("old");
    Trigger(c.item);
    EXPECT_EQ(editor().Text(), "0123456789" + c.snippet + " tail\r\n");
    EXPECT_EQ(editor().Caret(), 10 + c.caretOffset);
    EXPECT_EQ(editor().SelectionLength(), 0);
    EXPECT_EQ(platform.clipboard.Text(), c.snippet);
    EXPECT_TRUE(editor().ModifiedFlag());
    EXPECT_TRUE(form()->Item(QStringLiteral("Undo1"))->isEnabled());
    // One undo must bring back "word" as well as remove the snippet, so the replacement has to be
    // a single step.
    form()->Item(QStringLiteral("Undo1"))->trigger();
    EXPECT_EQ(editor().Text(), "0123456789word tail\r\n");  // the whole snippet goes at once
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindowTest, HeadingAtTheStartAndTypingLandsBetweenTheTags) {
  Trigger("H31");
  EXPECT_EQ(editor().Text(), "<h3></h3>\r\n");
  EXPECT_EQ(editor().Caret(), 4);
  // Typing starts at caret 4, right behind "<h3>", and leaves the caret at 9, where the paste
  // below goes in. The clipboard still holds the snippet, since typing does not touch it.
  QTest::keyClicks(form()->EditorView(), "Title");
  EXPECT_EQ(editor().Text(), "<h3>Title</h3>\r\n");
  // Edit > Paste inserts the same snippet again.
  Trigger("Paste1");
  EXPECT_EQ(editor().Text(), "<h3>Title<h3></h3></h3>\r\n");
}

TEST_F(MainWindowTest, EditCommandsWorkOnTheEditorAndTheClipboard) {
  editor().AssignText("alpha beta");
  platform.clipboard.SetText("keep");
  Trigger("Copy1");  // nothing selected: clipboard kept
  Trigger("Cut1");
  EXPECT_EQ(platform.clipboard.Text(), "keep");
  Trigger("Delete1");  // nothing selected: clipboard emptied all the same
  EXPECT_FALSE(platform.clipboard.Text());
  // With the clipboard empty, Paste leaves the text as it is.
  Trigger("Paste1");
  EXPECT_EQ(editor().Text(), "alpha beta");

  // Characters 0 to 5, "alpha " with its trailing space, which is what the clipboard must hold
  // after the cut.
  editor().SetSelection(0, 6);
  Trigger("Cut1");
  EXPECT_EQ(editor().Text(), "beta");
  EXPECT_EQ(platform.clipboard.Text(), "alpha ");
  editor().SetSelection(0, 4);
  Trigger("Delete1");
  EXPECT_EQ(editor().Text(), "");
  // Delete does not keep what it removed: the "alpha " from the cut is gone from the clipboard
  // too.
  EXPECT_FALSE(platform.clipboard.Text());
  Trigger("Undo1");
  EXPECT_EQ(editor().Text(), "beta");
  // There is only one undo step, and undoing it can itself be undone. The second Undo therefore
  // brings back the deletion and the empty text, and does not go further back to "alpha beta".
  Trigger("Undo1");
  EXPECT_EQ(editor().Text(), "");
}

TEST_F(MainWindowTest, UndoItemFollowsTheEditorAndWordWrapDropsTheStep) {
  QAction* undo = form()->Item(QStringLiteral("Undo1"));
  QAction* wrap = form()->Item(QStringLiteral("WordWrap1"));
  EXPECT_TRUE(undo->isEnabled());  // enabled at start-up, though it does nothing
  Trigger("Undo1");
  EXPECT_EQ(editor().Text(), "\r\n");
  Trigger("Bold1");
  EXPECT_TRUE(undo->isEnabled());
  editor().SetCaret(3);
  // Switching wrap moves the caret from 3 to 0 and drops the undo step, but the text is still
  // unsaved, so the modified flag has to stay set.
  wrap->trigger();
  EXPECT_FALSE(wrap->isChecked());
  EXPECT_FALSE(editor().LineWrap());
  EXPECT_EQ(editor().Caret(), 0);
  EXPECT_FALSE(editor().CanUndo());
  EXPECT_TRUE(editor().ModifiedFlag());
  EXPECT_EQ(form()->EditorView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  wrap->trigger();
  EXPECT_TRUE(wrap->isChecked());
  EXPECT_TRUE(editor().LineWrap());
  EXPECT_EQ(form()->EditorView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // A new edit after the switch gives Undo something to work on again.
  QTest::keyClicks(form()->EditorView(), "x");
  EXPECT_TRUE(undo->isEnabled());
  // Assigning a whole text starts afresh, with no step left that could lead back into the previous
  // document.
  editor().AssignText("loaded");
  EXPECT_FALSE(undo->isEnabled());
}

TEST_F(MainWindowTest, FontAndPaddockColourChangeTheEditorAndKeepTheChoice) {
  editor().AssignText("some text");
  QFont chosen(QStringLiteral("Liberation Mono"));
  chosen.setPixelSize(20);
  platform.fontAnswers.push_back(FontChoice{chosen, QColor(Qt::yellow)});
  Trigger("Font1");
  EXPECT_EQ(form()->EditorView()->EditorFont().pixelSize(), 20);
  EXPECT_EQ(form()->EditorView()->TextColour(), QColor(Qt::yellow));
  // Applying a font leaves the entire text selected, from 0 to its full length.
  EXPECT_EQ(editor().SelectionStart(), 0);
  EXPECT_EQ(editor().SelectionLength(), editor().TextLength());
  Trigger("Font1");  // cancelled: nothing changes, the dialog opened on the last choice
  ASSERT_EQ(platform.fontDialogs.size(), 2u);
  EXPECT_EQ(platform.fontDialogs[1].font.pixelSize(), 20);

  platform.colourAnswers.push_back(QColor(Qt::blue));
  Trigger("PaddockColour1");
  EXPECT_EQ(form()->EditorView()->BackgroundColour(), QColor(Qt::blue));
  // No answer is queued this time, so the dialog is cancelled and the blue background must stay.
  Trigger("PaddockColour1");
  ASSERT_EQ(platform.colourDialogs.size(), 2u);
  // Each entry is the colour the dialog opened on. The first is black, although the editor's
  // background starts as green (0, 128, 0): the dialog follows the last choice made, not the
  // current background.
  EXPECT_EQ(platform.colourDialogs[0], QColor(Qt::black));
  EXPECT_EQ(platform.colourDialogs[1], QColor(Qt::blue));
  EXPECT_EQ(form()->EditorView()->BackgroundColour(), QColor(Qt::blue));
}

TEST_F(MainWindowTest, WindowIsNeverNarrowerThan500) {
  form()->resize(300, 200);
  // Lets pending resize events run before the size is measured.
  QApplication::processEvents();
  // The limit is on the outer width, window frame included. The height has no such limit here and
  // stays at the requested 200.
  EXPECT_GE(form()->frameGeometry().width(), 500);
  EXPECT_EQ(form()->height(), 200);
}

TEST_F(MainWindowTest, AFailingCommandShowsTheErrorBoxAndTheProgramGoesOn) {
  // Rebinds Image1 to a command that only throws, so the test covers the common error path and not
  // the image command.
  form()->Bind({"Image1", FocusAfterCommand::BackToForm, [] { throw CommandError("Unable to insert a line"); }});
  Trigger("Image1");
  ASSERT_EQ(platform.messages.size(), 1u);
  const MessageSpec& box = platform.messages[0];
  // The error text is thrown without a full stop; the box adds it.
  EXPECT_EQ(box.text, "Unable to insert a line.");
  EXPECT_EQ(box.caption, "Tagwright");
  EXPECT_EQ(box.icon, MsgIcon::Stop);
  EXPECT_EQ(box.buttons, std::vector<MsgButton>{MsgButton::Ok});
}

TEST_F(MainWindowTest, anEditPastTheCapacitySaysSoOnceAndChangesNothing) {
  std::string full;
  while (full.size() + 40 <= static_cast<std::size_t>(kEditCapacity)) full += "<p>a line of a rather big page</p>\r\n";
  // The page line is 36 bytes and the loop keeps 40 in reserve, so the text never passes the
  // capacity. This resize then fills it up with zero bytes to exactly one byte below the limit.
  full.resize(static_cast<std::size_t>(kEditCapacity) - 1);
  editor().AssignText(full);
  editor().SetCaret(0);
  auto* view = form()->EditorView();
  QTest::keyClicks(view, "ab");  // one byte fits, the next does not
  full.insert(0, "a");
  EXPECT_EQ(editor().Text(), full);
  // "b", "c" and "d" are all refused before pending events are processed, and together they raise
  // one box.
  QTest::keyClicks(view, "cd");  // a burst of refused keys: one box
  QApplication::processEvents();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Text greater than 16 MB: the change was not made.");
  EXPECT_EQ(platform.messages[0].caption, "Tagwright");
  EXPECT_EQ(platform.messages[0].icon, MsgIcon::Stop);

  // A paste and a snippet are refused whole, and say so the same way.
  platform.clipboard.SetText("xy");
  // Events are processed after this paste and again after the snippet, so each refusal gets its
  // own box: 1 + 1 + 1 = 3.
  QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  Trigger("Bold1");
  QApplication::processEvents();
  ASSERT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(platform.messages[1].text, platform.messages[0].text);
  EXPECT_EQ(platform.messages[2].text, platform.messages[0].text);
  EXPECT_EQ(editor().Text(), full);
  EXPECT_EQ(editor().Caret(), 1 + 3);  // the snippet still puts the caret after "<b>"
}

TEST_F(MainWindowTest, AboutBoxShowsAndClosesWithOk) {
  // The command returns while the box is still open, which lets the test look at it and click OK
  // itself.
  Trigger("Brindlecote1");
  auto* about = Dialog("form16");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  auto* ok = about->findChild<QPushButton*>(QStringLiteral("OKButton"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(about->isVisible());
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The File menu through the window: Save's state and the status line's name
// follow Open, Save as and New.
TEST_F(MainWindowTest, FileCommandsDriveTheSaveItemAndTheStatusLine) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.htm"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<p>\nline\n");
  // Closing writes the buffered bytes out, so that Open finds the complete file.
  f.close();
  QAction* save = form()->Item(QStringLiteral("Save1"));

  platform.openAnswers.push_back(path);
  Trigger("Open1");  // the flag was cleared at start-up: no question
  EXPECT_TRUE(platform.messages.empty());
  // The editor holds CR LF for every line break, whatever the file used; the LF is put back on
  // saving.
  EXPECT_EQ(editor().Text(), "<p>\r\nline\r\n");
  EXPECT_TRUE(save->isEnabled());
  EXPECT_EQ(form()->Status()->Caption(), " page.htm");

  // Makes the document modified, so that the cleared flag after Save as means something.
  QTest::keyClicks(form()->EditorView(), "x");
  const QString other = dir.filePath(QStringLiteral("other.htm"));
  platform.saveAnswers.push_back(other);
  Trigger("Saveas1");
  EXPECT_FALSE(editor().ModifiedFlag());
  EXPECT_EQ(form()->Status()->Caption(), " other.htm");
  QFile saved(other);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The file's lines ended with LF, and so do they all in the copy, the edit's too.
  EXPECT_EQ(saved.readAll(), QByteArray("x<p>\nline\n"));

  Trigger("Standard1");  // no unsaved changes: straight to the dialog
  // Save goes off and the name changes as soon as New is chosen, before its dialog is confirmed.
  EXPECT_FALSE(save->isEnabled());
  EXPECT_EQ(form()->Status()->Caption(), " new file");
  EXPECT_TRUE(Dialog("Form7")->isVisible());
  EXPECT_EQ(editor().Text(), "x<p>\r\nline\r\n");  // replaced only when the dialog is confirmed
}

TEST_F(MainWindowTest, AFailedOpenShowsTheErrorAndKeepsTheDocument) {
  QTest::keyClicks(form()->EditorView(), "kept");
  // Answers the question about unsaved changes, which comes before the file dialog; the failure
  // box comes last.
  platform.messageAnswers.push_back(MsgButton::No);  // do not save the changes
  platform.openAnswers.push_back(QStringLiteral("/nonexistent/dir/missing.htm"));
  Trigger("Open1");
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].text, "Save Changes to file?");
  EXPECT_EQ(platform.messages[1].text, "Cannot open file /nonexistent/dir/missing.htm.");
  EXPECT_EQ(platform.messages[1].caption, "Tagwright");
  EXPECT_EQ(editor().Text(), "kept\r\n");
  // Answering No does not discard anything by itself. As the open failed, the text is still there
  // and still counts as unsaved.
  EXPECT_TRUE(editor().ModifiedFlag());
  EXPECT_FALSE(form()->Item(QStringLiteral("Save1"))->isEnabled());
  EXPECT_EQ(form()->Status()->Caption(), "  new file");
}

TEST_F(MainWindowTest, TableColourAndFrameBuilderItemsShowTheirDialogs) {
  struct Case {
    const char* item;
    const char* dialog;
  } cases[] = {{"Table2", "Form2"}, {"Colour1", "Form5"}, {"FrameBuilder1", "Form8"}, {"Standard1", "Form7"}};
  for (const auto& c : cases) {
    Trigger(c.item);
    auto* d = Dialog(c.dialog);
    ASSERT_NE(d, nullptr) << c.dialog;
    EXPECT_TRUE(d->isVisible()) << c.item;
    // The dialogs are not modal, so the main window stays usable while one of them is open.
    EXPECT_FALSE(d->isModal()) << c.item;
    d->hide();
  }
}

}  // namespace
}  // namespace tw
