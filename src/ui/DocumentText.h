// DocumentText: a document's bytes as Qt text and back, in the document's
// encoding: the one adapter for every edge that speaks Unicode (painting,
// typing, input methods, fields, search, the system clipboard, screen
// readers), so each reads and writes a character the same way.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "editor/Encoding.h"

namespace tw {

// Windows-1252 maps every byte (see Cp1252Decode); UTF-8 text shows a byte
// that starts no sequence as U+FFFD. A leading byte-order mark is kept.
QString DecodeDocumentText(std::string_view bytes, TextEncoding encoding);

// In Windows-1252 a character the encoding cannot hold becomes its numeric
// character reference (see Cp1252Encode); in UTF-8 every character is its
// UTF-8 sequence. NULs are dropped.
std::string EncodeDocumentText(const QString& text, TextEncoding encoding);

// Bytes that come from somewhere inside the program for a UTF-8 edge: read
// as UTF-8 when they are valid UTF-8, else as Windows-1252 (a template or a
// Windows-1252 document's text), so no byte turns into U+FFFD.
QString DecodeArrivingText(std::string_view bytes, TextEncoding encoding);

}  // namespace tw
