// Settings: QSettings' INI format, read once and written whole through a
// temporary file and a rename.
#include "document/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUuid>
#include <cstdio>
#include <utility>

namespace tw {

namespace {

void Tell(const QString& line) { std::fprintf(stderr, "tagwright: %s\n", line.toLocal8Bit().constData()); }

// An INI file is text: NUL bytes or bytes that are not UTF-8 mean something
// else wrote it, or it was cut, and nothing in it is to be trusted.
bool LooksLikeText(const QByteArray& bytes) {
  // An embedded NUL is valid UTF-8, so the decoding below would not catch it.
  if (bytes.contains('\0')) return false;
  const QString decoded = QString::fromUtf8(bytes);
  // fromUtf8 puts U+FFFD in place of malformed bytes, so finding it means the decoding failed
  // somewhere.
  return !decoded.contains(QChar::ReplacementCharacter);
}

}  // namespace

Settings::Settings(QString path) : path_(std::move(path)) { Read(); }

QString Settings::DefaultPath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative value counts as unset: "conf" would otherwise depend on the folder the program was
  // started from.
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/tagwright/tagwright.conf");
}

void Settings::Read() {
  if (path_.isEmpty()) return;
  QFile file(path_);
  // A missing file is the normal first run, so it passes without a message.
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    Tell(QStringLiteral("cannot read %1 (%2); starting without it").arg(path_, file.errorString()));
    return;
  }
  const QByteArray bytes = file.readAll();
  file.close();
  if (!LooksLikeText(bytes)) {
    Tell(QStringLiteral("%1 is damaged; starting without it").arg(path_));
    return;
  }
  QSettings ini(path_, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) {
    Tell(QStringLiteral("%1 is damaged; starting without it").arg(path_));
    return;
  }
  // Values are copied only after both checks pass, so a rejected file leaves the map empty and
  // every lookup gives its fallback.
  for (const QString& key : ini.allKeys()) values_.insert(key, ini.value(key));
}

QVariant Settings::Value(const QString& key, const QVariant& fallback) const {
  return values_.value(key, fallback);
}

bool Settings::Flag(const QString& key, bool fallback) const {
  // Going through text accepts both a bool set during this run and the string an INI file gives
  // back: " TRUE " and "1" are true, "yes" gives the fallback.
  const QVariant v = values_.value(key);
  if (!v.isValid()) return fallback;
  const QString text = v.toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return fallback;
}

QList<QByteArray> Settings::ByteList(const QString& key) const {
  QList<QByteArray> out;
  const QVariant v = values_.value(key);
  if (!v.isValid()) return out;
  for (const QVariant& item : v.toList()) {
    if (item.typeId() == QMetaType::QByteArray) {
      out.append(item.toByteArray());
    } else if (item.canConvert<QString>()) {
      // An item held as a string is returned as its UTF-8 bytes; one that converts to neither form
      // is skipped.
      out.append(item.toString().toUtf8());
    }
  }
  return out;
}

void Settings::SetValue(const QString& key, const QVariant& value) {
  // The map changes before the write, so the new value holds for this run even if the write fails.
  values_.insert(key, value);
  if (Write()) {
    // A success rearms the message: failures in a row are told once, but one after a good write is
    // told again.
    writeFailureTold_ = false;
  }
}

void Settings::SetByteList(const QString& key, const QList<QByteArray>& values) {
  QVariantList list;
  list.reserve(values.size());
  // Each item stays a QByteArray, which ByteList returns without any text conversion.
  for (const QByteArray& v : values) list.append(v);
  SetValue(key, list);
}

bool Settings::Write() const {
  // No path counts as success, so SetValue stays silent.
  if (path_.isEmpty()) return true;
  const QFileInfo target(path_);
  QDir().mkpath(target.absolutePath());
  // A name of its own each time: QSettings caches what it read by file name.
  const QString temp = target.absolutePath() + QStringLiteral("/.tagwright.conf.") +
                       QUuid::createUuid().toString(QUuid::Id128);
  bool ok = false;
  {
    QSettings ini(temp, QSettings::IniFormat);
    for (auto it = values_.cbegin(); it != values_.cend(); ++it) ini.setValue(it.key(), it.value());
    // setValue only changes memory; the status is worth reading only once sync has written the
    // file.
    ini.sync();
    ok = ini.status() == QSettings::NoError;
  }
  // The temporary file sits in the target's own folder because rename cannot cross file systems.
  // It replaces the old file in one step, and a failure leaves that file as it was.
  if (ok) ok = std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path_).constData()) == 0;
  if (!ok) {
    QFile::remove(temp);
    if (!writeFailureTold_) Tell(QStringLiteral("cannot write %1").arg(path_));
    writeFailureTold_ = true;
  }
  return ok;
}

}  // namespace tw
