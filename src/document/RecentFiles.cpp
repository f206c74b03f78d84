// RecentFiles: the list and its place in the settings file.
#include "document/RecentFiles.h"

#include <QFile>
#include <QFileInfo>

#include "document/Settings.h"
#include "platform/FileNames.h"

namespace tw {

namespace {
// Holds distinct, non-empty byte paths, newest first; the constructor and Add both keep these
// rules, so a list loaded from the settings obeys them too.
const QString kKey = QStringLiteral("RecentFiles/Files");
}

RecentFiles::RecentFiles(const QList<QByteArray>& newestFirst) {
  for (const QByteArray& p : newestFirst) {
    if (p.isEmpty() || paths_.contains(p)) continue;
    paths_.append(p);
    if (paths_.size() == kMaxFiles) break;
  }
}

void RecentFiles::Add(const QByteArray& path) {
  if (path.isEmpty()) return;
  // Removing first turns a repeat into a move: adding C to A, B, C gives C, A, B.
  paths_.removeAll(path);
  paths_.prepend(path);
  while (paths_.size() > kMaxFiles) paths_.removeLast();
}

void RecentFiles::Remove(const QByteArray& path) { paths_.removeAll(path); }

QString RecentFiles::Caption(int index) const {
  QString name = ShownFileName(QFileInfo(FileNameFromBytes(paths_.value(index))).fileName());
  name.replace(QLatin1Char('&'), QStringLiteral("&&"));
  // The name goes in last, so a %1 within it is not taken for a place marker.
  return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

RecentFiles RecentFiles::Load(const Settings& settings) { return RecentFiles(settings.ByteList(kKey)); }

void RecentFiles::Store(Settings& settings) const { settings.SetByteList(kKey, paths_); }

}  // namespace tw
