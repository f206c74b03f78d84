// KeyboardX11: the Caps Lock and Num Lock indicators of the X server's
// keyboard, where the program runs on X11.
#pragma once

#include <optional>

namespace tw {

// Each state is nothing when the program is not on X11 or the server cannot
// tell it.
struct LockIndicators {
  std::optional<bool> capsLock;
  std::optional<bool> numLock;
};

LockIndicators ReadX11LockIndicators();

}  // namespace tw
