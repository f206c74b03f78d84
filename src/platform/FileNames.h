// FileNames: file names are bytes. Inside the program a name is a QString
// that keeps every byte: a valid UTF-8 sequence is its character, and each
// byte of anything else is the lone surrogate U+DC00 + byte, which no valid
// UTF-8 can produce, so the bytes come back exactly. Whatever the toolkit
// decodes itself (QFile::decodeName) has lost such bytes, so every call into
// the file system goes through FileNameBytes, and what is shown through
// ShownFileName.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <string_view>

#include <dirent.h>
#include <sys/stat.h>

namespace tw {

// The name for these bytes, losing none.
inline QString FileNameFromBytes(std::string_view bytes);
inline QString FileNameFromBytes(const QByteArray& bytes);

// The bytes of a name made by FileNameFromBytes, or typed: UTF-8, with each
// kept byte put back.
inline QByteArray FileNameBytes(const QString& name);

// The name as the user reads it: each kept byte becomes U+FFFD.
inline QString ShownFileName(const QString& name);

// A name as the toolkit's own file dialog hands it back, where each byte that
// is not UTF-8 is already U+FFFD: each such part of the path is matched
// against its folder's entries as the toolkit shows them, and where exactly
// one entry matches, that entry's bytes are taken. Any other name is itself.
inline QString FileNameOfShown(const QString& shown);

// Definitions.

namespace file_names_detail {

inline constexpr char16_t kKeptByte = 0xDC00;  // + the byte, for 0x80..0xFF
inline constexpr char16_t kReplacement = 0xFFFD;

inline bool IsKeptByte(char16_t c) { return c >= kKeptByte + 0x80 && c <= kKeptByte + 0xFF; }

// The length of the well-formed UTF-8 sequence at `at`, or 0.
inline std::size_t SequenceLength(std::string_view s, std::size_t at) {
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

inline bool Exists(const QString& name) {
  struct stat st {};
  return ::lstat(FileNameBytes(name).constData(), &st) == 0;
}

// The one entry of `folder` the toolkit shows as `shown`, or `shown` itself.
inline QString EntryShownAs(const QString& folder, const QString& shown) {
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

}  // namespace file_names_detail

inline QString FileNameFromBytes(std::string_view bytes) {
  using namespace file_names_detail;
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

inline QByteArray FileNameBytes(const QString& name) {
  using namespace file_names_detail;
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

inline QString ShownFileName(const QString& name) {
  using namespace file_names_detail;
  QString out = name;
  for (QChar& c : out)
    if (IsKeptByte(c.unicode())) c = QChar(kReplacement);
  return out;
}

inline QString FileNameOfShown(const QString& shown) {
  using namespace file_names_detail;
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

inline QString FileNameFromBytes(const QByteArray& bytes) {
  return FileNameFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace tw
