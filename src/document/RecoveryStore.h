// RecoveryStore: this program's recovery file and the ones that programs no
// longer running left behind, in a folder only the user can read.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "document/RecoveryRecord.h"

namespace tw {

// A recovery file whose program is gone, found at start-up.
struct RecoveryOrphan {
  QString path;             // the recovery file itself
  qint64 writtenAtNs = 0;   // its modification time, nanoseconds since the epoch
};

enum class RecoveryLoadStatus {
  Loaded,
  Damaged,  // unreadable, cut short, altered or too big: set it aside, never use part of it
  Gone,     // removed since it was found (another program took it)
};

struct RecoveryLoad {
  RecoveryLoadStatus status = RecoveryLoadStatus::Gone;
  RecoveryRecord record;  // only when Loaded, byte for byte as it was written
};

// Makes a loaded record's text what an Open would have made of it (cut at
// the first NUL, every line end CR LF), as the editor must hold it; true
// when that changed anything, which the user is then told.
bool NormaliseRecoveredText(RecoveryRecord& record);

// Files in the folder, for one program identified as "<pid>-<random>":
//   <id>.recovery      the record, replaced whole by each Save
//   <id>.<random>.tmp  the next record while it is written
//   <id>.lock          locked (flock) for as long as the program runs
//   <id>.damaged       a record that failed its check, kept but never offered
// The lock, not the pid, tells a live program from a dead one: pids are reused.
class RecoveryStore {
 public:
  // $XDG_STATE_HOME/tagwright, or ~/.local/state/tagwright when the variable
  // is unset or not an absolute path; read when called.
  static QString DefaultFolder();

  explicit RecoveryStore(QString folder = DefaultFolder());
  // Releases the lock and keeps the record: a store that goes away without
  // Remove() did not end normally, and the text is offered next time.
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // Replaces this program's record atomically (temporary file, fsync,
  // rename, folder fsync), mode 0600 in a folder of mode 0700, taking the
  // lock again when its file is gone. False when it could not be written;
  // the previous record is then left as it was, and `whyNot` (when given)
  // says why: "<folder>: <reason>".
  // Safe to call from a worker thread.
  bool Save(const RecoveryRecord& record, QString* whyNot = nullptr);
  // The same with the text in pieces (`fields.text` is not read), written
  // from where they lie. `goOn`, when given, is asked between chunks of the
  // text; when it says no, the write is given up at once, as a failed one
  // is, and `whyNot` is left alone.
  using GoOn = std::function<bool()>;
  bool Save(const RecoveryRecord& fields, std::span<const std::string_view> text, QString* whyNot = nullptr,
            const GoOn& goOn = {});
  // Removes this program's record; nothing is offered for it afterwards.
  void Remove();
  bool HasRecord() const;

  // Records of programs no longer running, newest first. Damaged ones are
  // listed too, so Load() can report them. Also clears the lock files that
  // dead programs left without a record.
  std::vector<RecoveryOrphan> FindOrphans() const;
  RecoveryLoad Load(const RecoveryOrphan& orphan) const;
  // Renames a damaged record to <id>.damaged; false if that failed.
  bool SetAside(const RecoveryOrphan& orphan) const;
  // Deletes an orphan's record and what its program left with it.
  bool Delete(const RecoveryOrphan& orphan) const;

  const QString& Folder() const { return folder_; }
  QString RecordPath() const;  // this program's record, whether or not written yet

 private:
  // False with errno set, or with `whyNot` set where errno would mislead.
  bool EnsureFolder(QString* whyNot = nullptr) const;
  bool EnsureOwnLock();
  QString PathFor(const QString& id, const char* suffix) const;
  QString TemporaryPath() const;  // a new random name each call
  void RemoveTemporaries(const QString& id) const;

  QString folder_;
  QString id_;
  int lockFd_ = -1;
  mutable std::mutex mutex_;  // Save may run on a worker thread
};

}  // namespace tw
