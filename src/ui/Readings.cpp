// Readings: the desktop's keyboard toggles, free memory and time format.
#include "ui/Readings.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <limits>

#include "ui/KeyboardWatcher.h"
#include "ui/KeyboardX11.h"

namespace tw {

void InstallKeyToggleWatcher(QCoreApplication& app) {
  if (InstalledKeyToggleWatcher()) return;
  auto* watcher = new KeyToggleWatcher(&app);
  app.installEventFilter(watcher);
}

KeyToggles ReadKeyToggles() {
  KeyToggles t;
  if (const auto* watcher = InstalledKeyToggleWatcher()) t = watcher->Kept();
  const LockIndicators x11 = ReadX11LockIndicators();
  if (x11.capsLock) t.capsLock = *x11.capsLock;
  if (x11.numLock) t.numLock = *x11.numLock;
  return t;
}

int FreePercentFromMeminfo(QStringView meminfo) {
  qint64 total = -1;
  qint64 available = -1;
  for (QStringView line : meminfo.split(QLatin1Char('\n'))) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) continue;
    const QStringView key = line.left(colon);
    qint64* field = key == u"MemTotal" ? &total : key == u"MemAvailable" ? &available : nullptr;
    if (!field) continue;
    QStringView value = line.mid(colon + 1).trimmed();
    if (value.endsWith(u"kB")) value = value.chopped(2).trimmed();
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    *field = ok && n >= 0 ? n : -1;
  }
  if (total <= 0 || available < 0) return -1;
  // Large machines count in the tens of millions of kB; keep the product in range.
  if (available > std::numeric_limits<qint64>::max() / 100) return -1;
  return static_cast<int>(available * 100 / total);
}

int ReadFreeResourcesPercent() {
  QFile f(QStringLiteral("/proc/meminfo"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  return FreePercentFromMeminfo(QString::fromLatin1(f.readAll()));
}

QString WithoutTimeZone(const QString& format) {
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format.at(i);
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      out += c;
      ++i;
      continue;
    }
    if (quoted || c != QLatin1Char('t')) {
      out += c;
      ++i;
      continue;
    }
    while (i < format.size() && format.at(i) == QLatin1Char('t')) ++i;
    // Some locales put the zone in brackets: "H:mm:ss (t)".
    if (out.endsWith(QLatin1Char('(')) && i < format.size() && format.at(i) == QLatin1Char(')')) {
      out.chop(1);
      ++i;
    }
    // The blank that set the zone apart goes with it; a zone at the front
    // takes the blank after it instead.
    if (!out.isEmpty() && out.back().isSpace()) {
      while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
    } else if (out.isEmpty()) {
      while (i < format.size() && format.at(i).isSpace()) ++i;
    }
  }
  return out;
}

QString LongTimeFormat() {
  return WithoutTimeZone(QLocale::system().timeFormat(QLocale::LongFormat));
}

QString LongTimeText(const QTime& t) { return QLocale::system().toString(t, LongTimeFormat()); }

}  // namespace tw
