// FileNames: the lossless decoding of file names and its way back.
#include "document/FileNames.h"

#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

namespace tw {
namespace {

constexpr char16_t kKeptByte = 0xDC00;  // + the byte, for 0x80..0xFF
constexpr char16_t kReplacement = 0xFFFD;

bool IsKeptByte(char16_t c) { return c >= kKeptByte + 0x80 && c <= kKeptByte + 0xFF; }

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t SequenceLength(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (at + length > s.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

bool Exists(const QString& name) {
  struct stat st {};
  return ::lstat(FileNameBytes(name).constData(), &st) == 0;
}

// The one entry of `folder` the toolkit shows as `shown`, or `shown` itself.
QString EntryShownAs(const QString& folder, const QString& shown) {
  DIR* dir = ::opendir(FileNameBytes(folder).constData());
  if (!dir) return shown;
  QString found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray bytes(entry->d_name);
    if (QFile::decodeName(bytes) == shown && ++matches == 1) found = FileNameFromBytes(bytes);
  }
  ::closedir(dir);
  return matches == 1 ? found : shown;
}

}  // namespace

QString FileNameFromBytes(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t run = at;
    std::size_t length = 0;
    while (run < bytes.size() && (length = SequenceLength(bytes, run)) != 0) run += length;
    out += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(run - at));
    if (run < bytes.size()) {
      out += QChar(static_cast<char16_t>(kKeptByte + static_cast<unsigned char>(bytes[run])));
      ++run;
    }
    at = run;
  }
  return out;
}

QByteArray FileNameBytes(const QString& name) {
  QByteArray out;
  qsizetype runStart = 0;
  for (qsizetype i = 0; i <= name.size(); ++i) {
    if (i < name.size() && !IsKeptByte(name[i].unicode())) continue;
    // A kept byte is never the low half of a pair: the high half before it
    // would have made a character of another range.
    out += QStringView(name).mid(runStart, i - runStart).toUtf8();
    if (i < name.size()) out += static_cast<char>(name[i].unicode() - kKeptByte);
    runStart = i + 1;
  }
  return out;
}

QString ShownFileName(const QString& name) {
  QString out = name;
  for (QChar& c : out)
    if (IsKeptByte(c.unicode())) c = QChar(kReplacement);
  return out;
}

QString FileNameOfShown(const QString& shown) {
  if (!shown.contains(QChar(kReplacement)) || Exists(shown)) return shown;
  const QStringList parts = shown.split(QLatin1Char('/'));
  QString path;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString folder = i == 0 ? QStringLiteral(".") : path.isEmpty() ? QStringLiteral("/") : path;
    const QString next = i == 0 ? parts[i] : path + QLatin1Char('/') + parts[i];
    if (parts[i].contains(QChar(kReplacement)) && !Exists(next)) {
      const QString part = EntryShownAs(folder, parts[i]);
      path = i == 0 ? part : path + QLatin1Char('/') + part;
    } else {
      path = next;
    }
  }
  return path;
}

}  // namespace tw
