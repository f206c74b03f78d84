// Start-up work runs beside the thread that starts it and is done by the time
// its owner waits for it or goes, which is what the first font relies on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ui/StartupThread.h"

namespace tw {
namespace {

TEST(StartupThreadTest, workRunsElsewhereAndIsDoneWhenWaitedForOrWhenTheOwnerGoes) {
  for (const bool waitFirst : {true, false}) {
    SCOPED_TRACE(waitFirst ? "Wait()" : "destructor");
    std::atomic<bool> done{false};
    std::thread::id ranOn;
    {
      StartupThread startup([&] {
        ranOn = std::this_thread::get_id();
        // Long enough that an owner that does not wait sees it unfinished.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done = true;
      });
      if (waitFirst) {
        startup.Wait();
        EXPECT_TRUE(done);
        startup.Wait();  // a second wait, and the destructor's, return at once
      }
    }
    EXPECT_TRUE(done);
    EXPECT_NE(ranOn, std::this_thread::get_id());
  }
}

}  // namespace
}  // namespace tw
