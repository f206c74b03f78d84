// Cp1252: the byte <-> Unicode table and the line-end conventions.
#include "ui/Cp1252.h"

#include "editor/UnicodeText.h"

namespace tw {

// The table itself is the editor layer's; here it meets Qt's strings.

char16_t Cp1252ToUnicode(unsigned char b) { return static_cast<char16_t>(Windows1252ToUnicode(b)); }

QString Cp1252Decode(std::string_view bytes) {
  QString out;
  // One byte becomes exactly one UTF-16 unit, so the final size is known beforehand and index i
  // means the same place on both sides.
  out.resize(static_cast<qsizetype>(bytes.size()));
  QChar* d = out.data();
  for (std::size_t i = 0; i < bytes.size(); ++i)
    d[i] = QChar(Cp1252ToUnicode(static_cast<unsigned char>(bytes[i])));
  return out;
}

std::string Cp1252Encode(const QString& text) {
  return EncodeFromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())),
                         TextEncoding::Windows1252);
}

QString ToSystemLineEnds(const QString& text) {
  QString out = text;
  // Only the pair is replaced; a lone CR passes through unchanged.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return out;
}

// CR LF, lone CR and lone LF each give one CR LF: "a\rb\nc" becomes "a\r\nb\r\nc".
std::string FromSystemLineEnds(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r') {
      out += "\r\n";
      // Skips the LF of a pair, which would otherwise count as a second line end. The bound is
      // tested first because a CR may be the last byte.
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace tw
