// Saving keeps what the file is: its other hard links, owner and group,
// every mode bit, ACL and extended attributes, a bind mount on it; and
// where only an in-place write keeps it, a failure in the middle puts the
// old bytes back. On a tmpfs of the test's own (needs the right to mount,
// root in CI; elsewhere the tests say they were skipped).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "document/DocumentFile.h"
#include "editor/CommandError.h"
#include "support/RawFile.h"

namespace tw {
namespace {

using test::ReadRaw;

bool WriteRaw(const QString& path, const std::string& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) && f.flush();
}

struct stat StatOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st;
}

std::string Attribute(const QString& path, const char* name) {
  char value[256];
  const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
  return n < 0 ? "<none>" : std::string(value, static_cast<std::size_t>(n));
}

// An access ACL as the kernel stores it: owner rw, user 65534 r, group r,
// mask r, others none.
std::string AccessAcl() {
  std::string acl;
  auto put32 = [&](std::uint32_t v) { acl.append(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { acl.append(reinterpret_cast<const char*>(&v), 2); };
  auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    put16(tag);
    put16(perm);
    put32(id);
  };
  put32(2);                         // version
  entry(0x01, 6, 0xFFFFFFFF);       // owner
  entry(0x02, 4, 65534);            // one named user
  entry(0x04, 4, 0xFFFFFFFF);       // owning group
  entry(0x10, 4, 0xFFFFFFFF);       // mask
  entry(0x20, 0, 0xFFFFFFFF);       // others
  return acl;
}

class KeepTheFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mountPoint.isValid());
    ASSERT_TRUE(backups.isValid());
    if (::mount("tmpfs", Root().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    mounted = true;
    ASSERT_TRUE(WriteRaw(Path("doc.htm"), "old text\r\n"));
  }
  void TearDown() override {
    for (auto it = bound.rbegin(); it != bound.rend(); ++it) ::umount2(it->constData(), MNT_DETACH);
    if (mounted) ::umount2(Root().constData(), MNT_DETACH);
  }

  QByteArray Root() const { return QFile::encodeName(mountPoint.path()); }
  QString Path(const char* name) const { return mountPoint.filePath(QString::fromLatin1(name)); }
  QStringList Entries() const {
    return QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  QStringList Backups() const {
    return QDir(backups.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  void Save(FileWriter& writer, const QString& path, std::string_view text) { SaveDocumentFile(writer, path, text); }

  QTemporaryDir mountPoint;
  QTemporaryDir backups;
  bool mounted = false;
  std::vector<QByteArray> bound;
};

TEST_F(KeepTheFile, otherHardLinksSeeTheNewText) {
  ASSERT_EQ(::link(QFile::encodeName(Path("doc.htm")).constData(), QFile::encodeName(Path("other.htm")).constData()), 0);
  const ino_t inode = StatOf(Path("doc.htm")).st_ino;
  SaveFileWriter writer(backups.path());
  Save(writer, Path("doc.htm"), "new text, longer than the old\r\n");
  EXPECT_EQ(ReadRaw(Path("other.htm")), "new text, longer than the old\r\n");
  EXPECT_EQ(StatOf(Path("doc.htm")).st_ino, inode);
  EXPECT_EQ(StatOf(Path("doc.htm")).st_nlink, 2u);
  EXPECT_EQ(Entries(), (QStringList{"doc.htm", "other.htm"})) << "the copy of the old bytes is gone";
}

TEST_F(KeepTheFile, modeBitsOwnerAclAndAttributesAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to other owners";
  const QByteArray doc = QFile::encodeName(Path("doc.htm"));
  ASSERT_EQ(::chown(doc.constData(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(doc.constData(), 02751), 0);
  const bool userAttributes = ::setxattr(doc.constData(), "user.origin", "kept", 4, 0) == 0;
  ASSERT_EQ(::setxattr(doc.constData(), "trusted.origin", "also kept", 9, 0), 0) << std::strerror(errno);
  const std::string acl = AccessAcl();
  const bool acls = ::setxattr(doc.constData(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
  const mode_t mode = StatOf(Path("doc.htm")).st_mode & 07777;  // the ACL's mask is the group bits

  SaveFileWriter writer(backups.path());
  Save(writer, Path("doc.htm"), "new\r\n");

  const struct stat after = StatOf(Path("doc.htm"));
  EXPECT_EQ(ReadRaw(Path("doc.htm")), "new\r\n");
  EXPECT_EQ(after.st_uid, 65534u);
  EXPECT_EQ(after.st_gid, 65534u);
  EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << (after.st_mode & 07777);
  EXPECT_TRUE(after.st_mode & S_ISGID);
  EXPECT_EQ(Attribute(Path("doc.htm"), "trusted.origin"), "also kept");
  if (userAttributes) {
    EXPECT_EQ(Attribute(Path("doc.htm"), "user.origin"), "kept");
  }
  if (acls) {
    EXPECT_EQ(Attribute(Path("doc.htm"), "system.posix_acl_access"), acl);
  }
  EXPECT_EQ(Entries(), QStringList{"doc.htm"});
}

// A name as long as the folder takes leaves no room for a longer temporary
// name beside it; the save still goes through a new file.
TEST_F(KeepTheFile, theLongestNameIsStillSaved) {
  const QString path = mountPoint.filePath(QString(255, QLatin1Char('n')));
  ASSERT_TRUE(WriteRaw(path, "old"));
  SaveFileWriter writer(backups.path());
  Save(writer, path, "new");
  EXPECT_EQ(ReadRaw(path), "new");
  EXPECT_EQ(Entries().size(), 2);
}

// Nothing can be renamed over a mount point; the file under it still
// takes its new text in place.
TEST_F(KeepTheFile, aBindMountedFileIsWrittenInPlace) {
  ASSERT_TRUE(WriteRaw(Path("source.htm"), "old text\r\n"));
  const QByteArray target = QFile::encodeName(Path("doc.htm"));
  if (::mount(QFile::encodeName(Path("source.htm")).constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "cannot bind-mount here: " << std::strerror(errno);
  bound.push_back(target);
  SaveFileWriter writer(backups.path());
  Save(writer, Path("doc.htm"), "new\r\n");
  EXPECT_EQ(ReadRaw(Path("doc.htm")), "new\r\n");
  EXPECT_EQ(ReadRaw(Path("source.htm")), "new\r\n");
  EXPECT_EQ(Entries(), (QStringList{"doc.htm", "source.htm"}));
}

// Writes what it is asked to everywhere but into the file being saved,
// where the disk "fills" after the first few bytes.
class FailsInTheMiddle : public SaveFileWriter {
 public:
  FailsInTheMiddle(QString backups, ino_t victim) : SaveFileWriter(std::move(backups)), victim_(victim) {}

 protected:
  qint64 WriteBytes(int fd, std::string_view bytes, qint64 offset) override {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_ino == victim_ && failing_) {
      if (written_ >= 3) {
        failing_ = false;  // putting the old bytes back works
        errno = ENOSPC;
        return -1;
      }
      bytes = bytes.substr(0, 3);
      written_ += 3;
    }
    return SaveFileWriter::WriteBytes(fd, bytes, offset);
  }

 private:
  ino_t victim_;
  bool failing_ = true;
  qint64 written_ = 0;
};

TEST_F(KeepTheFile, aFailureInTheMiddleOfAnInPlaceWritePutsTheOldBytesBack) {
  ASSERT_EQ(::link(QFile::encodeName(Path("doc.htm")).constData(), QFile::encodeName(Path("other.htm")).constData()), 0);
  FailsInTheMiddle writer(backups.path(), StatOf(Path("doc.htm")).st_ino);
  std::string error = "<no error>";
  try {
    Save(writer, Path("doc.htm"), "NEW TEXT, LONGER\r\n");
  } catch (const CommandError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, ("Cannot create file " + Path("doc.htm")).toStdString());
  EXPECT_EQ(ReadRaw(Path("doc.htm")), "old text\r\n");
  EXPECT_EQ(Entries(), (QStringList{"doc.htm", "other.htm"}));
  EXPECT_TRUE(Backups().isEmpty());
}

// The disk full before the in-place write: the copy of the old bytes goes
// to the backup folder, and the claim for more room fails before a byte of
// the file changes.
TEST_F(KeepTheFile, aFullDiskLeavesAHardLinkedFileWhole) {
  ASSERT_EQ(::link(QFile::encodeName(Path("doc.htm")).constData(), QFile::encodeName(Path("other.htm")).constData()), 0);
  {
    QFile filler(Path("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {}
    while (filler.write("f", 1) == 1) {}
  }
  SaveFileWriter writer(backups.path());
  std::string error = "<no error>";
  try {
    Save(writer, Path("doc.htm"), std::string(20000, 'x'));
  } catch (const CommandError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, ("Cannot create file " + Path("doc.htm")).toStdString());
  EXPECT_EQ(ReadRaw(Path("doc.htm")), "old text\r\n");
  EXPECT_EQ(Entries(), (QStringList{"doc.htm", "filler", "other.htm"}));
  EXPECT_TRUE(Backups().isEmpty());
}

}  // namespace
}  // namespace tw
