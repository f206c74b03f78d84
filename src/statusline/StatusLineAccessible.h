// StatusLineAccessible: the status line as assistive technology sees it: a
// status bar whose clock is read when asked rather than announced each second.
#pragma once

#include <QString>

class QLabel;

namespace tw {

// Registers the status line's accessible interfaces with Qt, once.
void InstallStatusLineAccessibility();

// Keeps `clock`'s text from being announced at every tick; its name is
// still its current text.
void QuietClock(QLabel* clock);

// Names one of the document's areas for a screen reader as "<what>: <text>"
// ("Line ends: LF"), or `whenEmpty` while it shows nothing; like the clock,
// it is read when asked, not announced at every key.
void NameDocumentArea(QLabel* area, const QString& what, const QString& whenEmpty = QString());

}  // namespace tw
