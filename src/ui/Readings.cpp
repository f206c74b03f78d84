// Readings: placeholder readings until the real ones are in.
#include "ui/Readings.h"

#include <QLocale>

namespace tw {

KeyToggles ReadKeyToggles() { return {}; }
int ReadFreeResourcesPercent() { return -1; }
QString LongTimeText(const QTime& t) { return QLocale().toString(t, QLocale::LongFormat); }

}  // namespace tw
