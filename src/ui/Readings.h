// Readings: what the status line shows of the desktop: keyboard toggles,
// free resources and the user's long time format.
#pragma once

#include <QString>
#include <QStringView>
#include <QTime>

#include "platform/Platform.h"

class QCoreApplication;

namespace tw {

// Installs, once, the application-wide watcher that keeps the Insert toggle
// (and Caps Lock and Num Lock where the desktop cannot be asked). Call it at
// start-up, before any window takes key presses.
void InstallKeyToggleWatcher(QCoreApplication& app);

// Caps Lock and Num Lock from the X keyboard's indicators on X11, otherwise
// from the presses the program has seen; Insert as the program keeps it.
KeyToggles ReadKeyToggles();

// Free memory as a whole percentage of all memory, or -1 when it cannot be read.
int ReadFreeResourcesPercent();

// MemAvailable of MemTotal in a /proc/meminfo text, rounded down; -1 when
// either is missing or not a number, or MemTotal is 0.
int FreePercentFromMeminfo(QStringView meminfo);

// A time format with its time-zone tokens ("t" to "tttt") and the blank
// before each taken out; quoted text is left alone.
QString WithoutTimeZone(const QString& format);

// The user's long time format, without a time zone.
QString LongTimeFormat();

// The time in the user's long time format, without a time zone.
QString LongTimeText(const QTime& t);

}  // namespace tw
