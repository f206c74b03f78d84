// PageCheckWorker: one checking thread, a slot for the next job, and the
// outcome queued back to the starting thread.
#include "document/PageCheckWorker.h"

#include <QMetaObject>
#include <new>
#include <utility>

namespace tw {

PageCheckWorker::PageCheckWorker() : thread_([this] { Loop(); }) {}

PageCheckWorker::~PageCheckWorker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    pending_.reset();
    if (cancelRunning_) cancelRunning_->store(true);
  }
  wake_.notify_one();
  thread_.join();
}

void PageCheckWorker::Start(std::string page, TextEncoding encoding, const PageCheckOptions& options, Done done) {
  done_ = std::move(done);
  running_ = true;
  {
    std::lock_guard lock(mutex_);
    pending_ = Job{std::move(page), encoding, options, ++generation_};
    if (cancelRunning_) cancelRunning_->store(true);
  }
  wake_.notify_one();
}

void PageCheckWorker::Loop() {
  for (;;) {
    Job job;
    std::atomic<bool> cancel{false};
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
      if (quit_) return;
      job = std::move(*pending_);
      pending_.reset();
      cancelRunning_ = &cancel;
    }
    PageCheckOutcome outcome;
    try {
      outcome.result = CheckPage(job.page, job.encoding, job.options, &cancel);
    } catch (const PageCheckFailure& e) {
      outcome.failure = e.message;
    } catch (const std::bad_alloc&) {
      outcome.failure = "Cannot check the page: not enough memory";
    } catch (const std::exception& e) {
      outcome.failure = std::string("Cannot check the page: ") + e.what();
    }
    {
      std::lock_guard lock(mutex_);
      cancelRunning_ = nullptr;
      if (cancel.load() || quit_) continue;  // a newer job or the end: nobody waits for this one
    }
    job.page.clear();
    job.page.shrink_to_fit();
    // Queued to the receiver, which goes with this object: an outcome that
    // arrives after the end is dropped.
    QMetaObject::invokeMethod(
        &receiver_,
        [this, generation = job.generation, outcome = std::move(outcome)]() mutable {
          if (generation != generation_) return;  // started again since
          running_ = false;
          if (done_) done_(std::move(outcome));
        },
        Qt::QueuedConnection);
  }
}

}  // namespace tw
