// FontConfigPreload: the system's font configuration read on a thread of its
// own while the toolkit starts.
#pragma once

#include <thread>

namespace tw {

// The first font the program asks for makes fontconfig read and parse its
// whole configuration, a tenth of start-up on the one thread that builds
// the first frame. Made before the QApplication, this reads it alongside
// the toolkit's own start, which needs no font; Wait() (or the destructor)
// returns once it is read, and the first font then finds it ready.
class FontConfigPreload {
 public:
  FontConfigPreload();
  ~FontConfigPreload();
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

  void Wait();

 private:
  std::thread reader_;
};

}  // namespace tw
