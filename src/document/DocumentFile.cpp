// DocumentFile: reading, line-end normalising and atomic writing of documents.
#include "document/DocumentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "document/FileIdentity.h"
#include "platform/FileNames.h"
#include "document/RecoveryStore.h"
#include "editor/ByteScan.h"
#include "editor/CommandError.h"

namespace tw {

namespace {

// Fresh memory of a big page costs a fault per 4 KiB when first written;
// asked for in one call the kernel maps it for about half as much. Only a
// hint: where the kernel cannot (before Linux 5.14), the writes fault as
// usual.
void MapForWriting(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  constexpr std::size_t kWorthIt = std::size_t{1} << 20;
  if (size < kWorthIt) return;
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const auto from = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
  const auto to = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)size;
#endif
}

// Decodes the bytes in their own string, which becomes the text when no line
// end needs expanding: a big file is then held once, not twice.
std::optional<LoadedDocument> Decode(std::string&& bytes, Pos capacity) {
  LoadedDocument doc;
  doc.detected = DetectEncoding(bytes);
  if (auto nul = bytes.find('\0'); nul != std::string::npos) {
    bytes.resize(nul);
    doc.cutAtNul = true;
  }
  const std::string_view raw = bytes;
  // One count of the line-end bytes tells the style (as DetectLineEnds: LF
  // when there are line ends and no CR among them) and the size the text
  // takes with each lone CR and lone LF grown into a CR LF. Measured first,
  // so a text that will not fit is refused before a byte of it is copied,
  // and one that fits is copied once into room of its size.
  const LineEndCounts ends = CountLineEnds(raw.data(), raw.size());
  doc.lineEnds = ends.cr == 0 && ends.lf > 0 ? LineEndStyle::Lf : LineEndStyle::CrLf;
  const std::size_t size = raw.size() + (ends.cr - ends.pairs) + (ends.lf - ends.pairs);
  if (size > static_cast<std::size_t>(capacity)) return std::nullopt;
  if (size == raw.size()) {
    doc.text = std::move(bytes);
    return doc;
  }
  doc.text.reserve(GapText::StorageFor(size));
  MapForWriting(doc.text.data(), doc.text.capacity());
  doc.text.resize(size);
  char* out = doc.text.data();
  for (std::size_t i = 0; i < raw.size();) {
    const std::size_t run = FirstLineEndByte(raw.data() + i, raw.size() - i);
    std::memcpy(out, raw.data() + i, run);
    out += run;
    i += run;
    if (i == raw.size()) break;
    *out++ = '\r';
    *out++ = '\n';
    i += raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n' ? 2 : 1;
  }
  return doc;
}

}  // namespace

std::optional<LoadedDocument> DecodeDocumentBytes(std::string_view raw, Pos capacity) {
  return Decode(std::string(raw), capacity);
}

LoadedDocument LoadDocumentFile(const QString& path) {
  auto cannotOpen = [&] {
    return CommandError(QStringLiteral("Cannot open file %1").arg(ShownFileName(path)).toStdString());
  };
  // Non-blocking, so a named pipe without a writer cannot stall the program;
  // then only a regular file is read (no pipe, socket, device or folder).
  const QByteArray name = FileNameBytes(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw cannotOpen();
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) throw cannotOpen();
  const auto tooLong = [&] {
    return CommandError(QStringLiteral("Cannot open %1: text greater than 16 MB").arg(ShownFileName(path)).toStdString());
  };
  // The text never shrinks below the bytes before the first NUL, so one byte
  // more than the capacity is enough to decide, however the file grows while
  // it is read.
  const auto most = static_cast<std::size_t>(kEditCapacity) + 1;
  // Room for the editor's gap too: a file whose line ends are already CR LF
  // becomes the editor's buffer as it was read (EditBuffer::TakeText).
  const std::size_t expected = std::min(most, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1);
  std::string raw;
  raw.reserve(GapText::StorageFor(expected));
  MapForWriting(raw.data(), raw.capacity());
  raw.resize(expected);
  std::size_t got = 0;
  while (true) {
    if (got == raw.size()) {
      if (raw.size() >= most) break;
      raw.resize(std::min(most, raw.size() * 2));
    }
    const ssize_t n = ::read(fd, raw.data() + got, raw.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw cannotOpen();
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  raw.resize(got);
  std::optional<LoadedDocument> doc = Decode(std::move(raw), kEditCapacity);
  if (!doc) throw tooLong();
  if (!SupportedEncoding(doc->detected)) {
    const std::string_view encoding = EncodingName(doc->detected);
    throw CommandError(QStringLiteral("Cannot open %1: %2 text is not supported")
                           .arg(ShownFileName(path), QString::fromLatin1(encoding.data(), static_cast<qsizetype>(encoding.size())))
                           .toStdString());
  }
  return std::move(*doc);
}

QString FileNamePart(const QString& path) { return ShownFileName(QFileInfo(path).fileName()); }

namespace {

bool IsSymLink(const QByteArray& name) {
  struct stat st {};
  return ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

// Read as bytes, since the toolkit's own answers lose a name that is not
// UTF-8. A dangling link names the file to create.
QString SaveTarget(const QString& path) {
  QByteArray name = FileNameBytes(path);
  if (!IsSymLink(name)) return path;
  if (char* real = ::realpath(name.constData(), nullptr)) {
    const QString target = FileNameFromBytes(QByteArray(real));
    std::free(real);
    return target;
  }
  for (int depth = 0; depth < 64 && IsSymLink(name); ++depth) {
    QByteArray link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(name.constData(), link.data(), static_cast<std::size_t>(link.size()));
    if (n <= 0 || n >= link.size()) return path;
    link.truncate(n);
    if (!link.startsWith('/')) link = name.left(name.lastIndexOf('/') + 1) + link;
    name = link;
  }
  return IsSymLink(name) ? path : QFileInfo(FileNameFromBytes(name)).absoluteFilePath();
}

namespace {

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

// Followed through links, as the write follows them.
bool ExistsButIsNotARegularFile(const QString& path) {
  struct stat st {};
  return ::stat(FileNameBytes(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

QString RandomPart() {
  return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

// A new file under a fresh name in `folder`, made new and never followed.
// A name near the longest one a folder takes gets a short stem instead.
int CreateFresh(const QString& folder, const QString& stem, mode_t mode, QString& made) {
  QString start = stem;
  for (int attempt = 0; attempt < 8; ++attempt) {
    made = folder + QLatin1Char('/') + start + RandomPart();
    const int fd = ::open(FileNameBytes(made).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno == ENAMETOOLONG && start != QStringLiteral(".tagwright-")) start = QStringLiteral(".tagwright-");
    else if (errno != EEXIST) return -1;
  }
  return -1;
}

// Only a folder that refuses new files while the file itself takes writes
// justifies writing in place; any other failure to start is reported.
bool OnlyWritableInPlace(const QString& target) {
  const QByteArray name = FileNameBytes(target);
  const QByteArray folder = FileNameBytes(QFileInfo(target).absolutePath());
  struct stat st {};
  return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(name.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) != 0;
}

bool ReadAllAt(int fd, std::string& out) {
  out.clear();
  char chunk[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(chunk, static_cast<std::size_t>(n));
    at += n;
  }
}

// A rename makes the new file durable only once the folder is synced too.
void SyncFolder(const QString& folder) {
  const int fd = ::open(FileNameBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Each missing folder on the way is made owner-only, as the recovery folder is.
bool MakeOwnerOnlyFolders(const QString& folder) {
  if (!QDir::isAbsolutePath(folder)) return false;
  QString path;
  for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    path += QLatin1Char('/') + part;
    if (::mkdir(FileNameBytes(path).constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

QStringList AttributeNames(ssize_t (*list)(const char*, char*, size_t), const QByteArray& path, bool& ok) {
  QStringList names;
  ok = false;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = list(path.constData(), nullptr, 0);
    if (size < 0) {
      ok = errno == ENOTSUP;  // nothing to keep where there are none
      return names;
    }
    std::string buffer(static_cast<std::size_t>(size), '\0');
    const ssize_t got = list(path.constData(), buffer.data(), buffer.size());
    if (got < 0 && errno == ERANGE) continue;  // grew meanwhile
    if (got < 0) return names;
    for (const char* name = buffer.data(); name < buffer.data() + got; name += std::strlen(name) + 1)
      names << QString::fromLatin1(name);
    ok = true;
    return names;
  }
  return names;
}

// Gives the new file every extended attribute of the old one (the ACL is
// one of them) and no other; false when one could not be given.
bool CopyAttributes(const QByteArray& from, int toFd, const QByteArray& to) {
  bool ok = false;
  const QStringList wanted = AttributeNames(&::llistxattr, from, ok);
  if (!ok) return false;
  const QStringList present = AttributeNames(&::llistxattr, to, ok);
  if (!ok) return false;
  for (const QString& name : present) {
    // One inherited from the folder's default ACL that the old file lacked.
    if (!wanted.contains(name) && ::fremovexattr(toFd, name.toLatin1().constData()) != 0) return false;
  }
  for (const QString& name : wanted) {
    const QByteArray key = name.toLatin1();
    const ssize_t size = ::lgetxattr(from.constData(), key.constData(), nullptr, 0);
    if (size < 0) return false;
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::lgetxattr(from.constData(), key.constData(), value.data(), value.size());
    if (got < 0 || ::fsetxattr(toFd, key.constData(), value.data(), static_cast<std::size_t>(got), 0) != 0)
      return false;
  }
  return true;
}

// Gives the new file what the old one had: owner and group first (a change
// of owner clears set-ID bits), then its attributes and ACL, then every mode
// bit. False when any of it could not be given; the rename would then lose
// it, and the file is written in place instead.
bool GiveWhatTheOldFileHad(const QByteArray& oldName, const struct stat& old, int fd, const QByteArray& newName) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
    return false;
  return CopyAttributes(oldName, fd, newName) && ::fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

bool SaveFileWriter::WriteAll(int fd, std::string_view bytes, qint64 offset) {
  while (!bytes.empty()) {
    const qint64 n = WriteBytes(fd, bytes, offset);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

qint64 SaveFileWriter::WriteBytes(int fd, std::string_view bytes, qint64 offset) {
  for (;;) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    return n;
  }
}

bool SaveFileWriter::OverwriteOpenFile(int fd, std::string_view bytes, qint64 oldSize) {
  const auto newSize = static_cast<qint64>(bytes.size());
  // Claim the space first and write the part past the old end next: a full
  // disk then fails before a single old byte is overwritten, and the old
  // length is put back.
  if (newSize > oldSize) {
    if (::fallocate(fd, 0, 0, static_cast<off_t>(newSize)) != 0 && errno != EOPNOTSUPP) return false;
    if (!WriteAll(fd, bytes.substr(static_cast<std::size_t>(oldSize)), oldSize) || ::fsync(fd) != 0) {
      if (::ftruncate(fd, static_cast<off_t>(oldSize)) == 0) ::fsync(fd);
      return false;
    }
  }
  const auto overlap = static_cast<std::size_t>(std::min(oldSize, newSize));
  if (!WriteAll(fd, bytes.substr(0, overlap), 0)) return false;
  if (newSize < oldSize && ::ftruncate(fd, static_cast<off_t>(newSize)) != 0) return false;
  return ::fsync(fd) == 0;
}

bool WriteFileInPlace(const QString& path, std::string_view bytes) {
  const int fd = ::open(FileNameBytes(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  FdCloser closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  SaveFileWriter writer;
  return writer.OverwriteOpenFile(fd, bytes, st.st_size);
}

bool SaveFileWriter::WriteInPlaceBehindACopy(const QString& target, std::string_view bytes) {
  const int fd = ::open(FileNameBytes(target).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  FdCloser closer{fd};
  struct stat st {};
  std::string old;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadAllAt(fd, old)) return false;

  // The whole old text is on disk elsewhere before a byte of it changes:
  // beside the file, or where this program keeps what it must not lose
  // when that folder takes no new file.
  const QFileInfo info(target);
  QString copyName;
  int copyFd = CreateFresh(info.absolutePath(), QLatin1Char('.') + info.fileName() + QStringLiteral(".old-"), 0600,
                           copyName);
  if (copyFd < 0 || !WriteAll(copyFd, old, 0) || ::fsync(copyFd) != 0) {
    if (copyFd >= 0) {
      ::close(copyFd);
      ::unlink(FileNameBytes(copyName).constData());
    }
    const QString keep = BackupFolder();
    copyFd = -1;
    if (MakeOwnerOnlyFolders(keep)) {
      copyFd = CreateFresh(keep, info.fileName() + QStringLiteral(".old-"), 0600, copyName);
      if (copyFd >= 0 && (!WriteAll(copyFd, old, 0) || ::fsync(copyFd) != 0)) {
        ::close(copyFd);
        ::unlink(FileNameBytes(copyName).constData());
        copyFd = -1;
      }
    }
    if (copyFd < 0) return false;  // nothing was touched
  }
  FdCloser copyCloser{copyFd};
  SyncFolder(QFileInfo(copyName).absolutePath());

  if (OverwriteOpenFile(fd, bytes, st.st_size)) {
    ::unlink(FileNameBytes(copyName).constData());
    return true;
  }
  // Put the old bytes back; only when that fails too is the copy kept, and
  // the user told where.
  const bool putBack = WriteAll(fd, old, 0) && ::ftruncate(fd, st.st_size) == 0 && ::fsync(fd) == 0;
  if (!putBack) {
    throw CommandError(QStringLiteral("Cannot create file %1; its old text is kept in %2")
                           .arg(ShownFileName(target), ShownFileName(copyName))
                           .toStdString());
  }
  ::unlink(FileNameBytes(copyName).constData());
  return false;
}

bool SaveFileWriter::WriteWholeFile(const QString& path, std::string_view bytes) {
  const QString target = SaveTarget(path);
  const QByteArray targetName = FileNameBytes(target);
  struct stat old {};
  const bool exists = ::lstat(targetName.constData(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return false;
  // A rename would leave the other names of the file with the old text.
  if (exists && old.st_nlink > 1) return WriteInPlaceBehindACopy(target, bytes);

  const QFileInfo info(target);
  QString temporary;
  // A new file gets what the umask allows; an existing one its own bits later.
  const int fd = CreateFresh(info.absolutePath(), QLatin1Char('.') + info.fileName() + QStringLiteral(".new-"),
                             exists ? 0600 : 0666, temporary);
  if (fd < 0) return OnlyWritableInPlace(target) && WriteInPlaceBehindACopy(target, bytes);
  const QByteArray temporaryName = FileNameBytes(temporary);
  bool keeps = true;
  bool written = false;
  {
    FdCloser closer{fd};
    written = WriteAll(fd, bytes, 0) && ::fsync(fd) == 0;
    if (written && exists) keeps = GiveWhatTheOldFileHad(targetName, old, fd, temporaryName);
    written = written && ::fsync(fd) == 0;
    if (::close(fd) != 0) written = false;
    closer.fd = -1;
  }
  if (!written) {
    ::unlink(temporaryName.constData());
    return false;
  }
  if (!keeps) {
    ::unlink(temporaryName.constData());
    return WriteInPlaceBehindACopy(target, bytes);
  }
  if (::rename(temporaryName.constData(), targetName.constData()) != 0) {
    ::unlink(temporaryName.constData());
    // A bind mount, or anything else that refuses the rename but leaves the
    // old file where it was: that file still takes writes.
    struct stat still {};
    if (exists && ::lstat(targetName.constData(), &still) == 0 && still.st_dev == old.st_dev &&
        still.st_ino == old.st_ino)
      return WriteInPlaceBehindACopy(target, bytes);
    return false;
  }
  SyncFolder(info.absolutePath());
  return true;
}

QString SaveFileWriter::BackupFolder() const { return backupFolder_; }

QString SaveFileWriter::DefaultBackupFolder() { return RecoveryStore::DefaultFolder(); }

void SaveDocumentFile(FileWriter& writer, const QString& path, std::string_view text) {
  // The rename of an atomic save would replace a file whose own bits forbid
  // writing it, or a pipe, socket, device or folder with a regular file;
  // writing it in place would fail or block, and so does this.
  if (IsReadOnlyForUser(path) || ExistsButIsNotARegularFile(path) || !writer.WriteWholeFile(path, text))
    throw CommandError(QStringLiteral("Cannot create file %1").arg(ShownFileName(path)).toStdString());
}

}  // namespace tw
