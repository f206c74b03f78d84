// RecoveryKeeper: keeps the recovery file up to date while the document has
// unsaved changes, writing it in the background so no key waits for the disk.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <future>

#include "document/RecoveryStore.h"

namespace tw {

class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // Below two seconds, so that with the write itself the copy on disk is
  // never more than two seconds behind the text.
  static constexpr std::chrono::milliseconds kWriteDelay{1500};

  using RecordSource = std::function<RecoveryRecord()>;

  // `currentRecord` is called on this object's thread when a write is due;
  // the write itself runs on a worker thread. The store must outlive this.
  RecoveryKeeper(RecoveryStore& store, RecordSource currentRecord, QObject* parent = nullptr);
  // Waits for a write in flight; keeps the file, since an end without
  // ProgramEnded() is not a normal one.
  ~RecoveryKeeper() override;

  bool WritePending() const { return timer_.isActive(); }

 public slots:
  // The text changed: a write follows within kWriteDelay. Later changes do
  // not postpone it, so steady typing is still kept every kWriteDelay.
  void DocumentChanged();
  // The text is safe on disk or was given up at the save-changes prompt.
  void DocumentSaved();
  void DocumentReplaced();
  // File > Exit or the window closed: nothing is offered next time, and
  // later changes are no longer kept.
  void ProgramEnded();
  // File > Exit or the window closed with unsaved text: the text is written
  // now and the file kept, so the next start offers it as after a crash.
  // Later changes are no longer kept. False when the write failed.
  bool ProgramEndedKeepingText();

 private:
  void WriteDue();
  void FinishWriting();
  void StopAndRemove();

  RecoveryStore& store_;
  RecordSource currentRecord_;
  QTimer timer_;
  std::future<bool> writing_;
  bool ended_ = false;
};

}  // namespace tw
