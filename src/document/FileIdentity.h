// FileIdentity: which file on disk a document was read from or last written
// to, so a save can tell that another program changed it meanwhile; and
// whether the user's permission bits allow writing a file at all.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tw {

struct FileIdentity {
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = 0;              // bytes
  qint64 modifiedSeconds = 0;   // since the epoch
  qint64 modifiedNanoseconds = 0;
  // Status change time: moves with every write and cannot be set back by
  // another program, as the modification time can.
  qint64 changedSeconds = 0;
  qint64 changedNanoseconds = 0;

  bool operator==(const FileIdentity&) const = default;
};

enum class DiskChange {
  Unchanged,
  ChangedOrReplaced,  // rewritten, or another file renamed over it
  Deleted,            // nothing is there any more (a dangling link counts)
};

// Taken at Open and after each successful Save; a symbolic link is followed,
// as saving writes its target. Nothing when the file cannot be examined.
std::optional<FileIdentity> TakeFileIdentity(const QString& path);

// Anything that is not plainly absent but cannot be examined counts as
// changed: asking is safer than overwriting unseen.
DiskChange ChangedOnDisk(const QString& path, const FileIdentity& snapshot);

// True when the file exists and its permission bits give this user no write
// permission. Root passes the bits, so for root a file without any write bit
// is read-only: that is how its owner said "do not change this".
// A missing file is not read-only; writing it reports its own errors.
bool IsReadOnlyForUser(const QString& path);

}  // namespace tw
