// DocumentFile: reading, line-end normalising and atomic writing of documents.
#include "document/DocumentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/FileIdentity.h"
#include "editor/CommandError.h"

namespace tw {

namespace {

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
  doc.lineEnds = DetectLineEnds(raw);
  // Measured first, so a text that will not fit is refused before a byte of
  // it is copied, and one that fits is copied once into room of its size.
  std::size_t size = raw.size();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && (i + 1 >= raw.size() || raw[i + 1] != '\n')) ++size;
    else if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) ++size;
  }
  if (size > static_cast<std::size_t>(capacity)) return std::nullopt;
  if (size == raw.size()) {
    doc.text = std::move(bytes);
    return doc;
  }
  doc.text.resize(size);
  char* out = doc.text.data();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '\r' || c == '\n') {
      *out++ = '\r';
      *out++ = '\n';
      if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
    } else {
      *out++ = c;
    }
  }
  return doc;
}

}  // namespace

std::optional<LoadedDocument> DecodeDocumentBytes(std::string_view raw, Pos capacity) {
  return Decode(std::string(raw), capacity);
}

LoadedDocument LoadDocumentFile(const QString& path) {
  auto cannotOpen = [&] {
    return CommandError(QStringLiteral("Cannot open file %1").arg(path).toStdString());
  };
  // Non-blocking, so a named pipe without a writer cannot stall the program;
  // then only a regular file is read (no pipe, socket, device or folder).
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw cannotOpen();
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) throw cannotOpen();
  const auto tooLong = [&] {
    return CommandError(QStringLiteral("Cannot open %1: text greater than 16 MB").arg(path).toStdString());
  };
  // The text never shrinks below the bytes before the first NUL, so one byte
  // more than the capacity is enough to decide, however the file grows while
  // it is read.
  const auto most = static_cast<std::size_t>(kEditCapacity) + 1;
  std::string raw(std::min(most, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1), '\0');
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
                           .arg(path, QString::fromLatin1(encoding.data(), static_cast<qsizetype>(encoding.size())))
                           .toStdString());
  }
  return std::move(*doc);
}

QString FileNamePart(const QString& path) { return QFileInfo(path).fileName(); }

namespace {

// Where the bytes must go: the final target of a symbolic link, so the link
// itself survives the rename. A dangling link names the file to create.
QString WriteTarget(const QString& path) {
  QFileInfo info(path);
  if (!info.isSymLink()) return path;
  if (QString real = info.canonicalFilePath(); !real.isEmpty()) return real;
  for (int depth = 0; depth < 64 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

// Only a folder that refuses new files while the file itself takes writes
// justifies writing in place; any other failure to start is reported.
bool OnlyWritableInPlace(const QString& target) {
  const QByteArray name = QFile::encodeName(target);
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  struct stat st {};
  return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(name.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) != 0;
}

// Writes all of `bytes` at `offset`, retrying short writes.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

// A rename makes the new file durable only once the folder is synced too.
void SyncFolderOf(const QString& target) {
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileInPlace(const QString& path, std::string_view bytes) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const off_t oldSize = st.st_size;
  const off_t newSize = static_cast<off_t>(bytes.size());
  // Claim the space first and write the part past the old end next: a full
  // disk then fails before a single old byte is overwritten, and the old
  // length is put back.
  if (newSize > oldSize) {
    if (::fallocate(fd, 0, 0, newSize) != 0 && errno != EOPNOTSUPP) return false;
    if (!WriteAllAt(fd, bytes.substr(static_cast<std::size_t>(oldSize)), oldSize) ||
        ::fsync(fd) != 0) {
      if (::ftruncate(fd, oldSize) == 0) ::fsync(fd);
      return false;
    }
  }
  const std::size_t overlap = static_cast<std::size_t>(std::min(oldSize, newSize));
  if (!WriteAllAt(fd, bytes.substr(0, overlap), 0)) return false;
  if (newSize < oldSize && ::ftruncate(fd, newSize) != 0) return false;
  return ::fsync(fd) == 0;
}

bool SaveFileWriter::WriteWholeFile(const QString& path, std::string_view bytes) {
  const QString target = WriteTarget(path);
  QSaveFile file(target);
  // Qt's own fallback truncates the old file before writing it; ours does not.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return OnlyWritableInPlace(target) && WriteFileInPlace(target, bytes);
  }
  // commit() reports success even when its final flush failed, and then
  // renames a short file over the old one: flush and sync by hand first, and
  // give up without renaming on the first sign of trouble.
  const bool written = WriteBytes(file, bytes) == static_cast<qint64>(bytes.size()) &&
                       file.flush() && file.error() == QFileDevice::NoError &&
                       ::fsync(file.handle()) == 0;
  if (!written) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit() || file.error() != QFileDevice::NoError) return false;
  SyncFolderOf(target);
  return true;
}

qint64 SaveFileWriter::WriteBytes(QSaveFile& file, std::string_view bytes) {
  return file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void SaveDocumentFile(FileWriter& writer, const QString& path, std::string_view text) {
  // The rename of an atomic save would replace a file whose own bits forbid
  // writing it; writing it in place would fail, and so does this.
  if (IsReadOnlyForUser(path) || !writer.WriteWholeFile(path, text))
    throw CommandError(QStringLiteral("Cannot create file %1").arg(path).toStdString());
}

}  // namespace tw
