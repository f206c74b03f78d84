// StartupThread: a piece of start-up work run on a thread of its own, and the
// pieces the program runs that way while the toolkit and its first window start.
#pragma once

#include <functional>
#include <thread>

namespace tw {

// Starts its work on a thread of its own at once (no work, no thread);
// Wait() (or the destructor) returns once the work is done, so the caller
// chooses where its result is needed and no thread outlives its owner.
class StartupThread {
 public:
  explicit StartupThread(std::function<void()> work);
  ~StartupThread();
  StartupThread(const StartupThread&) = delete;
  StartupThread& operator=(const StartupThread&) = delete;

  void Wait();

 private:
  std::thread thread_;
};

// The first font the program asks for makes fontconfig read and parse its
// whole configuration, a tenth of start-up on the one thread that builds
// the first frame. Run before the QApplication is made, this reads it
// alongside the toolkit's own start, which needs no font; waited for before
// the first font, it leaves that font the configuration ready.
void ReadFontConfiguration();

// Qt's accessibility bridge connects to the session bus the first time
// anything asks whether a screen reader listens, which the editor does while
// it is being made; finding the bus (or trying to start one, where there is
// none) then stops the first frame for milliseconds. Run right after the
// QApplication is made, this starts the same connection at once; the bridge
// then finds it made, or waits only for the rest. To be run only where a bus
// is known to be there (SessionBusAddressKnown): otherwise the library tries to
// start one, forking from the toolkit's bus thread while this program's main
// thread allocates, and a child forked then can stop on a lock the main
// thread held (the sanitizers' allocator does); asked by the bridge, that
// fork happens while the main thread waits for its answer.
void ConnectSessionBus();

// The session bus has an address: one in DBUS_SESSION_BUS_ADDRESS, or the
// socket "bus" in XDG_RUNTIME_DIR, where the library looks next.
bool SessionBusAddressKnown();

}  // namespace tw
