// FileNames: file names are bytes. Inside the program a name is a QString
// that keeps every byte: a valid UTF-8 sequence is its character, and each
// byte of anything else is the lone surrogate U+DC00 + byte, which no valid
// UTF-8 can produce, so the bytes come back exactly. Whatever the toolkit
// decodes itself (QFile::decodeName) has lost such bytes, so every call into
// the file system goes through FileNameBytes, and what is shown through
// ShownFileName.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace tw {

// The name for these bytes, losing none.
QString FileNameFromBytes(std::string_view bytes);
inline QString FileNameFromBytes(const QByteArray& bytes) {
  return FileNameFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The bytes of a name made by FileNameFromBytes, or typed: UTF-8, with each
// kept byte put back.
QByteArray FileNameBytes(const QString& name);

// The name as the user reads it: each kept byte becomes U+FFFD.
QString ShownFileName(const QString& name);

// A name as the toolkit's own file dialog hands it back, where each byte that
// is not UTF-8 is already U+FFFD: each such part of the path is matched
// against its folder's entries as the toolkit shows them, and where exactly
// one entry matches, that entry's bytes are taken. Any other name is itself.
QString FileNameOfShown(const QString& shown);

}  // namespace tw
