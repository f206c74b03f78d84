// The checking thread: outcomes come back on the starting thread, a second
// start drops the first's outcome, and big pages come back in time.
#include "document/PageCheckWorker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <iostream>
#include <optional>

namespace tw {
namespace {

// Each test starts checks on a PageCheckWorker and turns the event loop until the outcome arrives,
// since the callback runs on the thread that called Start. PageOf makes pages large enough to keep
// the checker busy, ending within 48 bytes of the size asked for, with an image lacking alt text
// in every paragraph so that there are rows to report. The tests cover replacing a running check,
// the time big pages take, and destroying the worker in mid-check.
std::string PageOf(std::size_t bytes) {
  std::string page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n";
  while (page.size() + 64 < bytes) page += "<p class=\"a\">Some words <b>bold</b> <img src=\"a.png\"></p>\r\n";
  return page + "</body></html>\r\n";
}

TEST(PageCheckWorker, aSecondStartDropsTheFirstOutcome) {
  PageCheckWorker worker;
  std::vector<std::string> summaries;
  Qt::HANDLE deliveredOn = nullptr;
  // Four MiB, so that this check is still under way when the next one starts.
  worker.Start(PageOf(4u << 20), TextEncoding::Windows1252, {},
               [&](PageCheckOutcome) { summaries.push_back("the first"); });
  worker.Start("<!DOCTYPE html><html><head><title>t</title></head><body><p>x</p></body></html>", TextEncoding::Utf8,
               {}, [&](PageCheckOutcome o) {
                 deliveredOn = QThread::currentThreadId();
                 // A failure is recorded too, so it shows up in the comparison below instead of
                 // looking like silence.
                 summaries.push_back(o.result ? o.result->summary : o.failure);
               });
  EXPECT_TRUE(worker.Running());
  ASSERT_TRUE(QTest::qWaitFor([&worker] { return !worker.Running(); }, 20000));
  QTest::qWait(50);  // an outcome of the first, were it sent, would be in by now
  EXPECT_EQ(summaries, std::vector<std::string>{"No errors or warnings"});
  EXPECT_EQ(deliveredOn, QThread::currentThreadId());
}

TEST(PageCheckWorker, bigPagesComeBackInTime) {
  struct {
    std::size_t bytes;
    qint64 limitMs;
  } cases[] = {{1u << 20, 1000}, {16u << 20, 20000}};
  for (const auto& c : cases) {
    PageCheckWorker worker;
    std::optional<PageCheckOutcome> outcome;
    QElapsedTimer clock;
    clock.start();
    worker.Start(PageOf(c.bytes), TextEncoding::Utf8, {}, [&](PageCheckOutcome o) { outcome = std::move(o); });
    // The wait is longer than the largest limit, so a check that is merely slow still prints its
    // time and fails on the comparison.
    ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 30000));
    const qint64 ms = clock.elapsed();
    std::cout << "[ measured ] " << (c.bytes >> 20) << " MiB checked in " << ms << " ms\n";
    EXPECT_LT(ms, c.limitMs);
    ASSERT_TRUE(outcome->result) << outcome->failure;
    EXPECT_FALSE(outcome->result->rows.empty());
  }
}

TEST(PageCheckWorker, endingDuringACheckWaitsForNothingAndReportsNothing) {
  bool told = false;
  {
    PageCheckWorker worker;
    worker.Start(PageOf(16u << 20), TextEncoding::Utf8, {}, [&](PageCheckOutcome) { told = true; });
  }
  // Leaving the block destroyed the worker; an outcome already queued for this thread would be
  // delivered here.
  QCoreApplication::processEvents();
  EXPECT_FALSE(told);
}

}  // namespace
}  // namespace tw
