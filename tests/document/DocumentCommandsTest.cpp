// DocumentCommands: Open, Save, Save as, the save-changes prompt and New over
// the document state, with scripted dialogs and real files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/DocumentCommands.h"
#include "editor/CommandError.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

using namespace std::string_literals;

// The real writer, or one that writes only half the bytes, as a full disk would.
class SwitchableWriter : public SaveFileWriter {
 public:
  // Fresh switches this off again; a test turns it on after Begin, so that only the command being
  // tested meets the full disk.
  bool shortWrites = false;

 protected:
  // Passes on the first half of what it is given. If the caller goes on with the rest, 8 bytes
  // shrink to 4, 2 and 1 left over, and the last one fails.
  qint64 WriteBytes(int fd, std::string_view bytes, qint64 offset) override {
    // Half of a single byte would be a write of nothing, which reports neither progress nor
    // failure; -1 ends the attempt as a real write error would.
    if (shortWrites && bytes.size() < 2) return -1;
    return SaveFileWriter::WriteBytes(fd, shortWrites ? bytes.substr(0, bytes.size() / 2) : bytes, offset);
  }
};

enum class Start {
  StartUp,  // the start-up text, nothing named, nothing changed
  Opened,   // doc.htm opened, unchanged
  Edited,   // doc.htm opened, then edited
};

enum class Command { Open, Save, SaveAs, NewPage };

// Runs DocumentCommands over a real editor and real files, with the dialogs scripted and the two
// callbacks recorded in `caption` and `saveEnabled`. The table tests go through Fresh, Begin,
// Script and then the command. Script has to come after Begin, which uses an open answer of its
// own.
class DocumentCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Fresh();
  }

  // A fresh program state over a fresh folder holding doc.htm and in.htm.
  void Fresh() {
    // The folder is removed and made again under the same path, so files such as saved.htm from an
    // earlier case cannot satisfy a later one.
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    WriteRaw("doc.htm", "old\r\n");
    WriteRaw("in.htm", "in\nfile\n");
    WriteRaw("empty.htm", "");
    // The editor lives as long as the fixture and is not rebuilt, so its start-up text is put back
    // by hand.
    editor.AssignText("\r\n");
    writer.shortWrites = false;
    caption = QStringLiteral(" new file");  // written by the main window at start-up
    saveEnabled = false;
    shownDialogs = 0;
    // Released before the platform it was built over is replaced on the next line.
    docs.reset();
    platform = std::make_unique<test::FakePlatform>();
    docs = std::make_unique<DocumentCommands>(
        editor, *platform, writer, [this](const QString& c) { caption = c; },
        [this](bool on) { saveEnabled = on; });
  }

  // An empty name stays empty, so "" in the tables means that no file is named. filePath("") would
  // give the folder itself.
  QString Path(const QString& name) const { return name.isEmpty() ? QString() : dir.filePath(name); }

  // Opened without text translation, so the line ends reach the disk exactly as written in the
  // test. Tests also call it after an Open to play another program changing the file.
  void WriteRaw(const QString& name, const std::string& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // "<missing>" also comes back for a folder, since a folder cannot be opened as a file.
  std::string ReadRaw(const QString& name) const {
    QFile f(Path(name));
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }

  // Reaches the state through a real Open, so the names, caption and Save item are what the
  // program itself would have set. Edited leaves "edited\r\n" in the editor against "old\r\n" on
  // disk, with the modified flag set.
  void Begin(Start start) {
    if (start == Start::StartUp) return;
    platform->openAnswers.push_back(Path("doc.htm"));
    docs->Open();
    if (start == Start::Edited) {
      editor.SelectAllText();
      editor.ReplaceSelection("edited\r\n");
    }
    // Drops what Begin itself caused, so the counts afterwards belong to the command being tested
    // alone.
    platform->messages.clear();
    platform->openDialogs.clear();
  }

  // Drops the results of Save and SaveAs; the test that needs them calls those directly. The
  // new-page callback only counts, in place of showing a dialog.
  void Run(Command c) {
    switch (c) {
      case Command::Open: docs->Open(); break;
      case Command::Save: docs->Save(); break;
      case Command::SaveAs: docs->SaveAs(); break;
      case Command::NewPage: docs->StartNewPage([this] { ++shownDialogs; }); break;
    }
  }

  // Runs `c` and returns the message of the CommandError it throws, or "<no error>".
  std::string ErrorOf(Command c) {
    // Only CommandError is turned into text. Another exception goes on to the test framework and
    // fails the test.
    try {
      Run(c);
    } catch (const CommandError& e) {
      return e.what();
    }
    // Matches none of the expected messages, so a command that wrongly succeeds shows up as a
    // plain difference.
    return "<no error>";
  }

  // The message boxes' answers and the names chosen in the next save and
  // open dialogs (nothing: cancelled).
  void Script(const std::vector<MsgButton>& answers, std::optional<QString> save,
              std::optional<QString> open) {
    // Replaces the answers instead of adding to them, so nothing left from Begin or an earlier
    // Script is used. Each file dialog gets one entry; nullopt inside the list is a cancelled
    // dialog, not a missing answer.
    platform->messageAnswers.assign(answers.begin(), answers.end());
    platform->saveAnswers = {save ? std::optional<QString>(Path(*save)) : std::nullopt};
    platform->openAnswers = {open ? std::optional<QString>(Path(*open)) : std::nullopt};
  }

  QTemporaryDir dir;
  std::unique_ptr<test::FakePlatform> platform;
  EditBuffer editor{"\r\n"};
  SwitchableWriter writer;
  QString caption;
  bool saveEnabled = false;
  int shownDialogs = 0;
  // Declared last and so destroyed first, while the editor, platform and writer it was given still
  // exist.
  std::unique_ptr<DocumentCommands> docs;
};

// The rows fix what moves together and what does not. Save as changes the current name and caption
// but not the open dialog's name: after saving to other.htm that is still doc.htm. A save made
// from the prompt changes the current name alone, leaving caption and modified flag. A new page
// clears the flag and disables Save, yet keeps the text and the current name until its dialog does
// more.
TEST_F(DocumentCommandsTest, CommandsFollowTheAnswersAndTheStateTable) {
  const auto none = std::nullopt;
  struct Case {
    const char* name;
    Start start;
    Command command;
    std::vector<MsgButton> answers;
    std::optional<QString> save, open;  // names chosen in the dialogs; none: cancelled
    // Expected afterwards:
    std::string text;
    bool modified;
    // These can all differ: openYesSavedThenCancelledKeepsTextAndFlag ends with saved.htm as
    // current name but doc.htm in the open dialog and the caption. The start-up caption has a
    // leading space, " new file", and the one after New has none.
    QString current, openName, caption;
    bool saveEnabled;
    int prompts, saveDialogs, openDialogs, shown;
    // Checked one by one, so a file not listed here is not looked at, and an empty map checks
    // nothing on disk.
    std::map<QString, std::string> files;
  } cases[] = {
      // name, start, command, answers, save dialog, open dialog ->
      //   text, flag, CurrentFileName, O, caption, Save item, prompts, save and
      //   open dialogs run, new-page dialog shown, files afterwards
      {"openAtStartUpAsksNothing", Start::StartUp, Command::Open, {}, none, "in.htm",
       "in\r\nfile\r\n", false, "in.htm", "in.htm", "in.htm", true, 0, 0, 1, 0, {}},
      {"openCancelledAtStartUp", Start::StartUp, Command::Open, {}, none, none,
       "\r\n", false, "", "", " new file", false, 0, 0, 1, 0, {}},
      {"openEmptyFileNamesIt", Start::StartUp, Command::Open, {}, none, "empty.htm",
       "", false, "empty.htm", "empty.htm", "empty.htm", true, 0, 0, 1, 0, {}},
      {"openCancelKeepsEverything", Start::Edited, Command::Open, {MsgButton::Cancel}, none, "in.htm",
       "edited\r\n", true, "doc.htm", "doc.htm", "doc.htm", true, 1, 0, 0, 0, {{"doc.htm", "old\r\n"}}},
      {"openYesCancelledSaveOpensNothing", Start::Edited, Command::Open, {MsgButton::Yes}, none, "in.htm",
       "edited\r\n", true, "doc.htm", "doc.htm", "doc.htm", true, 1, 1, 0, 0, {{"doc.htm", "old\r\n"}}},
      {"openYesSavedThenCancelledKeepsTextAndFlag", Start::Edited, Command::Open, {MsgButton::Yes},
       "saved.htm", none, "edited\r\n", true, "saved.htm", "doc.htm", "doc.htm", true, 1, 1, 1, 0,
       {{"saved.htm", "edited\r\n"}, {"doc.htm", "old\r\n"}}},
      {"openYesSavedThenOpens", Start::Edited, Command::Open, {MsgButton::Yes}, "saved.htm", "in.htm",
       "in\r\nfile\r\n", false, "in.htm", "in.htm", "in.htm", true, 1, 1, 1, 0,
       {{"saved.htm", "edited\r\n"}}},
      {"openNoReplacesWithoutSaving", Start::Edited, Command::Open, {MsgButton::No}, none, "in.htm",
       "in\r\nfile\r\n", false, "in.htm", "in.htm", "in.htm", true, 1, 0, 1, 0, {{"doc.htm", "old\r\n"}}},
      {"saveAfterOpenWritesTheSameFile", Start::Edited, Command::Save, {}, none, none,
       "edited\r\n", false, "doc.htm", "doc.htm", "doc.htm", true, 0, 0, 0, 0, {{"doc.htm", "edited\r\n"}}},
      {"saveAsCancelChangesNothing", Start::Edited, Command::SaveAs, {}, none, none,
       "edited\r\n", true, "doc.htm", "doc.htm", "doc.htm", true, 0, 1, 0, 0, {{"doc.htm", "old\r\n"}}},
      {"saveAsNamesTheFileButNotTheOpenDialog", Start::Edited, Command::SaveAs, {}, "other.htm", none,
       "edited\r\n", false, "other.htm", "doc.htm", "other.htm", true, 0, 1, 0, 0,
       {{"other.htm", "edited\r\n"}, {"doc.htm", "old\r\n"}}},
      {"saveAsAtStartUpEnablesSave", Start::StartUp, Command::SaveAs, {}, "first.htm", none,
       "\r\n", false, "first.htm", "", "first.htm", true, 0, 1, 0, 0, {{"first.htm", "\r\n"}}},
      {"newPageCancelChangesNothing", Start::Edited, Command::NewPage, {MsgButton::Cancel}, none, none,
       "edited\r\n", true, "doc.htm", "doc.htm", "doc.htm", true, 1, 0, 0, 0, {}},
      {"newPageStartsAfterYesAndCancelledSave", Start::Edited, Command::NewPage, {MsgButton::Yes}, none,
       none, "edited\r\n", false, "doc.htm", "doc.htm", "new file", false, 1, 1, 0, 1,
       {{"doc.htm", "old\r\n"}}},
      {"newPageYesSavedNamesTheFile", Start::Edited, Command::NewPage, {MsgButton::Yes}, "saved.htm",
       none, "edited\r\n", false, "saved.htm", "doc.htm", "new file", false, 1, 1, 0, 1,
       {{"saved.htm", "edited\r\n"}}},
      {"newPageNoStartsWithoutSaving", Start::Edited, Command::NewPage, {MsgButton::No}, none, none,
       "edited\r\n", false, "doc.htm", "doc.htm", "new file", false, 1, 0, 0, 1, {{"doc.htm", "old\r\n"}}},
      {"newPageWithoutChangesAsksNothing", Start::Opened, Command::NewPage, {}, none, none,
       "old\r\n", false, "doc.htm", "doc.htm", "new file", false, 0, 0, 0, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Begin(c.start);
    Script(c.answers, c.save, c.open);
    // None of the rows expects an error, so a CommandError here is left to fail the test.
    Run(c.command);

    EXPECT_EQ(editor.Text(), c.text);
    EXPECT_EQ(editor.ModifiedFlag(), c.modified);
    EXPECT_EQ(docs->CurrentFileName(), Path(c.current));
    EXPECT_EQ(docs->OpenDialogName(), Path(c.openName));
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(saveEnabled, c.saveEnabled);
    // HasFile is not the same as having a current name: after New the name is still doc.htm, but
    // HasFile is false and Save is off.
    EXPECT_EQ(docs->HasFile(), c.saveEnabled);  // the Save item shows the document's own state
    EXPECT_EQ(static_cast<int>(platform->messages.size()), c.prompts);
    EXPECT_EQ(static_cast<int>(platform->saveDialogs.size()), c.saveDialogs);
    EXPECT_EQ(static_cast<int>(platform->openDialogs.size()), c.openDialogs);
    EXPECT_EQ(shownDialogs, c.shown);
    for (const auto& [name, bytes] : c.files) EXPECT_EQ(ReadRaw(name), bytes) << name.toStdString();
  }
}

// One Open over edited text, answered with Yes, brings up the prompt, the save dialog and the open
// dialog in turn, so a single command shows the set-up of all three.
TEST_F(DocumentCommandsTest, DialogsAndPromptAreSetUpAsTheProgramDefinesThem) {
  Begin(Start::Edited);
  Script({MsgButton::Yes}, "saved.htm", std::nullopt);
  docs->Open();

  ASSERT_EQ(platform->messages.size(), 1u);
  const MessageSpec& box = platform->messages[0];
  EXPECT_EQ(box.text, "Save Changes to file?");
  EXPECT_EQ(box.caption, "Information");
  EXPECT_EQ(box.icon, MsgIcon::Information);
  EXPECT_EQ(box.buttons, (std::vector{MsgButton::Yes, MsgButton::No, MsgButton::Cancel}));
  EXPECT_EQ(box.defaultButton, MsgButton::Yes);
  EXPECT_EQ(box.escapeButton, MsgButton::Cancel);

  ASSERT_EQ(platform->saveDialogs.size(), 1u);
  const FileDialogSpec& save = platform->saveDialogs[0];
  EXPECT_EQ(save.filter, "HTML Files|*.htm|Text Files|*.txt|All Files|*.*");
  EXPECT_EQ(save.defaultExtension, "");
  EXPECT_TRUE(save.confirmOverwrite);
  EXPECT_EQ(save.initialName, Path("doc.htm"));  // the open dialog's name, not the saved one

  ASSERT_EQ(platform->openDialogs.size(), 1u);
  const FileDialogSpec& open = platform->openDialogs[0];
  EXPECT_EQ(open.filter, "html files|*.htm|text files|*.txt|all files|*.*");
  EXPECT_EQ(open.defaultExtension, "htm");
  // The save to saved.htm just before has not changed what the open dialog proposes.
  EXPECT_EQ(open.initialName, Path("doc.htm"));

  // A media browse button's choice is what Save as proposes next.
  docs->SetOpenDialogName(Path("clip.wav"));
  docs->SaveAs();
  EXPECT_EQ(platform->saveDialogs.back().initialName, Path("clip.wav"));
}

// View in Browser opens the file only when the text went into it.
TEST_F(DocumentCommandsTest, SaveAndSaveAsTellWhetherTheTextWasWritten) {
  struct Case {
    const char* name;
    Command command;
    // Tells apart the cases where Save would overwrite work that is not the user's own. The
    // question belongs to the file that was opened: saveAsElsewhere writes other.htm with no
    // answer scripted and leaves the other program's doc.htm alone.
    bool otherProgramWrites;  // doc.htm changes on disk after the Open
    std::vector<MsgButton> answers;
    std::optional<QString> save;  // the save dialog's choice; none: cancelled
    bool wrote;
    std::string docOnDisk;
  } cases[] = {
      {"saveWrites", Command::Save, false, {}, std::nullopt, true, "edited\r\n"},
      {"saveOverTheirChangeDeclined", Command::Save, true, {MsgButton::No}, std::nullopt, false, "theirs!\r\n"},
      {"saveOverTheirChangeAccepted", Command::Save, true, {MsgButton::Yes}, std::nullopt, true, "edited\r\n"},
      {"saveAsCancelled", Command::SaveAs, false, {}, std::nullopt, false, "old\r\n"},
      {"saveAsElsewhere", Command::SaveAs, true, {}, "other.htm", true, "theirs!\r\n"},
      {"saveAsOverTheirChangeDeclined", Command::SaveAs, true, {MsgButton::No}, "doc.htm", false, "theirs!\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Begin(Start::Edited);
    // Has to come after Begin, so that the file differs from what was opened. With 9 bytes against
    // the 5 of "old\r\n", the change shows in the size as well as in the content.
    if (c.otherProgramWrites) WriteRaw("doc.htm", "theirs!\r\n");
    Script(c.answers, c.save, std::nullopt);
    const bool wrote = c.command == Command::Save ? docs->Save() : docs->SaveAs();
    EXPECT_EQ(wrote, c.wrote);
    // The flag must go with the result: cleared when the text was written, still set when it was
    // declined or cancelled.
    EXPECT_EQ(editor.ModifiedFlag(), !c.wrote);
    EXPECT_EQ(ReadRaw("doc.htm"), c.docOnDisk);
  }
}

// An Open that fails after the user agreed to drop the changes must still leave text, flag, undo
// step, caret, names and caption as they were. Only the open dialog's name moves on. The cases
// share one DocumentCommands, so the current name stays empty through all of them.
TEST_F(DocumentCommandsTest, FailedOpenKeepsTheDocument) {
  // One byte above the limit, the smallest size that must be refused.
  WriteRaw("over.htm", std::string(static_cast<std::size_t>(kEditCapacity) + 1, 'x'));
  WriteRaw("plain.txt", "x");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.htm"));
  struct Case {
    const char* name;
    std::string message;  // %1: the full name
  } cases[] = {
      {"missing.htm", "Cannot open file %1"},
      {"folder.htm", "Cannot open file %1"},
      {"plain.txt/inner.htm", "Cannot open file %1"},
      {"over.htm", "Cannot open %1: text greater than 16 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Unsaved typing with an undo step and the caret inside it, nothing named yet.
    editor.AssignText("\r\n");
    editor.SetCaret(0);
    editor.TypeText("abc");
    // The caret ends between "b" and "c", neither at the start nor at the end, so a text that was
    // replaced and then put back would probably be caught by its position.
    editor.SetCaret(2);
    // No answers the save-changes prompt, so the command goes on to the file that fails to load.
    Script({MsgButton::No}, std::nullopt, c.name);

    std::string error = ErrorOf(Command::Open);
    std::string expected = c.message;
    if (auto at = expected.find("%1"); at != std::string::npos)
      expected.replace(at, 2, Path(c.name).toStdString());
    EXPECT_EQ(error, expected);
    EXPECT_EQ(editor.Text(), "abc\r\n");
    EXPECT_TRUE(editor.ModifiedFlag());
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_EQ(editor.Caret(), 2);
    EXPECT_EQ(docs->CurrentFileName(), "");
    EXPECT_EQ(caption, " new file");
    EXPECT_FALSE(saveEnabled);
    EXPECT_EQ(docs->OpenDialogName(), Path(c.name));  // the dialog remembers the choice
  }
}

// Runs each of the four commands against the four targets, 16 runs. Save as and Save write
// directly, Open and New write through Yes in the prompt, and a failed write must stop all of them
// before anything else happens.
TEST_F(DocumentCommandsTest, FailedWriteChangesNoState) {
  struct Target {
    const char* name;
    bool shortWrite;
  } targets[] = {
      {"plain.txt/inner.htm", false},  // parent is a regular file
      {"folder.htm", false},           // a folder given as the file
      {"missing/page.htm", false},     // no such folder
      {"in.htm", true},                // the disk takes only part of the text
  };
  for (Command command : {Command::SaveAs, Command::Open, Command::NewPage, Command::Save}) {
    for (const auto& t : targets) {
      SCOPED_TRACE(testing::Message() << "command " << int(command) << ", " << t.name);
      Fresh();
      WriteRaw("plain.txt", "x");
      ASSERT_TRUE(QDir(dir.path()).mkdir("folder.htm"));
      Begin(Start::Edited);
      // Save shows no dialog and goes to the current file, so for it the target's name is unused
      // and only `shortWrite` makes a difference.
      const QString target = command == Command::Save ? Path("doc.htm") : Path(t.name);
      if (command == Command::Save && !t.shortWrite) {
        // The current file's place stops taking files after it was opened.
        ASSERT_TRUE(QFile::remove(target));
        // A folder now stands where the file was, so the file cannot be created there.
        ASSERT_TRUE(QDir(dir.path()).mkdir("doc.htm"));
      }
      // Set after Begin and before the command, since Fresh has just switched it off.
      writer.shortWrites = t.shortWrite;
      // in.htm is ready as the open dialog's answer, so an Open that went on after the failed save
      // would show in the text and in the dialog count.
      Script({MsgButton::Yes}, t.name, "in.htm");

      EXPECT_EQ(ErrorOf(command), ("Cannot create file " + target).toStdString());
      EXPECT_EQ(editor.Text(), "edited\r\n");
      EXPECT_TRUE(editor.ModifiedFlag());
      EXPECT_EQ(docs->CurrentFileName(), Path("doc.htm"));
      EXPECT_EQ(caption, "doc.htm");
      EXPECT_TRUE(saveEnabled);
      EXPECT_TRUE(platform->openDialogs.empty());
      EXPECT_EQ(shownDialogs, 0);
      // In the short-write runs of Save as, Open and New this is the target itself, so its old
      // bytes must survive a write that broke off halfway.
      EXPECT_EQ(ReadRaw("in.htm"), "in\nfile\n");
      EXPECT_EQ(ReadRaw("plain.txt"), "x");
      // In the remaining Save runs doc.htm is a folder by now and has no content to compare.
      if (command != Command::Save || t.shortWrite) {
        EXPECT_EQ(ReadRaw("doc.htm"), "old\r\n");
      }
    }
  }
}

TEST_F(DocumentCommandsTest, FileCutAtNulLoadsTheStartAndSaysSo) {
  // The s suffix keeps the literal's full length. Without it the string would be built from a
  // const char* and end at the NUL, and the file would hold nothing to cut.
  WriteRaw("nul.htm", "ab\ncd\0ef\r\n"s);
  Script({}, std::nullopt, "nul.htm");
  docs->Open();

  EXPECT_EQ(editor.Text(), "ab\r\ncd");
  // The cut does not count as an edit, although the editor now holds less than the file.
  EXPECT_FALSE(editor.ModifiedFlag());
  EXPECT_EQ(docs->CurrentFileName(), Path("nul.htm"));
  EXPECT_EQ(caption, "nul.htm");
  EXPECT_TRUE(saveEnabled);
  ASSERT_EQ(platform->messages.size(), 1u);
  const MessageSpec& note = platform->messages[0];
  EXPECT_TRUE(note.text.contains("NUL")) << note.text.toStdString();
  EXPECT_EQ(note.caption, "Information");
  EXPECT_EQ(note.icon, MsgIcon::Information);
  EXPECT_EQ(note.buttons, std::vector{MsgButton::Ok});

  // A file without a NUL says nothing.
  Script({}, std::nullopt, "in.htm");
  docs->Open();
  // Still the one message from the first file, so the second Open added none.
  EXPECT_EQ(platform->messages.size(), 1u);
}

// Half the capacity in line feeds becomes exactly the full capacity once each is expanded to CR
// LF, so the limit has to allow for the expanded text. With a capacity of 10, that would be 5
// bytes on disk and 10 in the editor.
TEST_F(DocumentCommandsTest, LargestFileFitsTheEditorWithItsLineEndsExpanded) {
  WriteRaw("lfs.htm", std::string(static_cast<std::size_t>(kEditCapacity) / 2, '\n'));
  Script({}, std::nullopt, "lfs.htm");
  docs->Open();
  std::string expected;
  for (Pos i = 0; i < kEditCapacity / 2; ++i) expected += "\r\n";
  EXPECT_EQ(editor.Text(), expected);
  EXPECT_FALSE(editor.ModifiedFlag());

  // Saved with CR LF, it is twice the size on the disk, and it opens again all the same.
  docs->SetLineEnds(LineEndStyle::CrLf);
  docs->Save();
  // The file now fills the capacity by itself. Its line ends are already CR LF, so the next Open
  // must not count them as growing again.
  EXPECT_EQ(QFileInfo(Path("lfs.htm")).size(), kEditCapacity);
  // Different text in between, so the comparison below can only pass if the file was really read
  // again.
  editor.AssignText("other");
  Script({}, std::nullopt, "lfs.htm");
  docs->Open();
  EXPECT_EQ(editor.Text(), expected);
  EXPECT_TRUE(platform->messages.empty());
}

// On this platform only "/" separates folders, so a backslash or a colon is part of the name and
// the caption must show it whole. The folder of 120 characters makes the full path long as well.
TEST_F(DocumentCommandsTest, LongNamesWithBackslashAndColonStayWhole) {
  const QString folder = QString(120, QChar('f'));
  ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
  const QString name = folder + "/we\\ird:name.htm";
  WriteRaw(name, "page");
  Script({}, std::nullopt, name);
  docs->Open();
  EXPECT_EQ(docs->CurrentFileName(), Path(name));
  EXPECT_EQ(caption, "we\\ird:name.htm");

  editor.SelectAllText();
  editor.ReplaceSelection("changed");
  // Saving after the edit shows that the name was kept for writing too, not just for the caption.
  docs->Save();
  EXPECT_EQ(ReadRaw(name), "changed");
  EXPECT_EQ(caption, "we\\ird:name.htm");
}

// Follows the modified flag over several commands without a Fresh in between. Saving from the
// prompt and then cancelling the open dialog leaves the flag set, so the second Open asks again.
TEST_F(DocumentCommandsTest, FlagLeftSetAfterSavingInThePromptAsksAgain) {
  Begin(Start::Edited);
  Script({MsgButton::Yes}, "saved.htm", std::nullopt);
  docs->Open();
  Script({MsgButton::Cancel}, std::nullopt, std::nullopt);
  docs->Open();
  EXPECT_EQ(platform->messages.size(), 2u);

  // Leaving a new page's dialog unconfirmed keeps the old text, and Open then asks nothing.
  Script({MsgButton::No}, std::nullopt, std::nullopt);
  // The empty callback is a dialog that was left without confirming. New has already cleared the
  // flag by then, so the old text stays but no longer counts as changed.
  docs->StartNewPage([] {});
  EXPECT_EQ(editor.Text(), "edited\r\n");
  // Empties the log so that the check below covers the last Open alone.
  platform->messages.clear();
  Script({}, std::nullopt, "in.htm");
  docs->Open();
  EXPECT_TRUE(platform->messages.empty());
  EXPECT_EQ(editor.Text(), "in\r\nfile\r\n");
}

}  // namespace
}  // namespace tw
