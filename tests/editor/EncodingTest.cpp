// Encodings: open-time detection, UTF-8 character boundaries, conversions to
// and from Unicode, and case folding.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/CaseFold.h"
#include "editor/Encoding.h"
#include "editor/EncodingDetection.h"
#include "editor/UnicodeText.h"

namespace tw {
namespace {

using namespace std::string_literals;  // "\0" inside byte strings

// Turns bytes into pairs of hex digits with a space between them, so a failure message stays
// readable for bytes that are no printable text: "\xC3\xA9" becomes "C3 A9".
std::string Hex(std::string_view bytes) {
  std::string out;
  static const char* digits = "0123456789ABCDEF";
  for (char c : bytes) {
    // Where char is signed, a byte such as E9 is negative and would index in front of the digits.
    // As unsigned it splits into 14 and 9, giving "E9".
    const auto b = static_cast<unsigned char>(c);
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Pads a head so that what follows starts at byte `at`.
std::string PaddedTo(std::size_t at, std::string_view tail) {
  // The "<p>" takes three of the bytes in front, hence at - 3. `at` must be 3 or more, because the
  // unsigned subtraction would otherwise wrap to a huge count.
  return "<p>" + std::string(at - 3, 'x') + std::string(tail);
}

// A hex escape runs on through each hex digit that follows it. These literals work because '<'
// ends the escape; a letter from a to f in its place would be swallowed.
const std::string kCafeUtf8 = "<p>caf\xC3\xA9</p>";  // valid UTF-8 with high bytes
const std::string kCafeLatin = "<p>caf\xE9</p>";     // the same in Windows-1252
const std::string kMetaUtf8 = "<meta charset=\"utf-8\">";

// A byte-order mark is looked at first, then wide text without a mark, then a declaration, then
// UTF-8 validity. UTF-8 is chosen just when the bytes really are valid: a mark or declaration on
// invalid bytes gives Windows-1252. A declared Latin charset wins even over valid UTF-8, and plain
// ASCII without a declaration is Windows-1252.
TEST(EncodingDetection, OpenDecidesByMarkDeclarationAndValidityInThatOrder) {
  using D = DetectedEncoding;
  // Rows with NUL bytes need the s suffix, since a plain literal would end at the first NUL. The
  // UTF-32LE mark FF FE 00 00 begins with the UTF-16LE mark FF FE, so the longer one has to be
  // tried first. kMetaUtf8 is 22 bytes long: started at 1002 it ends exactly at 1024 and counts,
  // started at 1004 it loses its last two bytes and declares nothing.
  struct Case {
    const char* what;
    std::string bytes;
    D expected;
  } cases[] = {
      {"empty file", "", D::Windows1252},
      {"ASCII only", "<p>hello</p>\r\n", D::Windows1252},
      {"valid UTF-8 with a byte over 7F", kCafeUtf8, D::Utf8},
      {"4-byte sequence", "<p>\xF0\x9F\x98\x80</p>", D::Utf8},
      {"not valid UTF-8", kCafeLatin, D::Windows1252},
      {"truncated sequence", "<p>\xE2\x82</p>", D::Windows1252},
      {"overlong form", "<p>\xC0\xAF</p>", D::Windows1252},
      {"encoded surrogate", "<p>\xED\xA0\x80</p>", D::Windows1252},
      {"past U+10FFFF", "<p>\xF4\x90\x80\x80</p>", D::Windows1252},
      // Byte-order marks.
      {"UTF-8 mark, ASCII after", "\xEF\xBB\xBF<p>hi</p>", D::Utf8},
      {"UTF-8 mark beats a declared Latin charset",
       "\xEF\xBB\xBF<meta charset=iso-8859-1>" + kCafeUtf8, D::Utf8},
      {"UTF-8 mark on bytes that are not UTF-8", "\xEF\xBB\xBF" + kCafeLatin, D::Windows1252},
      {"UTF-16LE mark", "\xFF\xFE<\0p\0"s, D::Utf16},
      {"UTF-16BE mark", "\xFE\xFF\0<\0p"s, D::Utf16},
      {"UTF-32LE mark", "\xFF\xFE\0\0<\0\0\0"s, D::Utf32},
      {"UTF-32BE mark", "\0\0\xFE\xFF\0\0\0<"s, D::Utf32},
      // Wide text without a mark.
      {"UTF-16LE", "<\0h\0t\0m\0l\0>\0"s, D::Utf16},
      {"UTF-16BE", "\0<\0h\0t\0m\0l\0>"s, D::Utf16},
      {"UTF-16LE declaring UTF-8", "<\0m\0e\0t\0a\0 \0c\0h\0a\0r\0s\0e\0t\0=\0u\0t\0f\0-\08\0>\0"s,
       D::Utf16},
      {"UTF-32LE", "<\0\0\0p\0\0\0>\0\0\0"s, D::Utf32},
      {"UTF-32BE", "\0\0\0<\0\0\0p\0\0\0>"s, D::Utf32},
      {"UTF-32LE, BMP text", "\x2C\x30\0\0\xB5\x30\0\0"s, D::Utf32},
      {"UTF-32LE with a character past the BMP", "\0\xF6\x01\0a\0\0\0"s, D::Utf32},
      {"short text that ends in a NUL", "abc\0"s, D::Windows1252},
      {"one wide character is too little to tell", "a\0"s, D::Windows1252},
      {"NULs only after the first 512 bytes", std::string(512, 'x') + "a\0b\0c\0"s,
       D::Windows1252},
      // Declarations: each form, quotes or none, any case.
      {"meta charset, ASCII only", kMetaUtf8 + "<p>hi</p>", D::Utf8},
      {"meta charset unquoted", "<meta charset=utf-8>", D::Utf8},
      {"meta charset single quotes, upper case", "<META CHARSET='UTF8'>", D::Utf8},
      {"meta charset self-closed", "<meta charset=utf-8/>", D::Utf8},
      {"meta charset with spaces", "<meta charset = \" utf-8 \" >", D::Utf8},
      {"http-equiv content-type", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
       D::Utf8},
      {"http-equiv after content, unquoted",
       "<meta content='text/html;charset=UTF-8' HTTP-EQUIV=content-type>", D::Utf8},
      {"content charset without http-equiv declares nothing",
       "<meta name=\"keywords\" content=\"charset=utf-8\">" + kCafeLatin, D::Windows1252},
      {"xml declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><p>hi</p>", D::Utf8},
      {"xml declaration unquoted", "<?xml version=1.0 encoding=utf-8?>", D::Utf8},
      {"declared windows-1252 beats valid UTF-8", "<meta charset=windows-1252>" + kCafeUtf8,
       D::Windows1252},
      {"declared ISO-8859-1", "<meta http-equiv=Content-Type content=\"text/html; charset=ISO-8859-1\">" +
                                  kCafeUtf8, D::Windows1252},
      {"declared latin1", "<?XML version='1.0' encoding='latin1'?>" + kCafeUtf8, D::Windows1252},
      {"declared us-ascii", "<meta charset=\"us-ascii\">" + kCafeUtf8, D::Windows1252},
      {"declared ascii", "<meta charset=ascii>" + kCafeUtf8, D::Windows1252},
      {"declared UTF-8 but not valid", kMetaUtf8 + kCafeLatin, D::Windows1252},
      {"unknown name falls through to validity", "<meta charset=\"shift_jis\">" + kCafeUtf8, D::Utf8},
      {"unknown name, ASCII", "<meta charset=\"koi8-r\"><p>hi</p>", D::Windows1252},
      {"first named charset wins", "<meta charset=iso-8859-1>" + kMetaUtf8 + kCafeUtf8,
       D::Windows1252},
      {"a declaration in a comment declares nothing", "<!-- " + kMetaUtf8 + " -->", D::Windows1252},
      {"meta-like tag name is no meta", "<metadata charset=utf-8>", D::Windows1252},
      {"declaration ending at byte 1024", PaddedTo(1024 - kMetaUtf8.size(), kMetaUtf8), D::Utf8},
      {"declaration cut by byte 1024", PaddedTo(1024 - kMetaUtf8.size() + 2, kMetaUtf8),
       D::Windows1252},
      {"declaration past 1024 bytes ignored", PaddedTo(1100, "<meta charset=iso-8859-1>") + kCafeUtf8,
       D::Utf8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectEncoding(c.bytes), c.expected) << c.what << ": " << Hex(c.bytes.substr(0, 64));
  }
}

// UTF-16 and UTF-32 are recognized but have no TextEncoding, so a caller must handle nullopt.
// Their names still exist, which lets a refusal say what was found.
TEST(EncodingDetection, RefusedEncodingsHaveNoDocumentEncodingAndAName) {
  EXPECT_EQ(SupportedEncoding(DetectedEncoding::Utf8), TextEncoding::Utf8);
  EXPECT_EQ(SupportedEncoding(DetectedEncoding::Windows1252), TextEncoding::Windows1252);
  EXPECT_EQ(SupportedEncoding(DetectedEncoding::Utf16), std::nullopt);
  EXPECT_EQ(SupportedEncoding(DetectedEncoding::Utf32), std::nullopt);
  EXPECT_EQ(EncodingName(DetectedEncoding::Utf16), "UTF-16");
  EXPECT_EQ(EncodingName(DetectedEncoding::Utf32), "UTF-32");
  EXPECT_EQ(EncodingName(TextEncoding::Utf8), "UTF-8");
  EXPECT_EQ(EncodingName(TextEncoding::Windows1252), "Windows-1252");
}

// The second row of valid bytes holds the lowest and highest character of each multi-byte length.
// The invalid rows sit just outside: E0 9F BF spells U+07FF in three bytes where two suffice, ED
// A0 80 and ED BF BF are the ends of the surrogate range, and F4 90 80 80 is U+110000, one past
// the last code point.
TEST(Utf8, ValidityFollowsTheStrictDefinition) {
  struct Case {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true}, {"abc\r\n", true}, {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
      {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true},
      {"\x80", false}, {"\xBF", false}, {"\xC3", false}, {"a\xE2\x82", false},
      {"\xC0\xAF", false}, {"\xC1\xBF", false}, {"\xE0\x9F\xBF", false}, {"\xF0\x8F\xBF\xBF", false},
      {"\xED\xA0\x80", false}, {"\xED\xBF\xBF", false}, {"\xF4\x90\x80\x80", false},
      {"\xF5\x80\x80\x80", false}, {"\xFE", false}, {"\xFF", false}, {"\xC3\xA9\xA9", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << Hex(c.bytes);
  // Behind plain runs of every length, which are read a word at a time, and
  // so as a page opens: UTF-8 when valid with a byte over 7F.
  for (const Case& c : cases)
    for (std::size_t run = 1; run <= 17; ++run) {
      // The leading run shifts the sequence through each alignment within a word. The tail is
      // empty at run 9 and 1 to 8 characters long otherwise, so a truncated sequence is cut both
      // by the text end and by a following letter.
      const std::string bytes = std::string(run, 'x') + c.bytes + std::string(run % 9, 'y');
      EXPECT_EQ(IsValidUtf8(bytes), c.valid) << run << " " << Hex(c.bytes);
      // Validity alone is not enough for detection: pure ASCII is valid UTF-8 but is reported as
      // Windows-1252, so the expectation also needs a byte with the top bit set.
      const bool high = std::any_of(c.bytes.begin(), c.bytes.end(), [](char b) { return (b & 0x80) != 0; });
      EXPECT_EQ(DetectEncoding(bytes), c.valid && high ? DetectedEncoding::Utf8 : DetectedEncoding::Windows1252)
          << run << " " << Hex(c.bytes);
    }
}

// A byte that belongs to no valid sequence counts as a character of its own. So "\xE2\x82z" has
// boundaries 0, 1, 2 and 3, while a whole 3-byte sequence has just its two ends. The boundaries
// include the text end, so there is one more of them than there are characters.
TEST(Utf8, CharacterWalksNeverStopInsideASequence) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Pos> starts;  // every character boundary, text end included
  } cases[] = {
      {"empty", "", {0}},
      {"ASCII", "ab", {0, 1, 2}},
      {"2-, 3- and 4-byte sequences", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", {0, 1, 3, 6, 10, 11}},
      {"byte-order mark", "\xEF\xBB\xBFx", {0, 3, 4}},
      {"stray continuation byte", "a\x80z", {0, 1, 2, 3}},
      {"continuation after a whole sequence", "\xC3\xA9\xA9", {0, 2, 3}},
      {"lead byte before a sequence", "\xC3\xC3\xA9", {0, 1, 3}},
      {"sequence truncated by text", "\xE2\x82z", {0, 1, 2, 3}},
      {"sequence truncated by the end", "a\xF0\x9F\x98", {0, 1, 2, 3, 4}},
      {"overlong form", "\xE0\x80\x80", {0, 1, 2, 3}},
      {"encoded surrogate", "\xED\xA0\x80", {0, 1, 2, 3}},
      {"bytes that lead nothing", "\xF8\x80\xFF", {0, 1, 2, 3}},
      {"CR LF between sequences", "\xC3\xA9\r\n\xE6\x97\xA5", {0, 2, 3, 4, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pos size = static_cast<Pos>(c.bytes.size());
    const auto& starts = c.starts;
    EXPECT_EQ(CountChars(c.bytes), static_cast<Pos>(starts.size()) - 1);
    for (Pos pos = -2; pos <= size + 2; ++pos) {
      SCOPED_TRACE(pos);
      const Pos clamped = std::clamp<Pos>(pos, 0, size);
      // The first start above the position, stepped back by one, is the last start at or before
      // it. The step back is possible because `starts` begins with 0. With starts 0, 1, 3 and
      // position 2 this finds 3 and steps back to 1.
      const Pos atOrBefore = *std::prev(std::upper_bound(starts.begin(), starts.end(), clamped));
      // This search uses the position unclamped: from -2 the next start is 0. Clamping to 0 first
      // would give the start after it and skip the first character.
      const auto after = std::upper_bound(starts.begin(), starts.end(), pos);
      // lower_bound finds the first start not below the position, so stepping back gives a start
      // strictly before it, even when the position is itself a boundary. At 0 there is none, and
      // the walk stays at 0.
      const auto before = std::lower_bound(starts.begin(), starts.end(), clamped);
      EXPECT_EQ(IsCharStart(c.bytes, clamped), atOrBefore == clamped);
      EXPECT_EQ(CharStartAtOrBefore(c.bytes, pos), atOrBefore);
      EXPECT_EQ(NextCharStart(c.bytes, pos), after == starts.end() ? size : *after);
      EXPECT_EQ(PrevCharStart(c.bytes, pos), before == starts.begin() ? 0 : *std::prev(before));
      // In Windows-1252 every byte is a character.
      EXPECT_EQ(NextCharStart(c.bytes, pos, TextEncoding::Windows1252), std::clamp<Pos>(pos + 1, 0, size));
      EXPECT_EQ(PrevCharStart(c.bytes, pos, TextEncoding::Windows1252), std::max<Pos>(clamped - 1, 0));
    }
  }
}

// A bad byte yields the replacement character with length 1, even in a truncated "\xE2\x82", so a
// walk resumes at the very next byte. A position outside the text yields length 0; a loop that
// advances by the length has to stop there or it stands still.
TEST(Utf8, DecodesOneCharacterAndStepsOverBadBytesOneAtATime) {
  struct Case {
    std::string bytes;
    Pos pos;
    DecodedChar expected;
  } cases[] = {
      {"A", 0, {0x41, 1, true}},
      {"x\xC3\xA9", 1, {0xE9, 2, true}},
      {"\xE2\x82\xAC", 0, {0x20AC, 3, true}},
      {"\xF0\x9F\x98\x80", 0, {0x1F600, 4, true}},
      {"\xF4\x8F\xBF\xBF", 0, {0x10FFFF, 4, true}},
      {"\x80", 0, {kReplacementCharacter, 1, false}},
      {"\xE2\x82", 0, {kReplacementCharacter, 1, false}},
      {"\xC0\xAF", 0, {kReplacementCharacter, 1, false}},
      {"ab", 2, {0, 0, false}},
      {"ab", -1, {0, 0, false}},
  };
  for (const Case& c : cases) {
    const DecodedChar d = DecodeUtf8Char(c.bytes, c.pos);
    EXPECT_EQ(d.codePoint, c.expected.codePoint) << Hex(c.bytes) << " at " << c.pos;
    EXPECT_EQ(d.length, c.expected.length) << Hex(c.bytes) << " at " << c.pos;
    EXPECT_EQ(d.valid, c.expected.valid) << Hex(c.bytes) << " at " << c.pos;
  }
}

TEST(Utf8, EveryScalarValueEncodesAndDecodesBack) {
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    // Surrogates are no scalar values and are encoded as the replacement character, so they could
    // not decode back. The loop jumps over D800 to DFFF.
    if (cp == 0xD800) cp = 0xE000;
    std::string bytes;
    AppendUtf8(bytes, cp);
    const DecodedChar d = DecodeUtf8Char(bytes, 0);
    // ASSERT ends the test at the first mismatch, where EXPECT could print over a million
    // failures.
    ASSERT_TRUE(d.valid && d.codePoint == cp && d.length == static_cast<int>(bytes.size()))
        << std::hex << static_cast<unsigned long>(cp);
  }
  // Each pair around 7F, 7FF and FFFF shows where the encoding grows by a byte. Surrogates and
  // values past 10FFFF come out as EF BF BD, which is U+FFFD.
  struct Case {
    char32_t cp;
    std::string bytes;
  } cases[] = {
      {0x7F, "\x7F"}, {0x80, "\xC2\x80"}, {0x7FF, "\xDF\xBF"}, {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"}, {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"}, {0xDFFF, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    std::string bytes;
    AppendUtf8(bytes, c.cp);
    EXPECT_EQ(Hex(bytes), Hex(c.bytes)) << std::hex << static_cast<unsigned long>(c.cp);
  }
}

// A mark needs all three bytes, in front of everything else; two of them count as none.
TEST(Utf8, ByteOrderMarkIsSeenOnlyAtTheStart) {
  EXPECT_EQ(Utf8BomLength("\xEF\xBB\xBF<p>"), 3);
  EXPECT_EQ(Utf8BomLength("\xEF\xBB\xBF"), 3);
  EXPECT_EQ(Utf8BomLength("\xEF\xBB"), 0);
  EXPECT_EQ(Utf8BomLength("x\xEF\xBB\xBF"), 0);
  EXPECT_EQ(Utf8BomLength(""), 0);
}

TEST(UnicodeText, EveryWindows1252ByteRoundTrips) {
  std::vector<char32_t> seen;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t cp = Windows1252ToUnicode(byte);
    EXPECT_EQ(UnicodeToWindows1252(cp), byte) << b;
    seen.push_back(cp);
  }
  std::sort(seen.begin(), seen.end());
  // After sorting, equal characters are neighbours. Two bytes sharing one would make the way back
  // ambiguous.
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two bytes share a character";

  std::string allBytes;  // 01..FF: the text never holds a NUL
  // A NUL would not survive the round trip, because EncodeFromUtf16 drops it.
  for (int b = 1; b < 256; ++b) allBytes.push_back(static_cast<char>(b));
  EXPECT_EQ(EncodeFromUtf32(DecodeToUtf32(allBytes, TextEncoding::Windows1252), TextEncoding::Windows1252),
            allBytes);
  EXPECT_EQ(EncodeFromUtf16(DecodeToUtf16(allBytes, TextEncoding::Windows1252), TextEncoding::Windows1252),
            allBytes);
}

// Bytes 80 to 9F are where the code page departs from Unicode numbering: 80 is U+20AC. The
// unassigned bytes 81, 8D, 8F, 90 and 9D map to the code point of the same number, so they can be
// stored and read back without loss.
TEST(UnicodeText, Windows1252TableMatchesTheCodePage) {
  struct Case {
    unsigned char byte;
    char32_t cp;
  } cases[] = {
      {0x41, 0x41},     {0x7F, 0x7F},     {0x80, 0x20AC}, {0x81, 0x81},     {0x82, 0x201A},
      {0x8A, 0x0160},   {0x8D, 0x8D},     {0x8F, 0x8F},   {0x90, 0x90},     {0x93, 0x201C},
      {0x94, 0x201D},   {0x96, 0x2013},   {0x97, 0x2014}, {0x99, 0x2122},   {0x9D, 0x9D},
      {0x9F, 0x0178},   {0xA0, 0xA0},     {0xE9, 0xE9},   {0xFF, 0xFF},
  };
  for (const Case& c : cases) EXPECT_EQ(Windows1252ToUnicode(c.byte), c.cp) << int{c.byte};
  // C1 code points other than the five unassigned bytes have no byte.
  EXPECT_EQ(UnicodeToWindows1252(0x80), std::nullopt);
  // Byte 9F stands for U+0178, so the control character U+009F has no byte left.
  EXPECT_EQ(UnicodeToWindows1252(0x9F), std::nullopt);
}

// A character without a byte in Windows-1252 is stored as a decimal character reference: U+015F
// becomes "&#351;". A surrogate pair is joined first, so an emoji gives the single reference
// 128512 and not two. NULs are dropped, and a lone surrogate becomes U+FFFD, written as EF BF BD
// or "&#65533;".
TEST(UnicodeText, TypedTextBecomesTheDocumentsBytes) {
  using E = TextEncoding;
  struct Case {
    std::u16string typed;
    E encoding;
    std::string stored;
  } cases[] = {
      {u"é ö ş € —", E::Utf8, "\xC3\xA9 \xC3\xB6 \xC5\x9F \xE2\x82\xAC \xE2\x80\x94"},
      {u"é ö ş € —", E::Windows1252, "\xE9 \xF6 &#351; \x80 \x97"},
      {u"é€日", E::Utf8, "\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5"},
      {u"a→b", E::Windows1252, "a&#8594;b"},
      {u"😀", E::Utf8, "\xF0\x9F\x98\x80"},
      {u"😀", E::Windows1252, "&#128512;"},
      {u"\u0080\u0081", E::Windows1252, "&#128;\x81"},  // only the five C1 bytes have a byte
      {u"a\0b\r\n"s, E::Utf8, "ab\r\n"},
      {u"a\0b"s, E::Windows1252, "ab"},
      {u"x\xD800y", E::Utf8, "x\xEF\xBF\xBDy"},  // a lone surrogate
      {u"x\xDC00", E::Windows1252, "x&#65533;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(EncodeFromUtf16(c.typed, c.encoding)), Hex(c.stored)) << Hex(c.stored);
  }
  EXPECT_EQ(EncodeFromUtf32(U"é→😀", E::Windows1252), "\xE9&#8594;&#128512;");
  EXPECT_EQ(EncodeFromUtf32(U"é→😀", E::Utf8), "\xC3\xA9\xE2\x86\x92\xF0\x9F\x98\x80");
  // The braces make a string of this one value. Being past the last code point, it is replaced
  // instead of encoded.
  EXPECT_EQ(EncodeFromUtf32(std::u32string{0x110000}, E::Utf8), "\xEF\xBF\xBD");
}

TEST(UnicodeText, Utf8DocumentShowsItsCharacters) {
  const std::string page = "\xEF\xBB\xBF<p>caf\xC3\xA9 \xE2\x80\x94 \xE2\x80\x9Cx\xE2\x80\x9D \xF0\x9F\x98\x80</p>";
  const std::u16string shown = u"\uFEFF<p>café — “x” 😀</p>";
  EXPECT_EQ(DecodeToUtf16(page, TextEncoding::Utf8), shown);
  EXPECT_EQ(DecodeToUtf32(page, TextEncoding::Utf8), U"\uFEFF<p>café — “x” 😀</p>");
  // The byte-order mark is decoded as U+FEFF and not stripped, so encoding the shown text gives
  // back the page byte for byte.
  EXPECT_EQ(EncodeFromUtf16(shown, TextEncoding::Utf8), page);
  // The same bytes read as Windows-1252 are what the program showed before.
  EXPECT_EQ(DecodeToUtf16("Rust\xE2\x80\x99s", TextEncoding::Windows1252), u"Rustâ€™s");
  // A byte that starts no sequence shows as the replacement character.
  EXPECT_EQ(DecodeToUtf16("a\xE9z", TextEncoding::Utf8), u"a\uFFFDz");
  EXPECT_EQ(DecodeCharAt("a\xE9z", 1, TextEncoding::Windows1252).codePoint, 0xE9u);
}

// Folding maps one character to one character, so U+00DF stays as it is instead of becoming "ss",
// and U+1E9E folds to it. Both sigmas meet at U+03C3, and the Kelvin sign U+212A folds to 'k'.
// Cherokee goes the other way round: the small letter U+AB70 folds to the capital U+13A0. The
// dotted and dotless i, U+0130 and U+0131, stay unchanged.
TEST(CaseFold, SimpleFoldingOfSampleCharacters) {
  struct Case {
    char32_t cp, folded;
  } cases[] = {
      {'A', 'a'},         {'a', 'a'},         {'Z', 'z'},           {'@', '@'},
      {'[', '['},         {'1', '1'},         {0xC9, 0xE9},         {0xDF, 0xDF},
      {0x1E9E, 0xDF},     {0x130, 0x130},     {0x131, 0x131},       {0x178, 0xFF},
      {0x3A3, 0x3C3},     {0x3C2, 0x3C3},     {0xB5, 0x3BC},        {0x212A, 'k'},
      {0x41A, 0x43A},     {0x1F88, 0x1F80},   {0xFF21, 0xFF41},     {0x4E00, 0x4E00},
      {0x13A0, 0x13A0},   {0xAB70, 0x13A0},   {0x10400, 0x10428},   {0x1E900, 0x1E922},
      {0x10FFFF, 0x10FFFF},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FoldCase(c.cp), c.folded) << std::hex << static_cast<unsigned long>(c.cp);
}

// The result has to be a byte of the same code page. B5 therefore stays, though FoldCase sends
// U+00B5 to U+03BC, which Windows-1252 lacks. No single offset works: C9 to E9 adds 20 hex, 8A to
// 9A adds 10 and 9F to FF adds 60. D7 is the multiplication sign amid the capitals and must not
// move to F7.
TEST(CaseFold, Windows1252LettersFoldInsideTheCodePage) {
  struct Case {
    unsigned char byte, folded;
  } cases[] = {
      {'A', 'a'},   {'z', 'z'},   {'@', '@'},   {0xC0, 0xE0}, {0xC9, 0xE9}, {0xE9, 0xE9},
      {0xDE, 0xFE}, {0xD7, 0xD7}, {0xDF, 0xDF}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E},
      {0x9F, 0xFF}, {0xB5, 0xB5}, {0x80, 0x80}, {0x81, 0x81},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldWindows1252(c.byte), c.folded) << int{c.byte};
}

}  // namespace
}  // namespace tw
