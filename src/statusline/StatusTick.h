// StatusTick: what one refresh of the status line changes, worked out from the
// desktop readings without any widget.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "platform/Platform.h"

namespace tw {

// The bar's Show properties and its pending width measurement.
struct StatusFlags {
  bool showDate = true;
  bool showKeys = true;
  bool showTime = true;
  bool showResources = true;
  bool recomputeWidths = true;  // measure the areas at the next tick
};

// What the desktop says at the moment of the tick.
struct StatusReadings {
  QDateTime now;            // local time
  QString longTimeText;     // now's time of day in the user's long time format
  KeyToggles toggles;
  int freeResources = -1;   // percent; outside 0..100 when unknown
};

enum class GaugeLevel { Red, Yellow, Lime };

struct GaugeReading {
  int value = 0;            // percent, 0..100
  GaugeLevel level = GaugeLevel::Lime;
};

// Each field is what the tick writes; nothing means the area keeps what it has.
struct StatusUpdate {
  QString dateTimeText;                // always written
  std::optional<int> dateTimeWidth;    // pixels
  std::optional<GaugeReading> gauge;
  std::optional<int> resourceWidth;    // pixels
  std::optional<QString> numText, insText, capText;
  std::optional<int> numWidth, insWidth, capWidth;  // pixels
};

// Width in pixels of a text in the bar's font.
using TextWidth = std::function<int(const QString&)>;

// The texts the areas show, and those they are measured by.
inline const QString kInitialDateTimeWidthText = QStringLiteral("  00-00-0000 00:00  ");
inline const QString kResourceWidthText = QString(20, QLatin1Char(' '));
inline const QString kNumText = QStringLiteral("  Num  ");
inline const QString kInsText = QStringLiteral("  Ins  ");
inline const QString kCapText = QStringLiteral("  Cap  ");
inline const QString kNumWidthText = QStringLiteral(" Num ");
inline const QString kInsWidthText = QStringLiteral(" Ins ");
inline const QString kCapWidthText = QStringLiteral(" Cap ");

// The date as the status line writes it, "dd-mm-yyyy".
QString StatusDateText(const QDate& d);

// Red below 20 %, yellow from 20 to 34, lime from 35 up.
GaugeLevel GaugeLevelFor(int percent);

// One tick; clears flags.recomputeWidths.
StatusUpdate StatusTick(StatusFlags& flags, const StatusReadings& r, const TextWidth& width);

}  // namespace tw
