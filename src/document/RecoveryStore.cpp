// RecoveryStore: the recovery folder, its files and the locks that show
// which programs still run.
#include "document/RecoveryStore.h"

#include "document/DocumentFile.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

constexpr char kRecordSuffix[] = ".recovery";
// The next record is written under "<id>.<random>.tmp", a name nobody can
// prepare a file at in advance.
constexpr char kTemporarySuffix[] = ".tmp";
constexpr char kLockSuffix[] = ".lock";
// A lock file is made under this name and renamed once locked, so no other
// program ever sees it unlocked and takes it for a dead program's.
constexpr char kLockingSuffix[] = ".locking";
constexpr char kDamagedSuffix[] = ".damaged";

QByteArray Native(const QString& path) { return FileNameBytes(path); }

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool ReadAll(int fd, std::string& out, std::size_t limit) {
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (out.size() + static_cast<std::size_t>(n) > limit) return false;
    out.append(chunk, static_cast<std::size_t>(n));
  }
}

// Each chunk is sent to the disk as soon as it is written, so the dirty
// pages never pile up into one burst of writeback and the fsync that ends
// the write finds little left to do.
bool WriteRecord(int fd, const RecoveryRecord& fields, std::span<const std::string_view> text,
                 const RecoveryStore::GoOn& goOn, bool& givenUp) {
  off_t written = 0;
  return EncodeRecoveryRecord(fields, text, [&](std::string_view bytes) {
    if (goOn && !goOn()) {
      givenUp = true;
      return false;
    }
    if (!WriteAll(fd, bytes)) return false;
    // Only a hint: where it is not supported, the fsync does it all.
    const int cause = errno;
    ::sync_file_range(fd, written, static_cast<off_t>(bytes.size()), SYNC_FILE_RANGE_WRITE);
    errno = cause;
    written += static_cast<off_t>(bytes.size());
    return true;
  });
}

void SyncFolder(const QString& folder) {
  const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Each missing folder on the way is made owner-only, as the state folders
// of the desktop are meant to be.
bool MakeFolders(const QString& folder) {
  const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString path;
  for (const QString& part : parts) {
    path += QLatin1Char('/') + part;
    if (::mkdir(Native(path).constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// Whether the program that owns `lockPath` still runs. A missing lock file
// means it is gone; any doubt counts as running, so nobody's live text is
// ever offered to another program.
bool LockIsHeld(const QString& lockPath) {
  const int fd = ::open(Native(lockPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return errno != ENOENT;
  FdCloser closer{fd};
  return ::flock(fd, LOCK_EX | LOCK_NB) != 0;
}

QString IdOf(const QString& recordPath) {
  QString name = QFileInfo(recordPath).fileName();
  name.chop(static_cast<qsizetype>(sizeof kRecordSuffix - 1));
  return name;
}

// The folder's files (symbolic links left out) whose names end in `suffix`,
// in any case, as a "*suffix" name filter takes them, without the pattern
// compiler such a filter starts at every start-up.
QStringList NamesEndingIn(const QStringList& files, const char* suffix) {
  QStringList names;
  for (const QString& name : files)
    if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) names << name;
  return names;
}

// The length of the text an Open would make of `text`: cut at the first
// NUL, every lone CR or LF grown into CR LF.
std::size_t NormalisedSize(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::size_t size = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) ++size;
    else if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++size;
  }
  return size;
}

qint64 ModifiedNs(const struct stat& st) {
  return static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}  // namespace

QString RecoveryStore::DefaultFolder() {
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
  return QDir::cleanPath(base + QStringLiteral("/tagwright"));
}

RecoveryStore::RecoveryStore(QString folder)
    : folder_(QDir::cleanPath(std::move(folder))),
      id_(QStringLiteral("%1-%2")
              .arg(::getpid())
              .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))) {}

RecoveryStore::~RecoveryStore() {
  if (lockFd_ < 0) return;
  ::unlink(Native(PathFor(id_, kLockSuffix)).constData());
  ::close(lockFd_);
}

QString RecoveryStore::PathFor(const QString& id, const char* suffix) const {
  return folder_ + QLatin1Char('/') + id + QLatin1String(suffix);
}

QString RecoveryStore::RecordPath() const { return PathFor(id_, kRecordSuffix); }

QString RecoveryStore::TemporaryPath() const {
  return PathFor(QStringLiteral("%1.%2").arg(id_).arg(QRandomGenerator::system()->generate64(), 16, 16,
                                                                                   QLatin1Char('0')),
                 kTemporarySuffix);
}

void RecoveryStore::RemoveTemporaries(const QString& id) const {
  const QString prefix = id + QLatin1Char('.');
  const QStringList files = QDir(folder_).entryList(QDir::Files | QDir::System | QDir::Hidden);
  for (const QString& name : files)
    if (name.startsWith(prefix) && name.endsWith(QLatin1String(kTemporarySuffix)))
      ::unlink(Native(folder_ + QLatin1Char('/') + name).constData());
}

bool RecoveryStore::EnsureFolder(QString* whyNot) const {
  const auto refuse = [&](const char* why) {
    if (whyNot) *whyNot = QString::fromLatin1(why);
    return false;
  };
  if (!QDir::isAbsolutePath(folder_)) return refuse("not a full path");
  if (!MakeFolders(folder_)) return false;
  const int fd = ::open(Native(folder_).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int cause = errno;
    struct stat link {};
    if (::lstat(Native(folder_).constData(), &link) == 0 && S_ISLNK(link.st_mode)) return refuse("a symbolic link");
    errno = cause;
    return false;
  }
  FdCloser closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  // A folder someone else owns could be read by them, whatever its mode.
  if (st.st_uid != ::geteuid()) return refuse("a folder of another user");
  return (st.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0;
}

bool RecoveryStore::EnsureOwnLock() {
  if (lockFd_ >= 0) {
    // Only the lock file in the folder tells others this program runs: when
    // it was removed (the folder with it) or replaced, take it again before
    // a record appears that would look like a dead program's.
    struct stat held {};
    struct stat there {};
    if (::fstat(lockFd_, &held) == 0 && ::lstat(Native(PathFor(id_, kLockSuffix)).constData(), &there) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino)
      return true;
    ::close(lockFd_);
    lockFd_ = -1;
  }
  const QByteArray staging = Native(PathFor(id_, kLockingSuffix));
  // Close-on-exec: a browser started from the editor must not keep the lock
  // alive after the editor died.
  const int fd = ::open(staging.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      ::rename(staging.constData(), Native(PathFor(id_, kLockSuffix)).constData()) != 0) {
    ::unlink(staging.constData());
    ::close(fd);
    return false;
  }
  lockFd_ = fd;
  return true;
}

bool RecoveryStore::Save(const RecoveryRecord& record, QString* whyNot) {
  const std::string_view text[] = {record.text};
  return Save(record, text, whyNot);
}

bool RecoveryStore::Save(const RecoveryRecord& fields, std::span<const std::string_view> text, QString* whyNot,
                         const GoOn& goOn) {
  QString why;
  bool givenUp = false;
  // The reason is the system's for the call that failed, unless told.
  const auto fail = [&] {
    if (why.isEmpty()) why = QString::fromLocal8Bit(std::strerror(errno));
    if (whyNot && !givenUp) *whyNot = ShownFileName(folder_) + QStringLiteral(": ") + why;
    return false;
  };
  if (!IsKnownRecoveryEncoding(fields.encoding)) {
    why = QStringLiteral("an unknown encoding");
    return fail();
  }
  std::lock_guard guard(mutex_);
  if (!EnsureFolder(&why) || !EnsureOwnLock()) return fail();
  // A fresh name each time, made new and never followed: whatever someone
  // put in the folder (a link to another file, a pipe) is not written to or
  // waited on.
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temporary = Native(TemporaryPath());
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                0600);
    if (fd < 0 && errno != EEXIST) return fail();
  }
  if (fd < 0) return fail();
  struct stat st {};
  const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
  if (!ours) why = QStringLiteral("a file there is not this program's");
  // The mode given to open() is narrowed by the umask only; set it outright.
  const bool written = ours && ::fchmod(fd, 0600) == 0 && WriteRecord(fd, fields, text, goOn, givenUp) &&
                       ::fsync(fd) == 0;
  const int failure = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) errno = failure;
  if (!written || !closed || ::rename(temporary.constData(), Native(RecordPath()).constData()) != 0) {
    const int cause = errno;
    ::unlink(temporary.constData());
    errno = cause;
    return fail();
  }
  SyncFolder(folder_);
  return true;
}

void RecoveryStore::Remove() {
  std::lock_guard guard(mutex_);
  RemoveTemporaries(id_);
  if (::unlink(Native(RecordPath()).constData()) == 0) SyncFolder(folder_);
}

bool RecoveryStore::HasRecord() const { return QFileInfo::exists(RecordPath()); }

std::vector<RecoveryOrphan> RecoveryStore::FindOrphans() const {
  std::vector<RecoveryOrphan> orphans;
  if (!EnsureFolder()) return orphans;
  const QDir dir(folder_);
  const QStringList files = dir.entryList(QDir::Files | QDir::NoSymLinks);
  for (const QString& name : NamesEndingIn(files, kRecordSuffix)) {
    const QString path = dir.filePath(name);
    const QString id = IdOf(path);
    if (id == id_ || LockIsHeld(PathFor(id, kLockSuffix))) continue;
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    orphans.push_back({path, ModifiedNs(st)});
  }
  std::sort(orphans.begin(), orphans.end(), [](const RecoveryOrphan& a, const RecoveryOrphan& b) {
    return a.writtenAtNs != b.writtenAtNs ? a.writtenAtNs > b.writtenAtNs : a.path > b.path;
  });

  // Programs that ended with nothing to recover, or were killed, leave a
  // lock file; clear it while holding its lock, so a live one is never hit.
  for (const QString& name : NamesEndingIn(files, kLockSuffix)) {
    QString id = name;
    id.chop(static_cast<qsizetype>(sizeof kLockSuffix - 1));
    if (id == id_ || QFileInfo::exists(PathFor(id, kRecordSuffix))) continue;
    const QByteArray lockPath = Native(dir.filePath(name));
    const int fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    FdCloser closer{fd};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) continue;
    RemoveTemporaries(id);
    ::unlink(lockPath.constData());
  }
  return orphans;
}

RecoveryLoad RecoveryStore::Load(const RecoveryOrphan& orphan) const {
  const int fd = ::open(Native(orphan.path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {errno == ENOENT ? RecoveryLoadStatus::Gone : RecoveryLoadStatus::Damaged, {}};
  FdCloser closer{fd};
  std::string bytes;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadAll(fd, bytes, kMaxRecoveryFileBytes))
    return {RecoveryLoadStatus::Damaged, {}};
  auto record = DecodeRecoveryRecord(bytes);
  if (!record) return {RecoveryLoadStatus::Damaged, {}};
  // A text the editor could not take, as an Open would give it to the
  // editor, is set aside like any other record it cannot use, rather than
  // offered at every start.
  if (NormalisedSize(record->text) > static_cast<std::size_t>(kEditCapacity))
    return {RecoveryLoadStatus::Damaged, {}};
  return {RecoveryLoadStatus::Loaded, std::move(*record)};
}

bool NormaliseRecoveredText(RecoveryRecord& record) {
  std::optional<LoadedDocument> doc = DecodeDocumentBytes(record.text, std::numeric_limits<Pos>::max());
  if (!doc || doc->text == record.text) return false;
  record.text = std::move(doc->text);
  return true;
}

bool RecoveryStore::SetAside(const RecoveryOrphan& orphan) const {
  const QString id = IdOf(orphan.path);
  if (::rename(Native(orphan.path).constData(), Native(PathFor(id, kDamagedSuffix)).constData()) != 0)
    return false;
  RemoveTemporaries(id);
  ::unlink(Native(PathFor(id, kLockSuffix)).constData());
  SyncFolder(folder_);
  return true;
}

bool RecoveryStore::Delete(const RecoveryOrphan& orphan) const {
  const QString id = IdOf(orphan.path);
  const bool deleted = ::unlink(Native(orphan.path).constData()) == 0 || errno == ENOENT;
  RemoveTemporaries(id);
  ::unlink(Native(PathFor(id, kLockSuffix)).constData());
  SyncFolder(folder_);
  return deleted;
}

}  // namespace tw
