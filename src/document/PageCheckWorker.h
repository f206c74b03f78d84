// PageCheckWorker: runs Check Page on a thread of its own over a copy of
// the text, so the editor stays usable; the outcome comes back on the
// thread that started it.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "document/PageCheck.h"

namespace tw {

struct PageCheckOutcome {
  std::optional<PageCheckResult> result;  // none when the check failed
  std::string failure;                     // "Cannot check the page: ..." when it did
};

class PageCheckWorker {
 public:
  using Done = std::function<void(PageCheckOutcome)>;

  PageCheckWorker();
  ~PageCheckWorker();  // stops a check going on and waits for it
  PageCheckWorker(const PageCheckWorker&) = delete;
  PageCheckWorker& operator=(const PageCheckWorker&) = delete;

  // Checks `page`; a check still going on is stopped and its outcome
  // dropped. `done` runs from the starting thread's event loop.
  void Start(std::string page, TextEncoding encoding, const PageCheckOptions& options, Done done);
  // Whether a check started here has not yet reported.
  bool Running() const { return running_; }

 private:
  struct Job {
    std::string page;
    TextEncoding encoding = TextEncoding::Windows1252;
    PageCheckOptions options;
    std::uint64_t generation = 0;
  };
  void Loop();

  QObject receiver_;  // lives on the starting thread; outcomes are queued to it
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;
  std::atomic<bool>* cancelRunning_ = nullptr;  // the running job's flag, under mutex_
  bool quit_ = false;
  std::uint64_t generation_ = 0;  // of the latest Start, read on the starting thread only
  Done done_;
  bool running_ = false;
  std::thread thread_;  // last: starts once everything it reads is made
};

}  // namespace tw
