// SessionBusPreconnect: the program's connection to the desktop's session
// bus made on a thread of its own while the main window is built.
#pragma once

#include <thread>

namespace tw {

// Qt's accessibility bridge connects to the session bus the first time
// anything asks whether a screen reader listens, which the editor does while
// it is being made; finding the bus (or trying to start one, where there is
// none) then stops the first frame for milliseconds. Made right after the
// QApplication, this starts the same connection at once on another thread;
// the bridge then finds it made, or waits only for the rest. The destructor
// waits for the thread.
class SessionBusPreconnect {
 public:
  SessionBusPreconnect();
  ~SessionBusPreconnect();
  SessionBusPreconnect(const SessionBusPreconnect&) = delete;
  SessionBusPreconnect& operator=(const SessionBusPreconnect&) = delete;

 private:
  std::thread connector_;
};

}  // namespace tw
