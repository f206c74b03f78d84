// RecoveryKeeper: keeps the recovery file up to date while the document has
// unsaved changes, copying the text in pieces between events and writing it
// in the background, so no key waits for the copy or the disk.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "document/RecoveryStore.h"
#include "editor/EditBuffer.h"
#include "editor/Subscription.h"

namespace tw {

class Platform;

class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // Below two seconds, so that with the copy and the write the copy on disk
  // is never more than two seconds behind the text.
  static constexpr std::chrono::milliseconds kWriteDelay{1500};
  // Bytes copied at one go: a small part of what a key at the capacity
  // costs, so a key that comes meanwhile waits for no more than that.
  static constexpr Pos kCopyPiece = Pos{256} * 1024;

  // The record's fields other than its text (encoding, file name), read on
  // this object's thread once the text is copied.
  using FieldSource = std::function<RecoveryRecord()>;

  // Keeps `editor`'s text with the fields `fields` gives. A failure of the
  // copy or of starting the write shows the error box through `platform`
  // and the program goes on. The store and the editor must outlive this.
  RecoveryKeeper(RecoveryStore& store, EditBuffer& editor, FieldSource fields, Platform& platform,
                 QObject* parent = nullptr);
  // Waits for a write in flight (a write given up stops at its next chunk
  // and removes the file); keeps the file, since an end without
  // ProgramEnded() is not a normal one.
  ~RecoveryKeeper() override;

  bool WritePending() const { return timer_.isActive() || copying_; }

  // Told on this object's thread how each write went that was not given up:
  // whether the record was written, and if not, why (RecoveryStore::Save).
  using OutcomeHook = std::function<void(bool written, const QString& whyNot)>;
  void SetOutcomeHook(OutcomeHook hook) { outcome_ = std::move(hook); }

 public slots:
  // The text changed: a write follows within kWriteDelay. Later changes do
  // not postpone it, so steady typing is still kept every kWriteDelay.
  void DocumentChanged();
  // The text is safe on disk or was given up at the save-changes prompt.
  // Neither waits for a write in flight: that write is given up, and the
  // file goes once it has stopped.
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
  // The copy's memory. It goes to the worker with the copy and comes back
  // with the write's end, so the next copy fills pages that are already
  // there: faulting in and unmapping 16 MiB at each write stalls the typing
  // thread too (the address space is shared).
  struct CopyBuffer {
    std::unique_ptr<char[]> bytes;
    Pos capacity = 0;  // bytes
  };
  // What the editor's thread and the worker share about one write.
  struct WriteControl {
    std::atomic<bool> stop{false};  // give the write up at its next chunk
    enum State { kRunning, kRemove, kFinished };
    // kRemove: the file goes once the write has stopped, and the worker
    // removes it; whichever thread moves the state first decides who does.
    std::atomic<int> state{kRunning};
  };

  void WriteDue();
  void CopyPiece();
  void StartWriting(std::string middle);
  void StopAndRemove();
  void StopCopying();
  // Room for `length` bytes and the typing that may come during the copy,
  // in the memory of the last copy when it fits.
  void ReserveCopy(Pos length);
  // The last write's memory back, once that write is done, or the memory
  // made ready for the first copy.
  void TakeBackCopy();
  // With no memory for the next copy yet, it is mapped and touched on a
  // helper thread during the delay, so the copy between keys takes no page
  // faults. Best effort: a failure leaves it to the copy.
  void PrepareCopy();
  // An edit during the copy: the copied bytes it touched are copied again.
  void Edited(const BufferEvent& e);

  RecoveryStore& store_;
  EditBuffer& editor_;
  FieldSource fields_;
  Platform& platform_;
  QTimer timer_;       // the delay after a change
  QTimer copyTimer_;   // the next piece of the copy, when the events are done
  Subscription edits_;
  // The copy being taken grows from both ends of the text towards the
  // caret, where the typing goes on and the edits fall: bytes before and
  // after an edit are as they were, so only the copied bytes an edit
  // touches are given up. The text's first bytes are at the front of the
  // memory, its last bytes at the end.
  CopyBuffer copy_;
  Pos headLength_ = 0;  // bytes at copy_'s front
  Pos tailLength_ = 0;  // bytes at copy_'s end
  bool copying_ = false;
  std::future<CopyBuffer> writing_;
  std::future<CopyBuffer> preparing_;
  std::shared_ptr<WriteControl> control_;  // of the last write started
  bool ended_ = false;
  OutcomeHook outcome_;
};

}  // namespace tw
