// When the recovery file cannot be written the user is told, once, and told
// again only after it worked again and then failed again: typing on in the
// belief that the text is kept is how it gets lost.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "document/DocumentCommands.h"
#include "document/RecoveryKeeper.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

constexpr char kNotKept[] = "Unsaved text cannot be kept: ";

class RecoveryNotKept : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("state"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath("state")));
  }
  void TearDown() override {
    program.reset();
    if (mounted) ::umount2(QFile::encodeName(home.filePath("state")).constData(), MNT_DETACH);
    qunsetenv("XDG_STATE_HOME");
  }

  QString Folder() const { return home.filePath("state/tagwright"); }
  QByteArray FolderBytes() const { return QFile::encodeName(Folder()); }

  void StartProgram() {
    program = std::make_unique<Program>(platform);
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Main()));
  }

  // Types, then waits for the write that follows, and a little more for its
  // outcome to come back.
  void TypeAndWait(const char* text) {
    program->Main().Editor().ReplaceSelection(text);
    QTest::qWait(static_cast<int>((RecoveryKeeper::kWriteDelay + 1500ms).count()));
  }

  int NotKeptBoxes() const {
    int n = 0;
    for (const MessageSpec& m : platform.messages) n += m.text.startsWith(QLatin1String(kNotKept));
    return n;
  }

  // Typing with the folder as it is now: told exactly once, with `why`, no
  // matter how long the typing goes on.
  void ExpectToldOnce(const QString& why) {
    StartProgram();
    TypeAndWait("first ");
    ASSERT_EQ(NotKeptBoxes(), 1);
    const MessageSpec& box = platform.messages.back();
    EXPECT_EQ(box.text, QLatin1String(kNotKept) + Folder() + QStringLiteral(": ") + why);
    EXPECT_EQ(box.caption, QStringLiteral("Tagwright"));
    EXPECT_EQ(box.buttons, std::vector<MsgButton>{MsgButton::Ok});
    TypeAndWait("second ");
    EXPECT_EQ(NotKeptBoxes(), 1);
  }

  QTemporaryDir home;
  test::FakePlatform platform;
  std::unique_ptr<Program> program;
  bool mounted = false;
};

TEST_F(RecoveryNotKept, aSymbolicLinkForTheFolderIsToldOnceAndAgainAfterItWorkedAgain) {
  ASSERT_TRUE(QDir(home.path()).mkdir("elsewhere"));
  ASSERT_EQ(::symlink(QFile::encodeName(home.filePath("elsewhere")).constData(), FolderBytes().constData()), 0);
  ExpectToldOnce(QStringLiteral("a symbolic link"));

  // Mended: the next write works, and nothing is said.
  ASSERT_EQ(::unlink(FolderBytes().constData()), 0);
  TypeAndWait("third ");
  EXPECT_FALSE(QDir(Folder()).entryList({QStringLiteral("*.recovery")}, QDir::Files).isEmpty());
  EXPECT_EQ(NotKeptBoxes(), 1);

  // Broken again: told again.
  ASSERT_TRUE(QDir(home.path()).rename("state/tagwright", "state/moved"));
  ASSERT_EQ(::symlink(QFile::encodeName(home.filePath("elsewhere")).constData(), FolderBytes().constData()), 0);
  TypeAndWait("fourth ");
  EXPECT_EQ(NotKeptBoxes(), 2);
}

TEST_F(RecoveryNotKept, anotherDocumentIsToldAgain) {
  ASSERT_TRUE(QDir(home.path()).mkdir("elsewhere"));
  ASSERT_EQ(::symlink(QFile::encodeName(home.filePath("elsewhere")).constData(), FolderBytes().constData()), 0);
  ExpectToldOnce(QStringLiteral("a symbolic link"));
  program->Main().Document().TextReplaced();  // as Open and New do
  TypeAndWait("other ");
  EXPECT_EQ(NotKeptBoxes(), 2);
}

TEST_F(RecoveryNotKept, aFolderOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  ASSERT_EQ(::mkdir(FolderBytes().constData(), 0700), 0);
  ASSERT_EQ(::chown(FolderBytes().constData(), 65534, 65534), 0) << std::strerror(errno);
  ExpectToldOnce(QStringLiteral("a folder of another user"));
}

// Run as an ordinary user (tests/document/as-user.sh): root writes anywhere.
TEST_F(RecoveryNotKept, aReadOnlyFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
  ASSERT_EQ(::mkdir(FolderBytes().constData(), 0500), 0);
  ExpectToldOnce(QString::fromLocal8Bit(std::strerror(EACCES)));
  ::chmod(FolderBytes().constData(), 0700);
}

TEST_F(RecoveryNotKept, aFullDisk) {
  const QByteArray state = QFile::encodeName(home.filePath("state"));
  if (::mount("tmpfs", state.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  mounted = true;
  ASSERT_EQ(::mkdir(FolderBytes().constData(), 0700), 0);
  // Every free block taken, so the next byte written anywhere fails.
  QFile filler(home.filePath("state/filler"));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray block(4096, 'f');
  while (filler.write(block) == block.size()) {}
  while (filler.write("f", 1) == 1) {}
  filler.close();
  ExpectToldOnce(QString::fromLocal8Bit(std::strerror(ENOSPC)));
  EXPECT_TRUE(QDir(Folder()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
}  // namespace tw
