// DocumentFile: how a document is read from and written to disk, and the
// name part of a file name.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "editor/EditBuffer.h"
#include "document/LineEnds.h"
#include "editor/EncodingDetection.h"

namespace tw {

struct LoadedDocument {
  std::string text;        // bytes before the first NUL, every line end CR LF
  bool cutAtNul = false;   // the file held a NUL; what followed it was dropped
  DetectedEncoding detected = DetectedEncoding::Windows1252;  // of the whole file, before the cut
  LineEndStyle lineEnds = LineEndStyle::CrLf;  // of the bytes kept, before they became CR LF
};

// The pure part of reading: the encoding is told from all the bytes; then
// they are cut at the first NUL, and CR LF, lone CR and lone LF become CR LF.
// Nothing when the result would pass `capacity` bytes.
std::optional<LoadedDocument> DecodeDocumentBytes(std::string_view raw, Pos capacity = kEditCapacity);

// Reads the whole file and decodes it. Throws CommandError "Cannot open file
// <path>" when it cannot be read or is not a regular file (it never waits on
// a pipe or device), "Cannot open <path>: text greater than 16 MB" when its
// text, line ends as CR LF, would not fit the editor (kEditCapacity), and
// "Cannot open <path>: UTF-16 text is not supported" (or UTF-32) for text
// the editor cannot hold. Nothing outside is touched, so a caller can check
// first and change its state afterwards.
LoadedDocument LoadDocumentFile(const QString& path);

// The last path component, which is what the status line and tags show; on
// Linux a name may hold "\" and ":".
QString FileNamePart(const QString& path);

// The file a save to `path` writes: the final target of a symbolic link,
// so the link itself is kept; `path` itself for anything else.
QString SaveTarget(const QString& path);

// Writes a whole file; the seam tests use to make writes fail.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Replaces the file's content with exactly `bytes`; false on any failure,
  // in which case an existing file is left as it was where the platform allows.
  virtual bool WriteWholeFile(const QString& path, std::string_view bytes) = 0;
};

// Overwrites an existing regular file in place. The space is claimed and
// the part past the old end written before any old byte is touched, so a
// full disk leaves the old file as it was; a crash or an I/O error while
// the old bytes are overwritten does not (the writer below keeps a copy).
bool WriteFileInPlace(const QString& path, std::string_view bytes);

// The real writer: a new file beside the target, written, synced and given
// everything the old file had that this user may give (owner and group,
// every mode bit, extended attributes and ACL), then renamed over it, so a
// failed write never leaves a short file and a reported save is on the
// disk. A symbolic link is followed and kept. Where a rename cannot keep
// the file (other hard links, an owner or attribute this user cannot give,
// a folder that takes no new file, a bind mount), the file is overwritten
// in place behind a complete copy of its old bytes, which are put back on
// any failure; should that fail too, CommandError says where the copy is.
class SaveFileWriter : public FileWriter {
 public:
  // `backupFolder`: where the old bytes are copied when the file's own
  // folder takes no new file.
  explicit SaveFileWriter(QString backupFolder = DefaultBackupFolder()) : backupFolder_(std::move(backupFolder)) {}
  bool WriteWholeFile(const QString& path, std::string_view bytes) override;

  // Overwrites the open regular file of `oldSize` bytes with `bytes`, as
  // WriteFileInPlace does.
  bool OverwriteOpenFile(int fd, std::string_view bytes, qint64 oldSize);

  // The recovery folder, which is the user's own.
  static QString DefaultBackupFolder();

 protected:
  // One write at `offset`; returns how many bytes were written, or -1.
  virtual qint64 WriteBytes(int fd, std::string_view bytes, qint64 offset);

 private:
  bool WriteAll(int fd, std::string_view bytes, qint64 offset);
  bool WriteInPlaceBehindACopy(const QString& target, std::string_view bytes);
  QString BackupFolder() const;

  QString backupFolder_;
};

// Writes through the writer; throws CommandError "Cannot create file <path>"
// when it fails or when the file's permission bits forbid this user to write
// it (IsReadOnlyForUser), which then stays untouched.
void SaveDocumentFile(FileWriter& writer, const QString& path, std::string_view text);

}  // namespace tw
