// File names are bytes: a name that is not UTF-8 opens, saves and recovers
// under exactly its own bytes, and only what is shown has U+FFFD for them.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/FileNames.h"
#include "document/RecoveryRecord.h"
#include "document/RecoveryStore.h"
#include "platform/RememberingOpenDialog.h"
#include "statusline/StatusLine.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

// Each byte string is turned into a name and back, and separately into the form shown to the user.
// The pairs show why the two must stay apart: a stray byte and a real U+FFFD look alike once
// shown, yet FileNameBytes still has to give back "\xff" for one and "\xef\xbf\xbd" for the other.
// A shown name can therefore not be used to reach a file.
TEST(FileNameBytes, everyByteComesBackAndOnlyTheShownNameHasReplacements) {
  struct Case {
    std::string bytes;
    QString shown;
  };
  const Case cases[] = {
      {"caf\xe9.htm", QStringLiteral("caf\uFFFD.htm")},
      {"caf\xc3\xa9.htm", QStringLiteral("caf\u00E9.htm")},                  // UTF-8 stays itself
      {"\xed\xb3\xa9", QStringLiteral("\uFFFD\uFFFD\uFFFD")},                // an encoded surrogate is no character
      {"\xc0\xaf", QStringLiteral("\uFFFD\uFFFD")},                          // nor an overlong form
      {"a\xc3", QStringLiteral("a\uFFFD")},                                  // a sequence cut short
      {"\xf0\x9f\x98\x80\xff/x", QStringLiteral("\U0001F600\uFFFD/x")},      // four bytes, then a stray one
      {"\xef\xbf\xbd.htm", QStringLiteral("\uFFFD.htm")},                    // a real U+FFFD is kept as one
  };
  for (const Case& c : cases) {
    const QString name = FileNameFromBytes(c.bytes);
    // The way back starts from `name`, not from its shown form, because the replacements in the
    // shown form have lost the bytes.
    EXPECT_EQ(FileNameBytes(name).toStdString(), c.bytes);
    EXPECT_EQ(ShownFileName(name), c.shown);
  }
}

// Encoding and decoding a record must give the same name, for a name that is not UTF-8 as well as
// for one that is.
TEST(FileNameBytes, aRecoveryRecordKeepsTheNameAndReadsUtf8NamesAsBefore) {
  const QString odd = FileNameFromBytes(std::string("/tmp/caf\xe9.htm"));
  const RecoveryRecord record("text", std::string(kRecoveryWindows1252), odd);
  EXPECT_EQ(DecodeRecoveryRecord(EncodeRecoveryRecord(record))->fileName, odd);
  // A UTF-8 name is stored as its UTF-8 bytes, as records always had it.
  const QString utf8 = QStringLiteral("/tmp/caf\u00E9.htm");
  const std::string encoded = EncodeRecoveryRecord({"text", std::string(kRecoveryWindows1252), utf8});
  // Looking for the plain UTF-8 bytes inside the record pins the stored form itself. A round trip
  // alone would still pass if encoder and decoder changed together, and records written earlier
  // would then no longer read back.
  EXPECT_NE(encoded.find(utf8.toUtf8().toStdString()), std::string::npos);
  EXPECT_EQ(DecodeRecoveryRecord(encoded)->fileName, utf8);
}

// Goes through the system calls with the path's own bytes, so the check does not depend on the
// name conversion under test. "<missing>" keeps a file that cannot be opened apart from an empty
// one, which gives "".
std::string ReadRaw(const QByteArray& path) {
  std::string out;
  const int fd = ::open(path.constData(), O_RDONLY);
  if (fd < 0) return "<missing>";
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return out;
}

// A failed ASSERT here leaves this helper, not the test that called it; the test is marked as
// failed but runs on.
void WriteRaw(const QByteArray& path, const std::string& bytes) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// The folder's entries as bytes.
std::set<std::string> Entries(const QByteArray& folder) {
  // A set, because readdir gives entries in no fixed order and the tests compare whole folders.
  std::set<std::string> out;
  DIR* dir = ::opendir(folder.constData());
  // If the folder could not be opened, `dir` is null, the loop ends at once and the result is
  // empty.
  while (const dirent* e = dir ? ::readdir(dir) : nullptr)
    if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.insert(e->d_name);
  if (dir) ::closedir(dir);
  return out;
}

class ByteFileNames : public ::testing::Test {
 protected:
  // The state folder has to be redirected before a test builds its Program, so that recovery
  // records land under `home`, where RecordWritten looks for them, and not in the user's own state
  // folder.
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath("state")));
    ASSERT_TRUE(QDir(home.path()).mkdir("pages"));
    folder = QFile::encodeName(home.filePath("pages"));
    WriteRaw(Bytes("caf\xe9.htm"), "first\r\n");
  }
  // The program goes first, while XDG_STATE_HOME still points into `home` and the files still
  // exist. `home` removes itself only later, when the fixture's members are destroyed.
  void TearDown() override {
    program.reset();
    qunsetenv("XDG_STATE_HOME");
    // The toolkit cannot remove what it cannot name.
    for (const std::string& name : Entries(folder)) ::unlink((folder + "/" + name.c_str()).constData());
  }

  QByteArray Bytes(const char* name) const { return folder + "/" + name; }
  // As the program gets it from its command line.
  QString Named(const char* name) const { return FileNameFromBytes(Bytes(name)); }
  // As the toolkit shows it.
  QString Shown(const char* name) const { return QFile::decodeName(Bytes(name)); }

  // An empty name starts the program without a file; a given one has to be handed over before
  // Start. A test that starts twice resets `program` in between, since make_unique would otherwise
  // build the new Program while the old one still exists.
  void StartProgram(const QString& atStart = QString()) {
    program = std::make_unique<Program>(platform);
    if (!atStart.isEmpty()) program->OpenAtStart(atStart);
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Main()));
    QTest::qWait(50);  // the recovery offer runs once the loop turns
  }
  MainWindow& Main() { return program->Main(); }
  void Trigger(const char* item) { Main().Item(QString::fromLatin1(item))->trigger(); }
  // Polls for up to 4 seconds, 80 waits of 50 ms, and returns as soon as a *.recovery file is
  // there, so the usual run does not take the full time.
  bool RecordWritten() {
    for (int waited = 0; waited < 4000; waited += 50) {
      if (!QDir(home.filePath("state/tagwright")).entryList({QStringLiteral("*.recovery")}, QDir::Files).isEmpty())
        return true;
      // qWait keeps the event loop turning, which a plain sleep would hold up along with the work
      // the program does there.
      QTest::qWait(50);
    }
    return false;
  }

  QTemporaryDir home;
  QByteArray folder;
  test::FakePlatform platform;
  // Declared after `platform`, so it is destroyed before the platform it was built with.
  std::unique_ptr<Program> program;
};

// The name comes in as command-line bytes, is shown with U+FFFD, and Save must still reach the
// first file.
TEST_F(ByteFileNames, openFromTheCommandLineShowsAReplacementAndSaveWritesTheSameFile) {
  StartProgram(Named("caf\xe9.htm"));
  // The streamed text is evaluated only when the assertion fails, that is when there is a message,
  // so front() is not reached on an empty list.
  ASSERT_TRUE(platform.messages.empty()) << platform.messages.front().text.toStdString();
  EXPECT_EQ(Main().Editor().Text(), "first\r\n");
  EXPECT_EQ(Main().Status()->Caption(), QStringLiteral(" caf\uFFFD.htm"));
  Main().Editor().ReplaceSelection("typed ");
  Trigger("Save1");
  ASSERT_TRUE(platform.messages.empty()) << platform.messages.front().text.toStdString();
  EXPECT_EQ(ReadRaw(Bytes("caf\xe9.htm")), "typed first\r\n");
  // The whole folder is compared, so a second file written under a converted name would be noticed
  // even if the first had the right text.
  EXPECT_EQ(Entries(folder), std::set<std::string>{"caf\xe9.htm"});
}

// The same bytes have to survive the names that come back from the open and save dialogs. The
// target of Save as already exists, so the text must replace that file and not create a neighbour
// with a similar name.
TEST_F(ByteFileNames, openAndSaveAsThroughTheDialogsKeepTheBytes) {
  WriteRaw(Bytes("other\xff.htm"), "other\r\n");
  StartProgram();
  platform.openAnswers.push_back(Named("caf\xe9.htm"));
  Trigger("Open1");
  ASSERT_TRUE(platform.messages.empty()) << platform.messages.front().text.toStdString();
  EXPECT_EQ(Main().Editor().Text(), "first\r\n");
  EXPECT_EQ(Main().Status()->Caption(), QStringLiteral(" caf\uFFFD.htm"));

  Main().Editor().ReplaceSelection("typed ");
  platform.saveAnswers.push_back(Named("other\xff.htm"));
  Trigger("Saveas1");
  ASSERT_TRUE(platform.messages.empty()) << platform.messages.front().text.toStdString();
  EXPECT_EQ(ReadRaw(Bytes("other\xff.htm")), "typed first\r\n");
  // Save as leaves the file that was opened as it was.
  EXPECT_EQ(ReadRaw(Bytes("caf\xe9.htm")), "first\r\n");
  EXPECT_EQ(Entries(folder), (std::set<std::string>{"caf\xe9.htm", "other\xff.htm"}));
  EXPECT_EQ(Main().Status()->Caption(), QStringLiteral(" other\uFFFD.htm"));
  // An image's name goes into its tag as shown.
  platform.openAnswers.push_back(Named("caf\xe9.htm"));
  // The cut drops the folder and its slash. It relies on the folder path being ASCII, where the
  // byte count of `folder` and the QChar count of the shown name agree.
  EXPECT_EQ(RememberingOpenDialog(platform).ChooseNamePart(), Shown("caf\xe9.htm").mid(folder.size() + 1));
}

// The second start is given no name, so the one that Save uses at the end can only have come from
// the recovery record.
TEST_F(ByteFileNames, recoveredTextIsSavedUnderTheSameFile) {
  StartProgram(Named("caf\xe9.htm"));
  Main().Editor().ReplaceSelection("typed ");
  // The record has to be on disk before the program is destroyed, or the second start would have
  // nothing to offer.
  ASSERT_TRUE(RecordWritten());
  program.reset();  // as a kill would: the record stays

  // Scripted before the start, because the recovery question is asked while StartProgram is still
  // waiting.
  platform.messageAnswers.assign({MsgButton::Yes});
  StartProgram();
  ASSERT_FALSE(platform.messages.empty());
  EXPECT_EQ(platform.messages.front().text, QStringLiteral("Recover the unsaved text of caf\uFFFD.htm?"));
  EXPECT_EQ(Main().Editor().Text(), "typed first\r\n");
  EXPECT_EQ(Main().Status()->Caption(), QStringLiteral(" caf\uFFFD.htm"));
  Trigger("Save1");
  EXPECT_EQ(ReadRaw(Bytes("caf\xe9.htm")), "typed first\r\n");
  EXPECT_EQ(Entries(folder), std::set<std::string>{"caf\xe9.htm"});
}

TEST_F(ByteFileNames, theBrowserGetsTheFileAsItsOwnBytes) {
  StartProgram(Named("caf\xe9.htm"));
  Trigger("ViewinBrowser1");
  ASSERT_FALSE(platform.browserUrls.empty());
  // The byte E9 must appear as %E9. Going through UTF-8 would give %C3%A9, and going through the
  // shown name %EF%BF%BD, and neither names this file. Slashes are left out of the encoding so
  // that the folder keeps its path form.
  EXPECT_EQ(platform.browserUrls.back().toEncoded(),
            "file://" + QByteArray(folder).toPercentEncoding("/") + "/caf%E9.htm");
}

}  // namespace
}  // namespace tw
