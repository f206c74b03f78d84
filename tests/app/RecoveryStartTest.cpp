// The whole program and its recovery file: unsaved text is kept while it is
// unsaved, and what a program that did not end normally left is offered
// once the main window shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "dialogs/BodyProperties.h"
#include "document/DocumentCommands.h"
#include "document/RecoveryRecord.h"
#include "document/RecoveryStore.h"
#include "statusline/StatusLine.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

class RecoveryAtStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath("state")));
  }

  QString Folder() const { return home.filePath("state/tagwright"); }
  QString Path(const char* name) const { return home.filePath(QString::fromLatin1(name)); }

  // A record as a program that then died left it, written `age` seconds ago.
  QString LeaveOrphan(const RecoveryRecord& record, int age = 0) {
    QString path;
    {
      RecoveryStore dead(Folder());
      EXPECT_TRUE(dead.Save(record));
      path = dead.RecordPath();
    }
    const timespec now{::time(nullptr) - age, 0};
    const timespec times[2] = {now, now};
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    return path;
  }

  void StartProgram() {
    program = std::make_unique<Program>(platform);
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Main()));
    QTest::qWait(50);  // the offer runs once the loop turns
  }
  void EndProgramAbruptly() {
    program.reset();  // as a kill would: the store lets go of its lock and keeps the record
    platform.messages.clear();
  }

  MainWindow& Main() { return program->Main(); }
  EditBuffer& Editor() { return Main().Editor(); }
  bool SaveEnabled() { return Main().Item(QStringLiteral("Save1"))->isEnabled(); }
  void Trigger(const char* item) { Main().Item(QString::fromLatin1(item))->trigger(); }

  // The recovery files in the folder, and what the only one holds.
  QStringList RecordFiles() const { return QDir(Folder()).entryList({QStringLiteral("*.recovery")}, QDir::Files); }
  std::optional<RecoveryRecord> OnlyRecord() const {
    const QStringList files = RecordFiles();
    if (files.size() != 1) return std::nullopt;
    QFile f(QDir(Folder()).filePath(files[0]));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return DecodeRecoveryRecord(f.readAll().toStdString());
  }

  std::string ReadRaw(const QString& path) const {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }
  void WriteRaw(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  bool WaitFor(const std::function<bool()>& condition, int ms = 4000) {
    for (int waited = 0; waited < ms && !condition(); waited += 50) QTest::qWait(50);
    return condition();
  }

  QTemporaryDir home;
  test::FakePlatform platform;
  std::unique_ptr<Program> program;  // last: it goes before the folder and the desktop
};

TEST_F(RecoveryAtStart, answersDecideWhatBecomesOfTheText) {
  struct Case {
    const char* name;
    const char* fileName;  // of the recovered document; "" for a new file
    MsgButton answer;
    const char* question;
    std::string text;
    bool modified;
    QString caption;
    bool saveEnabled;
    bool orphanLeft;
  } cases[] = {
      {"yesNamed", "page.htm", MsgButton::Yes, "Recover the unsaved text of page.htm?", "kept\r\n\xE9", true,
       " page.htm", true, false},
      {"yesNew", "", MsgButton::Yes, "Recover the unsaved text of new file?", "kept\r\n\xE9", true, " new file",
       false, false},
      {"noDeletes", "page.htm", MsgButton::No, "Recover the unsaved text of page.htm?", "\r\n", false,
       "  new file", false, false},
      {"closedLeavesItForNextTime", "", MsgButton::Cancel, "Recover the unsaved text of new file?", "\r\n", false,
       "  new file", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QDir(Folder()).removeRecursively();
    WriteRaw(Path("page.htm"), "on disk");
    const QString fileName = *c.fileName ? Path(c.fileName) : QString();
    const QString orphan = LeaveOrphan({"kept\r\n\xE9", std::string(kRecoveryWindows1252), fileName});
    platform.messageAnswers = {c.answer};
    StartProgram();

    ASSERT_EQ(platform.messages.size(), 1u);
    const MessageSpec& box = platform.messages[0];
    EXPECT_EQ(box.text, c.question);
    EXPECT_EQ(box.caption, "Tagwright");
    EXPECT_EQ(box.buttons, (std::vector{MsgButton::Yes, MsgButton::No}));
    EXPECT_EQ(box.defaultButton, MsgButton::Yes);
    EXPECT_EQ(Editor().Text(), c.text);
    EXPECT_EQ(Editor().ModifiedFlag(), c.modified);
    EXPECT_EQ(Main().Status()->Caption(), c.caption);
    EXPECT_EQ(SaveEnabled(), c.saveEnabled);
    EXPECT_EQ(QFile::exists(orphan), c.orphanLeft);
    if (c.answer == MsgButton::Yes) {
      // Kept at once as this program's own, so a second crash loses nothing.
      const auto own = OnlyRecord();
      ASSERT_TRUE(own);
      EXPECT_EQ(own->text, c.text);
      EXPECT_EQ(own->fileName, fileName);
    }
    if (c.saveEnabled) {
      Trigger("Save1");
      EXPECT_EQ(ReadRaw(fileName), c.text);
      EXPECT_FALSE(Editor().ModifiedFlag());
      EXPECT_TRUE(RecordFiles().empty());  // saved: nothing left to recover
    }
    EndProgramAbruptly();
  }
}

// The encoding goes into the recovery file and comes back with the text.
TEST_F(RecoveryAtStart, aRecoveredTextKeepsItsEncoding) {
  for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
    SCOPED_TRACE(encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1252");
    SetUp();
    QDir(Folder()).removeRecursively();
    const std::string name(encoding == TextEncoding::Utf8 ? kRecoveryUtf8 : kRecoveryWindows1252);
    LeaveOrphan({"caf\xC3\xA9", name, ""});
    platform.messageAnswers = {MsgButton::Yes};
    StartProgram();
    EXPECT_EQ(Editor().Text(), "caf\xC3\xA9");
    EXPECT_EQ(Editor().Encoding(), encoding);
    const auto own = OnlyRecord();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->encoding, name);
    EndProgramAbruptly();
  }
}

TEST_F(RecoveryAtStart, newestFirstOnePerStartAndDamagedFilesSetAside) {
  const RecoveryRecord older{"older", std::string(kRecoveryWindows1252), Path("older.htm")};
  const RecoveryRecord newer{"newer", std::string(kRecoveryWindows1252), Path("newer.htm")};
  LeaveOrphan(older, 300);
  LeaveOrphan(newer, 200);
  // The newest of all is cut short.
  const QString damaged = LeaveOrphan({"damaged text", std::string(kRecoveryWindows1252), ""}, 100);
  std::string bytes = ReadRaw(damaged);
  WriteRaw(damaged, bytes.substr(0, bytes.size() - 5));
  const timespec then{::time(nullptr) - 100, 0};
  const timespec times[2] = {then, then};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(damaged).constData(), times, 0), 0);

  platform.messageAnswers = {MsgButton::Ok, MsgButton::No};
  StartProgram();
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_TRUE(platform.messages[0].text.contains(Folder())) << platform.messages[0].text.toStdString();
  EXPECT_EQ(platform.messages[0].buttons, std::vector{MsgButton::Ok});
  EXPECT_EQ(platform.messages[1].text, "Recover the unsaved text of newer.htm?");
  EXPECT_EQ(Editor().Text(), "\r\n");  // never half a damaged text
  EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.damaged")}, QDir::Files).size(), 1);
  EXPECT_EQ(RecordFiles().size(), 1);  // the older one waits

  EndProgramAbruptly();
  platform.messageAnswers = {MsgButton::Yes};
  StartProgram();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Recover the unsaved text of older.htm?");
  EXPECT_EQ(Editor().Text(), "older");

  EndProgramAbruptly();
  StartProgram();
  // This program's own copy of it is what a crash left this time.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Recover the unsaved text of older.htm?");
}

TEST_F(RecoveryAtStart, unsavedTypingIsKeptWithinTwoSecondsAndGoneOnceSavedOrGivenUp) {
  enum class End { Save, NewPage, OpenAnother };
  for (End end : {End::Save, End::NewPage, End::OpenAnother}) {
    SCOPED_TRACE(int(end));
    SetUp();
    QDir(Folder()).removeRecursively();
    WriteRaw(Path("page.htm"), "page");
    StartProgram();
    if (end == End::Save) {
      platform.openAnswers = {Path("page.htm")};
      Trigger("Open1");
    }
    EXPECT_TRUE(RecordFiles().empty());

    Editor().SetCaret(0);
    Editor().TypeText("typed");
    const auto typedAt = std::chrono::steady_clock::now();
    // No write on the typing path: the file comes after the keys.
    EXPECT_TRUE(RecordFiles().empty());
    ASSERT_TRUE(WaitFor([&] { return OnlyRecord().has_value(); }));
    EXPECT_LE(std::chrono::steady_clock::now() - typedAt, std::chrono::seconds(2));
    const RecoveryRecord kept = *OnlyRecord();
    EXPECT_EQ(kept.text, Editor().Text());
    EXPECT_EQ(kept.encoding, kRecoveryWindows1252);
    EXPECT_EQ(kept.fileName, end == End::Save ? Path("page.htm") : QString());

    switch (end) {
      case End::Save: Trigger("Save1"); break;
      case End::NewPage:
        platform.messageAnswers = {MsgButton::No};
        Trigger("Standard1");
        break;
      case End::OpenAnother:
        platform.messageAnswers = {MsgButton::No};
        platform.openAnswers = {Path("page.htm")};
        Trigger("Open1");
        break;
    }
    // A write still going on is given up, not waited for: the file goes once it is done.
    EXPECT_TRUE(WaitFor([&] { return RecordFiles().empty(); }));
    EndProgramAbruptly();
    StartProgram();
    EXPECT_TRUE(platform.messages.empty());
    EndProgramAbruptly();
  }
}

TEST_F(RecoveryAtStart, exitWithUnsavedTextKeepsItAtOnceForTheNextStartToOffer) {
  for (bool closeWindow : {false, true}) {
    SCOPED_TRACE(closeWindow ? "window closed" : "File > Exit");
    SetUp();
    QDir(Folder()).removeRecursively();
    WriteRaw(Path("lf.htm"), "one\ntwo\n");
    StartProgram();
    platform.openAnswers = {Path("lf.htm")};
    Trigger("Open1");
    Editor().SetCaret(0);
    Editor().TypeText("typed ");
    // Ended at once, long before the keeper's own write was due.
    if (closeWindow)
      Main().close();
    else
      Trigger("Exit1");
    const auto kept = OnlyRecord();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text, "typed one\r\ntwo\r\n");
    EXPECT_TRUE(kept->lfLineEnds);
    EXPECT_EQ(ReadRaw(Path("lf.htm")), "one\ntwo\n") << "nothing is saved to the file";

    EndProgramAbruptly();
    platform.messageAnswers = {MsgButton::Yes};
    StartProgram();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Recover the unsaved text of lf.htm?");
    EXPECT_EQ(Editor().Text(), "typed one\r\ntwo\r\n");
    EXPECT_TRUE(Editor().ModifiedFlag());
    Trigger("Save1");
    EXPECT_EQ(ReadRaw(Path("lf.htm")), "typed one\ntwo\n") << "the restored text keeps the file's line ends";
    EndProgramAbruptly();
  }
}

// New and the page template keep the old name for the save dialog, but the
// text is no file's: a recovered copy must not be saved over that file.
TEST_F(RecoveryAtStart, aPageOfNoFileIsKeptAsANewFileThoughTheOldNameStays) {
  for (const char* item : {"Standard1", "AnnualReport1"}) {
    SCOPED_TRACE(item);
    SetUp();
    QDir(Folder()).removeRecursively();
    WriteRaw(Path("page.htm"), "page");
    StartProgram();
    platform.openAnswers = {Path("page.htm")};
    Trigger("Open1");
    Trigger(item);
    if (auto* dialog = program->Windows().bodyProperties.IfBuilt()) dialog->hide();  // left unconfirmed
    Editor().SetCaret(0);
    Editor().TypeText("typed");
    ASSERT_TRUE(WaitFor([&] { return OnlyRecord().has_value(); }));
    EXPECT_EQ(OnlyRecord()->text, Editor().Text());
    EXPECT_EQ(OnlyRecord()->fileName, QString());
    EXPECT_EQ(Main().Document().CurrentFileName(), Path("page.htm"));
    EXPECT_FALSE(Main().Document().HasFile());
    EXPECT_FALSE(SaveEnabled());
    Trigger("Exit1");
    EndProgramAbruptly();
  }
}

TEST_F(RecoveryAtStart, exitWithNothingUnsavedLeavesNothingToOffer) {
  StartProgram();
  Editor().TypeText("typed");
  ASSERT_TRUE(WaitFor([&] { return OnlyRecord().has_value(); }));
  platform.saveAnswers = {Path("saved.htm")};
  Trigger("Saveas1");
  Trigger("Exit1");
  EXPECT_TRUE(RecordFiles().empty());
  EndProgramAbruptly();
  StartProgram();
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RecoveryAtStart, aTextGivenUpAtThePromptStaysKeptUntilItIsReplaced) {
  StartProgram();
  Editor().TypeText("typed");
  ASSERT_TRUE(WaitFor([&] { return OnlyRecord().has_value(); }));
  // No to the prompt, then the open dialog cancelled: the text is still the only copy.
  platform.messageAnswers = {MsgButton::No};
  Trigger("Open1");
  QTest::qWait(50);
  ASSERT_TRUE(OnlyRecord());
  EXPECT_EQ(OnlyRecord()->text, Editor().Text());
}

}  // namespace
}  // namespace tw
