// RecentFiles: the files last opened or saved, newest first, at most eight,
// as File > Reopen lists them and the settings file keeps them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tw {

class Settings;

class RecentFiles {
 public:
  static constexpr int kMaxFiles = 8;

  RecentFiles() = default;
  // Keeps the first kMaxFiles distinct, non-empty names, in order.
  explicit RecentFiles(const QList<QByteArray>& newestFirst);

  // Puts `path` (a full path, bytes) at the top, once.
  void Add(const QByteArray& path);
  void Remove(const QByteArray& path);
  void Clear() { paths_.clear(); }

  const QList<QByteArray>& Paths() const { return paths_; }
  bool Empty() const { return paths_.isEmpty(); }

  // The menu caption of the entry at `index` (from 0): "&1 name", the name
  // part only, its own & doubled so it shows as written.
  QString Caption(int index) const;

  static RecentFiles Load(const Settings& settings);
  void Store(Settings& settings) const;

 private:
  QList<QByteArray> paths_;
};

}  // namespace tw
