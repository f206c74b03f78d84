// Saving over the file a document came from: another program's change is
// not overwritten unasked, a file the user may not write stays as it is, a
// file cut on opening is not cut on disk unasked; and recovered text comes
// back as a modified document under its name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/DocumentCommands.h"
#include "editor/CommandError.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

using namespace std::string_literals;

enum class Command { Save, SaveAsSameName, PromptYesSameName };
enum class OtherProgram { Rewrites, TouchesOnly, RewritesAndPutsTheTimeBack, RenamesOver, Deletes };

class SaveOverFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    platform.messages.clear();
    platform.messageAnswers.clear();
    platform.openDialogs.clear();
    platform.saveDialogs.clear();
    platform.openAnswers.clear();
    platform.saveAnswers.clear();
    saved = replaced = 0;
    editor.AssignText("\r\n");
    docs = std::make_unique<DocumentCommands>(
        editor, platform, [this](const QString& c) { caption = c; }, [this](bool on) { saveEnabled = on; });
    docs->SetRecoveryHooks([this] { ++saved; }, [this] { ++replaced; });
  }

  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  void WriteRaw(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }

  std::string ReadRaw(const QString& path) const {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }

  // Opens `path` holding `bytes`, then types over the whole text.
  void OpenAndEdit(const QString& path, const std::string& bytes) {
    WriteRaw(path, bytes);
    platform.openAnswers.push_back(path);
    docs->Open();
    editor.SelectAllText();
    editor.ReplaceSelection("mine\r\n");
    platform.messages.clear();
  }

  void Run(Command c, const QString& name) {
    switch (c) {
      case Command::Save:
        docs->Save();
        break;
      case Command::SaveAsSameName:
        platform.saveAnswers.push_back(name);
        docs->SaveAs();
        break;
      case Command::PromptYesSameName:
        // Open asks first; after a save the open dialog is cancelled.
        platform.messageAnswers.push_front(MsgButton::Yes);
        platform.saveAnswers.push_back(name);
        docs->Open();
        break;
    }
  }

  std::string ErrorOf(Command c, const QString& name) {
    try {
      Run(c, name);
    } catch (const CommandError& e) {
      return e.what();
    }
    return "<no error>";
  }

  // The questions asked, without the save-changes prompt.
  std::vector<QString> Questions() const {
    std::vector<QString> texts;
    for (const MessageSpec& m : platform.messages)
      if (m.text != "Save Changes to file?") texts.push_back(m.text);
    return texts;
  }

  QTemporaryDir dir;
  test::FakePlatform platform;
  EditBuffer editor{"\r\n"};
  QString caption;
  bool saveEnabled = false;
  int saved = 0, replaced = 0;
  std::unique_ptr<DocumentCommands> docs;
};

TEST_F(SaveOverFile, anotherProgramsChangeIsOverwrittenOnlyWhenTheUserSaysYes) {
  const QString page = dir.filePath("page.htm");
  const std::string changedQuestion = (page + " was changed by another program. Overwrite it?").toStdString();
  for (Command command : {Command::Save, Command::SaveAsSameName, Command::PromptYesSameName}) {
    for (OtherProgram other :
         {OtherProgram::Rewrites, OtherProgram::TouchesOnly, OtherProgram::RewritesAndPutsTheTimeBack,
          OtherProgram::RenamesOver, OtherProgram::Deletes}) {
      for (MsgButton answer : {MsgButton::Yes, MsgButton::No}) {
        SCOPED_TRACE(testing::Message() << "command " << int(command) << ", other program " << int(other)
                                        << ", answer " << (answer == MsgButton::Yes ? "Yes" : "No"));
        SetUp();
        OpenAndEdit(page, "opened\r\n");
        std::string theirs = "theirs\r\n";
        switch (other) {
          case OtherProgram::Rewrites:
            WriteRaw(page, "theirs, longer\r\n");
            theirs = "theirs, longer\r\n";
            break;
          case OtherProgram::TouchesOnly: {
            // Same bytes, same size: only the time tells.
            const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 5}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(page).constData(), times, 0), 0);
            theirs = "opened\r\n";
            break;
          }
          case OtherProgram::RewritesAndPutsTheTimeBack: {
            // Same size, and the modification time set back as it was:
            // only the change time, which nobody can set, tells.
            struct stat before {};
            ASSERT_EQ(::stat(QFile::encodeName(page).constData(), &before), 0);
            ::usleep(20'000);  // past the clock's tick, so the change time moves
            WriteRaw(page, "OPENED\r\n");
            const timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(page).constData(), times, 0), 0);
            theirs = "OPENED\r\n";
            break;
          }
          case OtherProgram::RenamesOver:
            WriteRaw(dir.filePath("new.tmp"), "theirs\r\n");
            ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("new.tmp")).constData(),
                               QFile::encodeName(page).constData()),
                      0);
            break;
          case OtherProgram::Deletes:
            ASSERT_TRUE(QFile::remove(page));
            break;
        }
        platform.messageAnswers.assign({answer});
        Run(command, page);

        if (other == OtherProgram::Deletes) {
          EXPECT_TRUE(Questions().empty());  // written again without asking
          EXPECT_EQ(ReadRaw(page), "mine\r\n");
          continue;
        }
        ASSERT_EQ(Questions().size(), 1u);
        EXPECT_EQ(Questions()[0].toStdString(), changedQuestion);
        const MessageSpec& box = platform.messages.back();
        EXPECT_EQ(box.buttons, (std::vector{MsgButton::Yes, MsgButton::No}));
        EXPECT_EQ(box.defaultButton, MsgButton::No);
        if (answer == MsgButton::Yes) {
          EXPECT_EQ(ReadRaw(page), "mine\r\n");
          // Saved now, so the next Save asks nothing.
          platform.messages.clear();
          editor.TypeText("x");
          docs->Save();
          EXPECT_TRUE(Questions().empty());
        } else {
          EXPECT_EQ(ReadRaw(page), theirs);
          EXPECT_EQ(editor.Text(), "mine\r\n");
          EXPECT_TRUE(editor.ModifiedFlag());
          EXPECT_EQ(docs->CurrentFileName(), page);
          EXPECT_EQ(saved, 0);
          EXPECT_EQ(replaced, 1);  // the Open at the start only
          EXPECT_EQ(platform.openDialogs.size(), 1u);  // the Open at the start only
        }
      }
    }
  }
}

TEST_F(SaveOverFile, unchangedFileAndOtherNamesAskNothing) {
  const QString page = dir.filePath("page.htm");
  OpenAndEdit(page, "opened\r\n");
  docs->Save();
  EXPECT_EQ(ReadRaw(page), "mine\r\n");
  // Another program changes the old file; saving under a new name is not
  // overwriting it.
  WriteRaw(page, "theirs\r\n");
  platform.saveAnswers.push_back(dir.filePath("other.htm"));
  docs->SaveAs();
  EXPECT_EQ(ReadRaw(dir.filePath("other.htm")), "mine\r\n");
  EXPECT_EQ(ReadRaw(page), "theirs\r\n");
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(saved, 2);
}

TEST_F(SaveOverFile, linkToTheFileCountsAsTheSameFile) {
  const QString page = dir.filePath("page.htm");
  OpenAndEdit(page, "opened\r\n");
  ASSERT_TRUE(QFile::link(page, dir.filePath("link.htm")));
  WriteRaw(page, "theirs\r\n");
  platform.messageAnswers.assign({MsgButton::No});
  Run(Command::SaveAsSameName, dir.filePath("link.htm"));
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(ReadRaw(page), "theirs\r\n");
}

TEST_F(SaveOverFile, changedQuestionNamesTheFileThatYesWrites) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  const QString target = dir.filePath("real/page.htm");
  WriteRaw(target, "x");
  ASSERT_TRUE(QFile::link("real/page.htm", dir.filePath("link.htm")));
  OpenAndEdit(dir.filePath("link.htm"), "opened\r\n");
  WriteRaw(target, "theirs\r\n");
  platform.messageAnswers.assign({MsgButton::No});
  docs->Save();
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0], target + " was changed by another program. Overwrite it?");
  EXPECT_EQ(ReadRaw(target), "theirs\r\n");
}

TEST_F(SaveOverFile, fileWithoutWritePermissionIsRefusedAndUntouched) {
  // As root too: for root a file with no write bit at all is read-only.
  for (mode_t mode : {0444, 0400, 0555}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    SetUp();
    const QString page = dir.filePath("locked.htm");
    OpenAndEdit(page, "opened\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(page).constData(), mode), 0);

    for (Command command : {Command::Save, Command::SaveAsSameName, Command::PromptYesSameName}) {
      EXPECT_EQ(ErrorOf(command, page), ("Cannot create file " + page).toStdString());
      EXPECT_EQ(ReadRaw(page), "opened\r\n");
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(page).constData(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, mode);
      EXPECT_TRUE(editor.ModifiedFlag());
      EXPECT_EQ(docs->CurrentFileName(), page);
      EXPECT_EQ(saved, 0);
    }
    EXPECT_TRUE(Questions().empty());

    // Elsewhere it saves, and Save then writes there.
    platform.saveAnswers.push_back(dir.filePath("copy.htm"));
    docs->SaveAs();
    EXPECT_EQ(ReadRaw(dir.filePath("copy.htm")), "mine\r\n");
    EXPECT_FALSE(editor.ModifiedFlag());
    EXPECT_EQ(docs->CurrentFileName(), dir.filePath("copy.htm"));
    ::chmod(QFile::encodeName(page).constData(), 0644);
  }
}

TEST_F(SaveOverFile, fileCutAtNulIsReplacedOnlyWhenTheUserSaysYes) {
  const QString page = dir.filePath("nul.htm");
  const std::string original = "before\0after\r\n"s;
  const std::string question = (page +
                                " was cut at a NUL byte when it was opened. Saving replaces the whole file "
                                "with the text shown. Save anyway?")
                                   .toStdString();
  for (Command command : {Command::Save, Command::SaveAsSameName, Command::PromptYesSameName}) {
    SCOPED_TRACE(int(command));
    SetUp();
    OpenAndEdit(page, original);
    platform.messageAnswers.assign({MsgButton::No});
    Run(command, page);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].toStdString(), question);
    EXPECT_EQ(platform.messages.back().defaultButton, MsgButton::No);
    EXPECT_EQ(ReadRaw(page), original);
    EXPECT_TRUE(editor.ModifiedFlag());

    platform.messages.clear();
    platform.messageAnswers.assign({MsgButton::Yes});
    Run(command, page);
    EXPECT_EQ(Questions().size(), 1u);
    EXPECT_EQ(ReadRaw(page), "mine\r\n");

    // The file now holds the whole text: nothing more to ask.
    platform.messages.clear();
    docs->Save();
    EXPECT_TRUE(Questions().empty());
  }

  // Saved under another name the cut file is not touched, and nothing is asked.
  SetUp();
  OpenAndEdit(page, original);
  platform.saveAnswers.push_back(dir.filePath("whole.htm"));
  docs->SaveAs();
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(ReadRaw(dir.filePath("whole.htm")), "mine\r\n");
  EXPECT_EQ(ReadRaw(page), original);
}

TEST_F(SaveOverFile, recoveredTextIsAModifiedDocumentUnderItsName) {
  const QString page = dir.filePath("page.htm");
  WriteRaw(page, "on disk\r\n");
  ASSERT_TRUE(docs->RestoreUnsavedText("kept\r\ntext", page));
  EXPECT_EQ(editor.Text(), "kept\r\ntext");
  EXPECT_TRUE(editor.ModifiedFlag());
  EXPECT_EQ(docs->CurrentFileName(), page);
  EXPECT_EQ(caption, "page.htm");
  EXPECT_TRUE(saveEnabled);
  EXPECT_EQ(replaced, 0);
  docs->Save();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(ReadRaw(page), "kept\r\ntext");
  EXPECT_EQ(saved, 1);

  // A text never saved comes back as a new file, which Save cannot write.
  ASSERT_TRUE(docs->RestoreUnsavedText("new text", QString()));
  EXPECT_TRUE(editor.ModifiedFlag());
  EXPECT_EQ(docs->CurrentFileName(), "");
  EXPECT_EQ(caption, "new file");
  EXPECT_FALSE(saveEnabled);

  // A file on disk that holds a NUL is not cut unasked either.
  const QString cut = dir.filePath("cut.htm");
  WriteRaw(cut, "a\0b"s);
  ASSERT_TRUE(docs->RestoreUnsavedText("a and more", cut));
  platform.messageAnswers.assign({MsgButton::No});
  docs->Save();
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(ReadRaw(cut), "a\0b"s);

  // More than the editor holds changes nothing.
  EXPECT_FALSE(docs->RestoreUnsavedText(std::string(kEditCapacity + 1, 'x'), page));
  EXPECT_EQ(editor.Text(), "a and more");
  EXPECT_EQ(docs->CurrentFileName(), cut);
}

TEST_F(SaveOverFile, recoveryHearsOfSavesAndReplacementsOnly) {
  const QString page = dir.filePath("page.htm");
  OpenAndEdit(page, "x");
  EXPECT_EQ(replaced, 1);
  // Cancelled dialogs and a declined prompt followed by a cancelled open tell nothing.
  docs->SaveAs();
  platform.messageAnswers.assign({MsgButton::No});
  docs->Open();
  platform.messageAnswers.assign({MsgButton::Cancel});
  docs->StartNewPage([] {});
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(replaced, 1);
  docs->Save();
  EXPECT_EQ(saved, 1);
  docs->StartNewPage([] {});
  EXPECT_EQ(replaced, 2);
}

}  // namespace
}  // namespace tw
