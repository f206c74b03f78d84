// DocumentText: Qt text into a document's bytes and back, in both encodings.
#include "ui/DocumentText.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// Two tables of cases pin the conversion between a QString and the bytes a document stores, one
// test for each direction. Each row gives the encoding, the input and the exact result expected.
// The rows aren't mirror images: a dropped NUL, a numeric reference or a U+FFFD can't be turned
// back into what it came from.
constexpr auto k1252 = TextEncoding::Windows1252;
constexpr auto kUtf8 = TextEncoding::Utf8;

// References are decimal code points: U+2192 gives 8594. U+1F600 is two UTF-16 units in the
// QString but must give the single reference 128512, not one per surrogate.
TEST(DocumentText, textBoundForTheDocumentIsItsBytesAndNeverANul) {
  struct Case {
    const char* what;
    QString text;
    TextEncoding encoding;
    std::string bytes;
  } cases[] = {
      {"a NUL is dropped in Windows-1252", QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), k1252, "ab"},
      {"a NUL is dropped in UTF-8", QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), kUtf8, "ab"},
      {"an accented letter in Windows-1252", QStringLiteral("\u00E9"), k1252, "\xE9"},
      {"an accented letter in UTF-8", QStringLiteral("\u00E9"), kUtf8, "\xC3\xA9"},
      {"what Windows-1252 lacks becomes a reference", QStringLiteral("\u2192"), k1252, "&#8594;"},
      {"a character past the BMP in UTF-8", QString::fromUcs4(U"\U0001F600", 1), kUtf8, "\xF0\x9F\x98\x80"},
      {"a character past the BMP in Windows-1252", QString::fromUcs4(U"\U0001F600", 1), k1252, "&#128512;"},
      {"a lone surrogate is U+FFFD", QString(QChar(char16_t(0xD800))), kUtf8, "\xEF\xBF\xBD"},
      {"line ends pass unchanged", QStringLiteral("a\r\nb\nc"), kUtf8, "a\r\nb\nc"},
  };
  for (const Case& c : cases) {
    // Names the row in a failure, since EXPECT_EQ lets the loop go on.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EncodeDocumentText(c.text, c.encoding), c.bytes);
  }
}

TEST(DocumentText, aDocumentsBytesReadAsItsCharacters) {
  struct Case {
    const char* what;
    // The byte-order mark's literal is split before "a", which the hex escape would otherwise take
    // as another digit.
    std::string bytes;
    TextEncoding encoding;
    QString text;
  } cases[] = {
      {"Windows-1252 maps the unassigned bytes to C1", "\x81\x80", k1252, QStringLiteral("\u0081\u20AC")},
      {"UTF-8 keeps a leading byte-order mark", "\xEF\xBB\xBF" "a", kUtf8, QStringLiteral("\uFEFFa")},
      {"a byte that starts no UTF-8 sequence is U+FFFD", "a\xFF", kUtf8, QStringLiteral("a\uFFFD")},
      {"UTF-8 past the BMP", "\xF0\x9F\x98\x80", kUtf8, QString::fromUcs4(U"\U0001F600", 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeDocumentText(c.bytes, c.encoding), c.text);
  }
}

}  // namespace
}  // namespace tw
