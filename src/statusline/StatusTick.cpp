// StatusTick: the refresh rules of the status line, one step at a time.
#include "statusline/StatusTick.h"

namespace tw {

QString StatusDateText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

GaugeLevel GaugeLevelFor(int percent) {
  if (percent < 20) return GaugeLevel::Red;
  if (percent < 35) return GaugeLevel::Yellow;
  return GaugeLevel::Lime;
}

StatusUpdate StatusTick(StatusFlags& flags, const StatusReadings& r, const TextWidth& width) {
  StatusUpdate u;
  const bool recompute = flags.recomputeWidths;

  // Date and time; a time of exactly midnight is left out.
  if (flags.showDate && flags.showTime) {
    u.dateTimeText = StatusDateText(r.now.date());
    if (r.now.time() != QTime(0, 0)) u.dateTimeText += QLatin1Char(' ') + r.longTimeText;
  } else if (flags.showDate) {
    u.dateTimeText = StatusDateText(r.now.date());
  } else if (flags.showTime) {
    u.dateTimeText = r.longTimeText;
  }
  if (recompute) {
    const QString pad(2, QLatin1Char(' '));
    u.dateTimeWidth = (flags.showDate || flags.showTime) ? width(pad + u.dateTimeText + pad) : 0;
  }

  // An unknown reading keeps the gauge as it was, colour included.
  if (flags.showResources && r.freeResources >= 0 && r.freeResources <= 100)
    u.gauge = GaugeReading{r.freeResources, GaugeLevelFor(r.freeResources)};
  if (recompute) u.resourceWidth = flags.showResources ? width(kResourceWidthText) : 0;

  if (flags.showKeys) {
    u.numText = r.toggles.numLock ? kNumText : QString();
    u.capText = r.toggles.capsLock ? kCapText : QString();
    u.insText = r.toggles.insert ? kInsText : QString();
  }
  if (recompute) {
    u.numWidth = flags.showKeys ? width(kNumWidthText) : 0;
    u.insWidth = flags.showKeys ? width(kInsWidthText) : 0;
    u.capWidth = flags.showKeys ? width(kCapWidthText) : 0;
  }

  flags.recomputeWidths = false;
  return u;
}

}  // namespace tw
