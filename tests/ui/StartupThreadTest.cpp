// Start-up work runs beside the thread that starts it and is done by the time
// its owner waits for it or goes, which is what the first font relies on.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <optional>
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

// The environment a test sets, put back as it was.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    if (value) qputenv(name, *value);
    else qunsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) qputenv(name_, *old_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<QByteArray> old_;
};

// Without a known address the library would start a bus by forking.
TEST(StartupThreadTest, theSessionBusIsKnownByItsAddressOrItsSocket) {
  QTemporaryDir runtime, empty;
  ASSERT_TRUE(runtime.isValid() && empty.isValid());
  QFile socket(runtime.filePath(QStringLiteral("bus")));
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  socket.close();
  struct Case { std::optional<QByteArray> address; std::optional<QByteArray> runtimeDir; bool known; };
  const Case cases[] = {
      {QByteArray("unix:path=/run/user/1000/bus"), std::nullopt, true},
      {std::nullopt, runtime.path().toLocal8Bit(), true},
      {QByteArray(), runtime.path().toLocal8Bit(), true},
      {std::nullopt, empty.path().toLocal8Bit(), false},
      {std::nullopt, std::nullopt, false},
      {QByteArray(), QByteArray(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "address " << (c.address ? c.address->constData() : "(unset)")
                                    << ", runtime " << (c.runtimeDir ? c.runtimeDir->constData() : "(unset)"));
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", c.address);
    ScopedEnv runtimeDir("XDG_RUNTIME_DIR", c.runtimeDir);
    EXPECT_EQ(SessionBusAddressKnown(), c.known);
  }
}

}  // namespace
}  // namespace tw
