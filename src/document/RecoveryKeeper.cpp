// RecoveryKeeper: when the recovery file is copied, written and removed.
#include "document/RecoveryKeeper.h"

#include <algorithm>
#include <array>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/RunCommand.h"

namespace tw {
namespace {

// How soon to look again when the previous write is still going.
constexpr std::chrono::milliseconds kBusyRetry{100};
// After a change, when the memory for the first copy is made ready: not
// in the key's own event, and long before the copy.
constexpr std::chrono::milliseconds kPrepareAfter{100};
constexpr Pos kPageBytes = 4096;

// Memory for a copy of `length` bytes: room for the typing of a copy's
// time, and for a text that grows a little between writes without new
// memory each time.
Pos CopyCapacityFor(Pos length) { return length + RecoveryKeeper::kCopyPiece + length / 16; }

template <typename T>
bool InFlight(const std::future<T>& f) {
  return f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// The whole text as it lies, before and after the gap.
std::array<std::string_view, 2> TextPieces(const GapText& text) {
  if (text.Size() == 0) return {};
  const std::string_view first = text.RunAt(0);
  const auto rest = static_cast<Pos>(first.size());
  return {first, rest < text.Size() ? text.RunAt(rest) : std::string_view()};
}

// The writer gives way to the typing thread for the processor and to
// every other program for the disk; a record a little later is worth a
// smooth key. Best effort: a system that refuses leaves it as it was.
void YieldToTheEditor() {
  const auto thread = static_cast<pid_t>(::syscall(SYS_gettid));
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), 10);
  constexpr int kWhoProcess = 1;  // a thread id is a process id to ioprio_set
  constexpr int kBestEffortLowest = (2 << 13) | 7;
  ::syscall(SYS_ioprio_set, kWhoProcess, thread, kBestEffortLowest);
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(RecoveryStore& store, EditBuffer& editor, FieldSource fields, Platform& platform,
                               QObject* parent)
    : QObject(parent), store_(store), editor_(editor), fields_(std::move(fields)), platform_(platform) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { RunCommand(platform_, [this] { WriteDue(); }); });
  // A zero timer fires once the events waiting are handled: the copy goes
  // on between keys, never ahead of one.
  copyTimer_.setSingleShot(true);
  copyTimer_.setInterval(0);
  connect(&copyTimer_, &QTimer::timeout, this, [this] { RunCommand(platform_, [this] { CopyPiece(); }); });
  edits_ = editor_.AddListener([this](const BufferEvent& e) { Edited(e); });
}

RecoveryKeeper::~RecoveryKeeper() {
  if (writing_.valid()) writing_.wait();
}

void RecoveryKeeper::DocumentChanged() {
  if (ended_ || timer_.isActive() || copying_) return;
  timer_.start(kWriteDelay);
  if (!copy_.bytes && !writing_.valid() && !preparing_.valid() && editor_.TextLength() > kCopyPiece)
    QTimer::singleShot(kPrepareAfter, this, [this] { PrepareCopy(); });
}

void RecoveryKeeper::PrepareCopy() {
  if (ended_ || copy_.bytes || writing_.valid() || preparing_.valid()) return;
  const Pos wanted = CopyCapacityFor(editor_.TextLength());
  try {
    preparing_ = std::async(std::launch::async, [wanted] {
      CopyBuffer memory{std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(wanted)), wanted};
      for (Pos i = 0; i < wanted; i += kPageBytes) memory.bytes[static_cast<std::size_t>(i)] = 0;
      return memory;
    });
  } catch (...) {
    // No thread now: the copy maps its own memory.
  }
}

void RecoveryKeeper::DocumentSaved() { StopAndRemove(); }

void RecoveryKeeper::DocumentReplaced() { StopAndRemove(); }

void RecoveryKeeper::ProgramEnded() {
  ended_ = true;
  StopAndRemove();
}

void RecoveryKeeper::WriteDue() {
  if (InFlight(writing_)) {
    timer_.start(kBusyRetry);
    return;
  }
  TakeBackCopy();
  StopCopying();
  copying_ = true;
  try {
    ReserveCopy(editor_.TextLength());
  } catch (...) {
    StopCopying();
    throw;
  }
  CopyPiece();
}

void RecoveryKeeper::TakeBackCopy() {
  if (writing_.valid() && !InFlight(writing_)) {
    CopyBuffer back = writing_.get();
    if (!copy_.bytes) copy_ = std::move(back);
  }
  if (preparing_.valid() && !InFlight(preparing_)) {
    try {
      CopyBuffer ready = preparing_.get();
      if (!copy_.bytes) copy_ = std::move(ready);
    } catch (...) {
      // No memory then: the copy asks again.
    }
  }
}

void RecoveryKeeper::ReserveCopy(Pos length) {
  headLength_ = 0;
  tailLength_ = 0;
  const Pos wanted = CopyCapacityFor(length);
  if (copy_.capacity >= length + kCopyPiece && copy_.capacity <= 2 * wanted) return;
  copy_ = {};
  copy_ = {std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(wanted)), wanted};
}

// One piece, read from both sides of the editor's gap without moving it
// (the gap stays where the typing is), at the head's end or the tail's
// front; the last piece joins them.
void RecoveryKeeper::CopyPiece() {
  if (!copying_) return;
  try {
    const GapText& text = editor_.Content();
    const Pos tailFrom = text.Size() - tailLength_;
    const Pos left = tailFrom - headLength_;
    const Pos room = copy_.capacity - headLength_ - tailLength_;
    if (left <= kCopyPiece) {
      std::string middle;
      if (left <= room) {
        text.CopyTo(copy_.bytes.get() + headLength_, headLength_, tailFrom);
        headLength_ = tailFrom;
      } else {
        middle = text.Copy(headLength_, tailFrom);
      }
      StartWriting(std::move(middle));
      return;
    }
    if (room < kCopyPiece) {
      // The text grew past the memory during the copy: again, in more.
      ReserveCopy(text.Size());
      copyTimer_.start();
      return;
    }
    // The longer way to the caret first: typing there adds a byte at a time
    // to one side, and must not keep the other from being copied.
    const Pos aim = std::clamp(editor_.Caret(), headLength_, tailFrom);
    if (aim - headLength_ >= tailFrom - aim) {
      const Pos to = std::min(aim, headLength_ + kCopyPiece);
      text.CopyTo(copy_.bytes.get() + headLength_, headLength_, to);
      headLength_ = to;
    } else {
      const Pos from = std::max(aim, tailFrom - kCopyPiece);
      tailLength_ += tailFrom - from;
      text.CopyTo(copy_.bytes.get() + copy_.capacity - tailLength_, from, tailFrom);
    }
    copyTimer_.start();
  } catch (...) {
    StopCopying();
    throw;
  }
}

void RecoveryKeeper::Edited(const BufferEvent& e) {
  if (!copying_ || !e.textChanged) return;
  const Pos oldSize = editor_.TextLength() - e.inserted + e.removed;
  headLength_ = std::min(headLength_, e.at);
  // The tail's front is the lowest address of the tail's bytes: dropping
  // it is only a shorter length.
  const Pos tailFrom = oldSize - tailLength_;
  if (e.at + e.removed > tailFrom) tailLength_ -= std::min(tailLength_, e.at + e.removed - tailFrom);
}

void RecoveryKeeper::StartWriting(std::string middle) {
  RecoveryRecord fields = fields_();
  auto control = std::make_shared<WriteControl>();
  // The copy goes to the worker, which writes it as it lies: the editor's
  // thread touches none of its bytes again until the worker hands it back.
  writing_ = std::async(std::launch::async, [this, &store = store_, fields = std::move(fields), copy = std::move(copy_),
                                             head = headLength_, tail = tailLength_, middle = std::move(middle),
                                             control]() mutable {
    YieldToTheEditor();
    const char* bytes = copy.bytes.get();
    const std::string_view text[] = {
        {bytes, static_cast<std::size_t>(head)},
        middle,
        {bytes + copy.capacity - tail, static_cast<std::size_t>(tail)},
    };
    QString whyNot;
    bool written = false;
    bool failed = false;
    try {
      written = store.Save(fields, text, &whyNot, [&control] { return !control->stop; });
    } catch (...) {
      failed = true;  // no memory for the names: nothing to tell beyond the write not being there
    }
    int running = WriteControl::kRunning;
    if (!control->state.compare_exchange_strong(running, WriteControl::kFinished)) {
      // Given up with the file to go; the memory goes with the unsaved text.
      store.Remove();
      return CopyBuffer{};
    }
    // Back on this object's thread; dropped if it is gone by then (its end
    // waits for this worker, so `this` is still whole here).
    if (!failed && !control->stop)
      QMetaObject::invokeMethod(
          this,
          [this, written, whyNot, control] {
            if (!control->stop && outcome_) RunCommand(platform_, [&] { outcome_(written, whyNot); });
          },
          Qt::QueuedConnection);
    return std::move(copy);
  });
  control_ = std::move(control);
  StopCopying();
}

void RecoveryKeeper::StopCopying() {
  copyTimer_.stop();
  copying_ = false;
  headLength_ = 0;
  tailLength_ = 0;
}

bool RecoveryKeeper::ProgramEndedKeepingText() {
  ended_ = true;
  timer_.stop();
  StopCopying();
  copy_ = {};
  // An older text on its way to the disk stops at its next chunk (and, if
  // it was given up, removes the file first): this one replaces it.
  if (control_) control_->stop = true;
  if (writing_.valid()) writing_.wait();
  writing_ = {};
  RecoveryRecord record = fields_();
  const auto pieces = TextPieces(editor_.Content());
  return store_.Save(record, pieces);
}

// A write still in flight would bring the file back after a removal now;
// rather than wait for it (and its fsync), it is given up: it stops at its
// next chunk and removes the file itself.
void RecoveryKeeper::StopAndRemove() {
  timer_.stop();
  StopCopying();
  copy_ = {};
  if (preparing_.valid() && !InFlight(preparing_)) preparing_ = {};
  if (control_) {
    control_->stop = true;
    int running = WriteControl::kRunning;
    if (control_->state.compare_exchange_strong(running, WriteControl::kRemove) ||
        running == WriteControl::kRemove)
      return;
  }
  writing_ = {};
  store_.Remove();
}

}  // namespace tw
