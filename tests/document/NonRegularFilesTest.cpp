// Opening what is not a regular file: refused at once, never waited on, and
// the document stays as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/Program.h"
#include "app/MainWindow.h"
#include "document/DocumentCommands.h"
#include "document/DocumentFile.h"
#include "editor/CommandError.h"
#include "statusline/StatusLine.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

// Loads `path` on another thread; a load that blocks is failed, and a pipe
// it waits on is then opened for writing so the thread can finish.
std::string LoadErrorWithin(const QString& path, std::chrono::milliseconds limit) {
  auto load = std::async(std::launch::async, [path]() -> std::string {
    try {
      LoadDocumentFile(path);
    } catch (const CommandError& e) {
      return e.what();
    }
    return "<loaded>";
  });
  if (load.wait_for(limit) == std::future_status::ready) return load.get();
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
  load.wait();
  if (fd >= 0) ::close(fd);
  return "<blocked>";
}

class SpecialFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::mkfifo(Bytes(Path("pipe.htm")).constData(), 0600), 0) << std::strerror(errno);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.htm"));
    socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = Bytes(Path("socket.htm"));
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << std::strerror(errno);
  }
  void TearDown() override {
    if (socketFd >= 0) ::close(socketFd);
  }

  static QByteArray Bytes(const QString& path) { return QFile::encodeName(path); }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  int socketFd = -1;
};

TEST_F(SpecialFiles, areRefusedAtOnceWithCannotOpen) {
  for (const QString& path : {Path("pipe.htm"), Path("folder.htm"), Path("socket.htm"),
                              QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"),
                              Path("vanished.htm")}) {
    EXPECT_EQ(LoadErrorWithin(path, 3s), ("Cannot open file " + path).toStdString());
  }
}

TEST_F(SpecialFiles, aNamedPipeChosenInOpenShowsTheErrorBoxAndKeepsTheDocument) {
  test::FakePlatform platform;
  Program program(platform);
  program.Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.Main()));
  MainWindow& form = program.Main();
  form.Editor().ReplaceSelection("kept ");
  platform.messageAnswers.push_back(MsgButton::No);  // do not save the changes
  platform.openAnswers.push_back(Path("pipe.htm"));

  // A read that blocked on the pipe would hang here; CTest's time limit ends it.
  form.Item(QStringLiteral("Open1"))->trigger();

  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].text, "Cannot open file " + Path("pipe.htm") + ".");
  EXPECT_EQ(form.Editor().Text(), "kept \r\n");
  EXPECT_TRUE(form.Editor().ModifiedFlag());
  EXPECT_FALSE(form.Item(QStringLiteral("Save1"))->isEnabled());
  EXPECT_EQ(form.Status()->Caption(), "  new file");
}

// What the save dialog's "already exists" question lets through must still
// not be replaced by a regular file: a pipe, socket, folder or device stays.
TEST_F(SpecialFiles, savingOntoWhatIsNotARegularFileIsRefusedAndLeavesIt) {
  QStringList targets{Path("pipe.htm"), Path("socket.htm"), Path("folder.htm")};
  // A device of its own, where this user may make one (root in CI).
  if (::mknod(Bytes(Path("device.htm")).constData(), S_IFCHR | 0600, ::makedev(1, 3)) == 0)
    targets << Path("device.htm");
  // Through a symbolic link too: the link's target is what would be written.
  ASSERT_EQ(::symlink("pipe.htm", Bytes(Path("link-to-pipe.htm")).constData()), 0);
  targets << Path("link-to-pipe.htm");
  for (const QString& path : targets) {
    SCOPED_TRACE(path.toStdString());
    struct stat before {};
    ASSERT_EQ(::stat(Bytes(path).constData(), &before), 0);

    test::FakePlatform platform;
    EditBuffer editor("typed\r\n");
    DocumentCommands docs(editor, platform, [](const QString&) {}, [](bool) {});
    platform.saveAnswers.push_back(path);
    std::string error = "<no error>";
    try {
      docs.SaveAs();
    } catch (const CommandError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, ("Cannot create file " + path).toStdString());
    struct stat after {};
    ASSERT_EQ(::stat(Bytes(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
  }
  // Nothing written beside them either.
  QStringList expected{"folder.htm", "link-to-pipe.htm", "pipe.htm", "socket.htm"};
  if (targets.contains(Path("device.htm"))) expected << "device.htm";
  expected.sort();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden), expected);
}

}  // namespace
}  // namespace tw
