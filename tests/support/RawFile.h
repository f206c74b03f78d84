// RawFile: a file's bytes as the disk holds them, for tests that check what
// a save left behind.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace tw::test {

// "<missing>" when the file cannot be read.
inline std::string ReadRaw(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

}  // namespace tw::test
