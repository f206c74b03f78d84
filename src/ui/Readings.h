// Readings: what the status line shows of the desktop: keyboard toggles,
// free resources and the user's long time format.
#pragma once

#include <QString>
#include <QTime>

#include "platform/Platform.h"

namespace tw {

// Caps Lock, Num Lock and the program's own Insert toggle, as they stand now.
KeyToggles ReadKeyToggles();

// Free memory as a percentage of all memory, or -1 when it cannot be read.
int ReadFreeResourcesPercent();

// The time in the user's long time format, without a time zone.
QString LongTimeText(const QTime& t);

}  // namespace tw
