// The Windows-1252 edge and the system clipboard's conventions.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "ui/Cp1252.h"
#include "ui/QtPlatform.h"

namespace tw {
namespace {

// Pins how text crosses from QString to Windows-1252 bytes and back, first through the plain
// conversion functions and then through QtClipboard, which adds a change of line ends in both
// directions. The last test covers the rewriting of piped filter strings into the form Qt's file
// dialog takes.
TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Cp1252Encode(Cp1252Decode(all)), all);
  EXPECT_EQ(Cp1252Decode("\x80\x81\x9f").toStdU32String(), U"\u20AC\u0081\u0178");
}

TEST(Cp1252, CharactersItCannotHoldBecomeCharacterReferences) {
  struct Case {
    QString in;
    std::string out;
  } cases[] = {
      {QString::fromUtf8("a\u2192b"), "a&#8594;b"},
      {QString::fromUtf8("\u00e9\u20ac"), "\xe9\x80"},
      {QString::fromUtf8("\U0001F600"), "&#128512;"},  // outside the BMP: one reference, not two
      {QString::fromUtf8("x\u0000y", 3), "xy"},
      // C1 code points other than the five unassigned bytes are not bytes.
      {QString(QChar(0x80)), "&#128;"},
      {QString(QChar(0x81)), "\x81"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp1252Encode(c.in), c.out) << c.in.toStdString();
}

TEST(Cp1252, SystemLineEnds) {
  EXPECT_EQ(ToSystemLineEnds(QStringLiteral("a\r\nb\r\n")), QStringLiteral("a\nb\n"));
  // A lone LF, a lone CR and a CR LF pair each become one CR LF; the pair is not doubled.
  EXPECT_EQ(FromSystemLineEnds("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
}

TEST(QtClipboardBinding, SpeaksUtf8WithLfOutsideAndBytesWithCrLfInside) {
  QtClipboard cb;
  cb.SetText("<p>\r\ncaf\xe9 \x80\r\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("<p>\ncaf\u00e9 \u20ac\n"));
  EXPECT_EQ(cb.Text(), "<p>\r\ncaf\xe9 \x80\r\n");

  QGuiApplication::clipboard()->setText(QString::fromUtf8("from elsewhere \u2192\n"));
  // U+2192 is 8594 in decimal, hence the reference; the LF gains its CR on the way in.
  EXPECT_EQ(cb.Text(), "from elsewhere &#8594;\r\n");
  cb.Clear();
  EXPECT_FALSE(cb.Text());
}

TEST(QtNameFilterConversion, KeepsNamesAndPatterns) {
  EXPECT_EQ(QtNameFilters(QStringLiteral("html files|*.htm|text files|*.txt|all files|*.*")),
            QStringList({"html files (*.htm)", "text files (*.txt)", "all files (*.*)"}));
}

}  // namespace
}  // namespace tw
