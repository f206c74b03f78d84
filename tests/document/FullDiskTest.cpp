// Saving onto a real file system that has no space left: every save path
// reports the failure and leaves the old file and the document state alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include <sys/mount.h>
#include <unistd.h>

#include "app/Program.h"
#include "app/MainWindow.h"
#include "document/DocumentCommands.h"
#include "document/DocumentFile.h"
#include "editor/CommandError.h"
#include "statusline/StatusLine.h"
#include "support/FakePlatform.h"
#include "support/RawFile.h"

namespace tw {
namespace {

using test::ReadRaw;

// A small tmpfs mounted for the test and filled to the last byte after the
// document "doc.htm" was written to it. Needs the right to mount (root in CI);
// anywhere else the tests say they were skipped.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mountPoint.isValid());
    if (::mount("tmpfs", Root().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    mounted = true;
    ASSERT_TRUE(WriteSome(Path("doc.htm"), "hello"));
    Fill();
  }
  void TearDown() override {
    if (mounted) ::umount2(Root().constData(), MNT_DETACH);
  }

  QByteArray Root() const { return QFile::encodeName(mountPoint.path()); }
  QString Path(const char* name) const { return mountPoint.filePath(QString::fromLatin1(name)); }

  static bool WriteSome(const QString& path, const std::string& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
           f.flush();
  }

  // Takes every free block, so the next byte written anywhere fails.
  void Fill() {
    QFile filler(Path("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {}
    while (filler.write("f", 1) == 1) {}
    ASSERT_FALSE(WriteSome(Path("probe"), "x")) << "the file system still takes bytes";
    QFile::remove(Path("probe"));
  }

  // What the folder holds: no temporary file may be left behind.
  QStringList Entries() const {
    return QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir mountPoint;
  bool mounted = false;
};

enum class SavePath { Save, SaveAs, PromptYes };

TEST_F(FullDisk, everySaveReportsTheFailureAndKeepsFileAndState) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  for (SavePath how : {SavePath::Save, SavePath::SaveAs, SavePath::PromptYes}) {
    SCOPED_TRACE(static_cast<int>(how));
    test::FakePlatform platform;
    EditBuffer editor("");
    QString caption;
    bool saveEnabled = false;
    DocumentCommands docs(editor, platform, [&](const QString& c) { caption = c; },
                          [&](bool on) { saveEnabled = on; });
    platform.openAnswers.push_back(Path("doc.htm"));
    docs.Open();
    ASSERT_EQ(editor.Text(), "hello");
    editor.SelectAllText();
    editor.ReplaceSelection("hello, a longer text than the disk can take");

    std::string error = "<no error>";
    try {
      switch (how) {
        case SavePath::Save: docs.Save(); break;
        case SavePath::SaveAs:
          platform.saveAnswers.push_back(Path("doc.htm"));
          docs.SaveAs();
          break;
        case SavePath::PromptYes:
          platform.messageAnswers.push_back(MsgButton::Yes);
          platform.saveAnswers.push_back(Path("doc.htm"));
          docs.Open();
          break;
      }
    } catch (const CommandError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, ("Cannot create file " + Path("doc.htm")).toStdString());
    EXPECT_EQ(ReadRaw(Path("doc.htm")), "hello");
    EXPECT_EQ(Entries(), (QStringList{"doc.htm", "filler"}));
    EXPECT_TRUE(editor.ModifiedFlag());
    EXPECT_TRUE(saveEnabled);
    EXPECT_EQ(docs.CurrentFileName(), Path("doc.htm"));
    EXPECT_EQ(caption, "doc.htm");
    EXPECT_EQ(platform.openDialogs.size(), 1u);  // the prompt's failure ends Open

    // The user can still save elsewhere.
    platform.saveAnswers.push_back(elsewhere.filePath("rescued.htm"));
    docs.SaveAs();
    EXPECT_EQ(ReadRaw(elsewhere.filePath("rescued.htm")), "hello, a longer text than the disk can take");
    EXPECT_FALSE(editor.ModifiedFlag());
  }
}

TEST_F(FullDisk, theErrorBoxNamesTheFileAndTheStatusLineStays) {
  test::FakePlatform platform;
  Program program(platform);
  program.Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.Main()));
  MainWindow& form = program.Main();
  platform.openAnswers.push_back(Path("doc.htm"));
  form.Item(QStringLiteral("Open1"))->trigger();
  form.Editor().ReplaceSelection("typed ");
  form.Item(QStringLiteral("Save1"))->trigger();

  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Cannot create file " + Path("doc.htm") + ".");
  EXPECT_EQ(platform.messages[0].caption, "Tagwright");
  EXPECT_EQ(ReadRaw(Path("doc.htm")), "hello");
  EXPECT_EQ(form.Status()->Caption(), " doc.htm");
  EXPECT_TRUE(form.Item(QStringLiteral("Save1"))->isEnabled());
  EXPECT_TRUE(form.Editor().ModifiedFlag());
}

TEST_F(FullDisk, writingInPlaceFailsBeforeAnOldByteIsTouched) {
  struct Case {
    std::string text;
    bool fits;  // needs no block the full disk lacks
  } cases[] = {
      {"bye", true},                     // shorter: cut after the write
      {"HELLO, within the same block", true},
      {std::string(5000, 'x'), false},  // a block more than the old file has
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    ASSERT_TRUE(WriteSome(Path("doc.htm"), "hello"));
    EXPECT_EQ(WriteFileInPlace(Path("doc.htm"), c.text), c.fits);
    EXPECT_EQ(ReadRaw(Path("doc.htm")), c.fits ? c.text : "hello");
  }
  // With room again, the longer text goes in whole.
  ASSERT_TRUE(QFile::remove(Path("filler")));
  ASSERT_TRUE(WriteSome(Path("doc.htm"), "hello"));
  EXPECT_TRUE(WriteFileInPlace(Path("doc.htm"), std::string(9000, 'z')));
  EXPECT_EQ(ReadRaw(Path("doc.htm")), std::string(9000, 'z'));
}

// Root writes into any folder, so the in-place path is only reachable for
// other users.
TEST(FolderThatTakesNoNewFiles, isSavedInPlaceKeepingTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may create files in any folder";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("doc.htm");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("a much longer old text");
  f.close();
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  SaveFileWriter writer;
  EXPECT_TRUE(writer.WriteWholeFile(path, "new"));
  EXPECT_FALSE(writer.WriteWholeFile(dir.filePath("other.htm"), "new"));
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(ReadRaw(path), "new");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.htm"});
}

}  // namespace
}  // namespace tw
