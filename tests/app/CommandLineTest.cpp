// The command line: what each argument list asks for, and a file named at
// start opened as File > Open opens it, or the error box and a new document.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/MainWindow.h"
#include "document/DocumentCommands.h"
#include "document/DocumentFile.h"
#include "statusline/StatusLine.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

// Checks start-up in two stages: ParseCommandLine on bare argument lists, then a whole Program on
// a fake platform that records message boxes instead of showing them. The fixture builds and
// starts a fresh program, and StartWith hands it a file name and runs the event loop, where the
// opening and any error box are expected to happen. The tests then read the editor, document,
// status line and recorded messages.
TEST(CommandLineTest, EachArgumentListAsksForOneThing) {
  struct Case {
    std::vector<std::string> args;
    StartAction action;
    std::optional<std::string> file;
    std::string textStart;  // what the printed text begins with
  };
  const std::string usage = "; usage: tagwright [--help] [--version] [FILE]";
  // Options are settled from left to right: "--version --bogus" prints the version, while "--bogus
  // --help" is an error. After "--" whatever follows is a file name, even a second "--", and a
  // lone "-" is a name too.
  const Case cases[] = {
      {{}, StartAction::Run, std::nullopt, ""},
      {{"page.htm"}, StartAction::Run, "page.htm", ""},
      {{"/a b/Ünï.htm"}, StartAction::Run, "/a b/Ünï.htm", ""},
      {{"-"}, StartAction::Run, "-", ""},
      {{"--", "-x.htm"}, StartAction::Run, "-x.htm", ""},
      {{"--", "--"}, StartAction::Run, "--", ""},
      {{"--help"}, StartAction::Help, std::nullopt, "Usage: tagwright [FILE]\n"},
      {{"-h", "page.htm"}, StartAction::Help, std::nullopt, "Usage: tagwright [FILE]\n"},
      {{"page.htm", "--version"}, StartAction::Version, std::nullopt, "Tagwright " TAGWRIGHT_VERSION "\n"},
      {{"--version", "--bogus"}, StartAction::Version, std::nullopt, "Tagwright " TAGWRIGHT_VERSION "\n"},
      {{"--bogus", "--help"}, StartAction::UsageError, std::nullopt, "tagwright: unknown option '--bogus'" + usage},
      {{"--help=x"}, StartAction::UsageError, std::nullopt, "tagwright: unknown option '--help=x'" + usage},
      {{"-platform", "offscreen"}, StartAction::UsageError, std::nullopt, "tagwright: unknown option '-platform'" + usage},
      {{"a.htm", "b.htm"}, StartAction::UsageError, std::nullopt, "tagwright: only one FILE may be given" + usage},
      {{"--", "--help", "x"}, StartAction::UsageError, std::nullopt, "tagwright: only one FILE may be given" + usage},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += "[" + a + "]";
    const CommandLine got = ParseCommandLine(c.args);
    EXPECT_EQ(got.action, c.action) << shown;
    EXPECT_EQ(got.file, c.file) << shown;
    // Only the beginning is compared, so the help text may go on after its first line; an empty
    // textStart matches anything and leaves the text of the Run rows unchecked.
    EXPECT_EQ(got.text.substr(0, c.textStart.size()), c.textStart) << shown;
    if (c.action == StartAction::UsageError) {
      // An error's text must match to its end, so even a trailing newline would fail here.
      EXPECT_EQ(got.text, c.textStart) << shown << ": one line, nothing more";
      EXPECT_EQ(ExitStatus(got.action), 2) << shown;
    } else {
      EXPECT_EQ(ExitStatus(got.action), 0) << shown;
    }
  }
}

// Members are destroyed in reverse order, so the program goes before the platform it was built on
// and the directory its files are in.
class StartFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The old program is destroyed before its successor is built; assigning alone would have both
    // alive for a while. This matters when a test calls SetUp again.
    program.reset();
    program = std::make_unique<Program>(platform);
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Main()));
  }
  // The file is closed when f goes out of scope, so the bytes are on disk before the program is
  // asked to open it.
  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  // Opens as main() does for `tagwright NAME`, and lets the event loop run.
  void StartWith(const QString& name) {
    program->OpenAtStart(name);
    // This also needs the message list to be empty on entry, so a test that calls StartWith
    // repeatedly must clear the list in between.
    EXPECT_TRUE(platform.messages.empty()) << "nothing is shown before the loop runs";
    QCoreApplication::processEvents();
  }
  // Looked up at each use, so it follows the program when SetUp replaces it; a reference kept
  // across SetUp would dangle.
  MainWindow& form() { return program->Main(); }
  bool SaveEnabled() { return form().Item(QStringLiteral("Save1"))->isEnabled(); }

  QTemporaryDir dir;
  test::FakePlatform platform;
  std::unique_ptr<Program> program;
};

TEST_F(StartFileTest, FileNamedAtStartIsOpenedAsFileOpenOpensIt) {
  // One line end of each kind, LF, CR and CR LF: all three must come out as CR LF, and the change
  // must not count as a modification.
  Write(QStringLiteral("name.htm"), QByteArray("<p>one\ntwo\rthree\r\n"));
  StartWith(dir.filePath(QStringLiteral("name.htm")));
  EXPECT_EQ(form().Editor().Text(), "<p>one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(form().Editor().Caret(), 0);
  EXPECT_FALSE(form().Editor().ModifiedFlag());
  EXPECT_EQ(form().Document().CurrentFileName(), dir.filePath(QStringLiteral("name.htm")));
  EXPECT_EQ(form().Document().OpenDialogName(), dir.filePath(QStringLiteral("name.htm")));
  EXPECT_EQ(form().Status()->Caption(), " name.htm");
  EXPECT_TRUE(SaveEnabled());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StartFileTest, RelativeNameBecomesTheFullNameSaveWritesTo) {
  Write(QStringLiteral("rel.txt"), QByteArray("x"));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  // No directory "sub" is made, so the dots have to be resolved in the name itself. The working
  // directory is put back before the loop runs; a name made absolute only then would point to the
  // wrong place.
  program->OpenAtStart(QStringLiteral("./sub/../rel.txt"));
  ASSERT_TRUE(QDir::setCurrent(before));  // the name was taken whole when given
  QCoreApplication::processEvents();
  EXPECT_EQ(form().Document().CurrentFileName(), dir.filePath(QStringLiteral("rel.txt")));
  EXPECT_EQ(form().Status()->Caption(), " rel.txt");
  // Saving an untouched document must leave the file's single byte as it was, with no line end
  // added and no box shown.
  form().Item(QStringLiteral("Save1"))->trigger();
  QFile saved(dir.filePath(QStringLiteral("rel.txt")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("x"));
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StartFileTest, FileThatCannotBeOpenedShowsOneErrorBoxThenANewDocument) {
  // One byte over the capacity, so the size check itself is what refuses the file. The folder
  // below covers a name that exists but cannot be read as a file.
  Write(QStringLiteral("big.htm"), QByteArray(kEditCapacity + 1, 'a'));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.htm")));
  struct Case {
    const char* name;
    QString message;
  };
  const Case cases[] = {
      {"missing.htm", QStringLiteral("Cannot open file %1.").arg(dir.filePath(QStringLiteral("missing.htm")))},
      {"folder.htm", QStringLiteral("Cannot open file %1.").arg(dir.filePath(QStringLiteral("folder.htm")))},
      {"big.htm", QStringLiteral("Cannot open %1: text greater than 16 MB.").arg(dir.filePath(QStringLiteral("big.htm")))},
  };
  for (const Case& c : cases) {
    // Each case starts with a new program, so nothing from the previous failure can pass for this
    // one's result; the directory and the platform stay the same.
    SetUp();
    StartWith(dir.filePath(QString::fromLatin1(c.name)));
    // Stops the test unless there is exactly one message, which also makes the messages[0] lines
    // below valid.
    ASSERT_EQ(platform.messages.size(), 1u) << c.name;
    EXPECT_EQ(platform.messages[0].text, c.message) << c.name;
    EXPECT_EQ(platform.messages[0].caption, "Tagwright") << c.name;
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Stop) << c.name;
    // A new document is not empty text: it holds one line end and still counts as unmodified.
    EXPECT_EQ(form().Editor().Text(), "\r\n") << c.name;
    EXPECT_FALSE(form().Editor().ModifiedFlag()) << c.name;
    EXPECT_EQ(form().Status()->Caption(), "  new file") << c.name;
    EXPECT_TRUE(form().Document().CurrentFileName().isEmpty()) << c.name;
    // The open and save dialogs offer the name, as after a failed File > Open.
    EXPECT_EQ(form().Document().OpenDialogName(), dir.filePath(QString::fromLatin1(c.name))) << c.name;
    EXPECT_FALSE(SaveEnabled()) << c.name;
    // The platform outlives each program, and StartWith expects no messages at the start of the
    // next case.
    platform.messages.clear();
  }
}

// The build's version, which --version prints, is the one the About box shows.
TEST_F(StartFileTest, AboutBoxShowsTheVersionThatVersionPrints) {
  const std::string printed = ParseCommandLine({"--version"}).text;  // "Tagwright X.Y.Z\n"
  // Field 1 after splitting at blanks is "X.Y.Z" with its newline, which trimmed() removes.
  const QString version = QString::fromStdString(printed).section(QLatin1Char(' '), 1).trimmed();
  // An empty version would let a label with no number pass the comparison below.
  ASSERT_FALSE(version.isEmpty());
  QWidget* about = nullptr;
  // The box is looked up by object name among the program's windows and is never opened, so its
  // label must be filled in by the time start-up is over.
  for (QWidget* w : program->Windows().InCreationOrder())
    if (w->objectName() == QLatin1String("form16")) about = w;
  ASSERT_NE(about, nullptr);
  auto* label = about->findChild<QLabel*>(QStringLiteral("Version"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Version " + version);
  // The licence the package and the metainfo name.
  auto* licence = about->findChild<QLabel*>(QStringLiteral("Licence"));
  ASSERT_NE(licence, nullptr);
  EXPECT_TRUE(licence->text().contains(QStringLiteral("GPL, version 3 or later")));
}

}  // namespace
}  // namespace tw
