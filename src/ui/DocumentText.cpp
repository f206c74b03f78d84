// DocumentText: the two encodings at the Unicode edges.
#include "ui/DocumentText.h"

#include "editor/UnicodeText.h"
#include "ui/Cp1252.h"

namespace tw {

QString DecodeDocumentText(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Windows1252) return Cp1252Decode(bytes);
  // Not QString::fromUtf16, which would drop a leading U+FEFF.
  const std::u16string units = DecodeToUtf16(bytes, encoding);
  // The length is passed, so a NUL inside the text does not end it, and QString copies the units
  // before the local buffer goes.
  return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

std::string EncodeDocumentText(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Windows1252) return Cp1252Encode(text);
  return EncodeFromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())),
                         encoding);
}

QString DecodeArrivingText(std::string_view bytes, TextEncoding encoding) {
  // The choice is made for the whole text: a lone byte E9 is not valid UTF-8 and reads as "é", but
  // it also makes a valid C3 A9 beside it read as two characters.
  if (encoding == TextEncoding::Utf8 && !IsValidUtf8(bytes)) return Cp1252Decode(bytes);
  return DecodeDocumentText(bytes, encoding);
}

}  // namespace tw
