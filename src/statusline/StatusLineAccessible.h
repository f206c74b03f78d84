// StatusLineAccessible: the status line as assistive technology sees it: a
// status bar whose clock is read when asked rather than announced each second.
#pragma once

class QLabel;

namespace tw {

// Registers the status line's accessible interfaces with Qt, once.
void InstallStatusLineAccessibility();

// Keeps `clock`'s text from being announced at every tick; its name is
// still its current text.
void QuietClock(QLabel* clock);

}  // namespace tw
