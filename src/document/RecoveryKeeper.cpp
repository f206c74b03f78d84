// RecoveryKeeper: when the recovery file is written and removed.
#include "document/RecoveryKeeper.h"

namespace tw {
namespace {

// How soon to look again when the previous write is still going.
constexpr std::chrono::milliseconds kBusyRetry{100};

}  // namespace

RecoveryKeeper::RecoveryKeeper(RecoveryStore& store, RecordSource currentRecord, QObject* parent)
    : QObject(parent), store_(store), currentRecord_(std::move(currentRecord)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteDue);
}

RecoveryKeeper::~RecoveryKeeper() { FinishWriting(); }

void RecoveryKeeper::DocumentChanged() {
  if (ended_ || timer_.isActive()) return;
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
  FinishWriting();
  return store_.Save(currentRecord_());
}

void RecoveryKeeper::WriteDue() {
  if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    timer_.start(kBusyRetry);
    return;
  }
  // The copy is taken here, on the editor's thread; only the disk work moves.
  writing_ = std::async(std::launch::async,
                        [&store = store_, record = currentRecord_()] { return store.Save(record); });
}

void RecoveryKeeper::FinishWriting() {
  if (writing_.valid()) writing_.wait();
}

// A write still in flight would bring the file back after its removal.
void RecoveryKeeper::StopAndRemove() {
  timer_.stop();
  FinishWriting();
  store_.Remove();
}

}  // namespace tw
