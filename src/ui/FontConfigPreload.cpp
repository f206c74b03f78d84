// FontConfigPreload: reads fontconfig's configuration ahead of the first font.
#include "ui/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

namespace tw {

// fontconfig keeps one configuration for the process and makes it safely
// from any thread; whoever asks first has it read, later callers share it.
FontConfigPreload::FontConfigPreload() : reader_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { Wait(); }

void FontConfigPreload::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace tw
