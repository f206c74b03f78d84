// Settings: what the program remembers between runs (recent files, last
// folders, switches the user turns on), in one INI file written whole and
// atomically at each change, so a program that is killed keeps what it had.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace tw {

class Settings {
 public:
  // Reads `path`; empty remembers nothing (each value is its fallback and
  // nothing is written). A damaged or unreadable file is reported with one
  // line on standard error and read as missing; the next change replaces it.
  explicit Settings(QString path);
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // $XDG_CONFIG_HOME/tagwright/tagwright.conf, ~/.config when it is unset.
  static QString DefaultPath();

  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  bool Flag(const QString& key, bool fallback) const;
  // Byte strings: file names are bytes and must come back exactly.
  QList<QByteArray> ByteList(const QString& key) const;

  // Each change writes the file at once; a write that fails keeps the value
  // for this run and says so once on standard error.
  void SetValue(const QString& key, const QVariant& value);
  void SetFlag(const QString& key, bool value) { SetValue(key, value); }
  void SetByteList(const QString& key, const QList<QByteArray>& values);

  const QString& Path() const { return path_; }

 private:
  void Read();
  bool Write() const;

  QString path_;
  QMap<QString, QVariant> values_;
  mutable bool writeFailureTold_ = false;
};

}  // namespace tw
