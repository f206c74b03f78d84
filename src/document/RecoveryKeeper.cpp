// RecoveryKeeper: when the recovery file is copied, written and removed.
#include "document/RecoveryKeeper.h"

#include <algorithm>

#include "platform/RunCommand.h"

namespace tw {
namespace {

// How soon to look again when the previous write is still going.
constexpr std::chrono::milliseconds kBusyRetry{100};

bool InFlight(const std::future<void>& f) {
  return f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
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
}

void RecoveryKeeper::DocumentSaved() { StopAndRemove(); }

void RecoveryKeeper::DocumentReplaced() { StopAndRemove(); }

void RecoveryKeeper::ProgramEnded() {
  ended_ = true;
  StopAndRemove();
}

bool RecoveryKeeper::ProgramEndedKeepingText() {
  ended_ = true;
  timer_.stop();
  StopCopying();
  // An older text on its way to the disk goes first (and, if it was given
  // up, its removal), so the file ends holding this one.
  if (writing_.valid()) writing_.wait();
  RecoveryRecord record = fields_();
  record.text = editor_.Content().Copy(0, editor_.TextLength());
  return store_.Save(record);
}

void RecoveryKeeper::WriteDue() {
  if (InFlight(writing_)) {
    timer_.start(kBusyRetry);
    return;
  }
  StopCopying();
  copying_ = true;
  try {
    // Memory for the whole text now, its pages as the pieces fill them.
    head_.reserve(static_cast<std::size_t>(editor_.TextLength()));
  } catch (...) {
    StopCopying();
    throw;
  }
  CopyPiece();
}

// One piece, read from both sides of the editor's gap without moving it
// (the gap stays where the typing is), at the head's end or the tail's
// front; the last piece joins them.
void RecoveryKeeper::CopyPiece() {
  if (!copying_) return;
  try {
    const GapText& text = editor_.Content();
    const auto copied = static_cast<Pos>(head_.size());
    const Pos tailFrom = text.Size() - tailLength_;
    if (tailFrom - copied <= kCopyPiece) {
      text.AppendTo(head_, copied, tailFrom);
      StartWriting();
      return;
    }
    // The longer way to the caret first: typing there adds a byte at a time
    // to one side, and must not keep the other from being copied.
    const Pos aim = std::clamp(editor_.Caret(), copied, tailFrom);
    if (aim - copied >= tailFrom - aim) {
      text.AppendTo(head_, copied, std::min(aim, copied + kCopyPiece));
    } else {
      const Pos from = std::max(aim, tailFrom - kCopyPiece);
      tail_.push_back(text.Copy(from, tailFrom));
      tailLength_ += tailFrom - from;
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
  if (e.at < static_cast<Pos>(head_.size())) head_.resize(static_cast<std::size_t>(e.at));
  const Pos tailFrom = oldSize - tailLength_;
  if (e.at + e.removed > tailFrom) DropTailFront(e.at + e.removed - tailFrom);
}

void RecoveryKeeper::DropTailFront(Pos bytes) {
  bytes = std::min(bytes, tailLength_);
  tailLength_ -= bytes;
  while (bytes > 0) {
    std::string& front = tail_.back();
    const auto n = static_cast<Pos>(front.size());
    if (bytes < n) {
      front.erase(0, static_cast<std::size_t>(bytes));
      return;
    }
    bytes -= n;
    tail_.pop_back();
  }
}

void RecoveryKeeper::StartWriting() {
  RecoveryRecord record = fields_();
  auto givenUp = std::make_shared<std::atomic<bool>>(false);
  // The pieces go to the worker, which joins them: the editor's thread
  // keeps nothing of the copy and touches none of its bytes again.
  writing_ = std::async(std::launch::async, [this, &store = store_, record = std::move(record), head = std::move(head_),
                                             tail = std::move(tail_), givenUp]() mutable {
    record.text = std::move(head);
    for (auto piece = tail.rbegin(); piece != tail.rend(); ++piece) record.text.append(*piece);
    QString whyNot;
    const bool written = store.Save(record, &whyNot);
    if (*givenUp) {
      store.Remove();
      return;
    }
    // Back on this object's thread; dropped if it is gone by then (its end
    // waits for this worker, so `this` is still whole here).
    QMetaObject::invokeMethod(
        this,
        [this, written, whyNot, givenUp] {
          if (!*givenUp && outcome_) RunCommand(platform_, [&] { outcome_(written, whyNot); });
        },
        Qt::QueuedConnection);
  });
  givenUp_ = std::move(givenUp);
  StopCopying();
}

void RecoveryKeeper::StopCopying() {
  copyTimer_.stop();
  copying_ = false;
  head_ = std::string();
  tail_.clear();
  tailLength_ = 0;
}

// A write still in flight would bring the file back after a removal now;
// rather than wait for it (and its fsync), it is given up and removes the
// file itself when done.
void RecoveryKeeper::StopAndRemove() {
  timer_.stop();
  StopCopying();
  if (InFlight(writing_)) {
    *givenUp_ = true;
    return;
  }
  store_.Remove();
}

}  // namespace tw
