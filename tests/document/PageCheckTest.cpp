// The checker's rows and summary for small pages.
#include "document/PageCheck.h"

#include <QTemporaryDir>

#include "document/PageCheckOptions.h"
#include "document/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace tw {
namespace {

constexpr const char* kHead = "<!DOCTYPE html>\r\n<html><head><title>t</title></head>\r\n<body>\r\n";

struct PageCase {
  const char* name;
  std::string page;
  TextEncoding encoding;
  PageCheckRow expected;
};

// All four fields must match exactly, the message wording too, but further rows are ignored: a
// case passes as long as its own row is among them.
bool HasRow(const PageCheckResult& r, const PageCheckRow& want) {
  return std::any_of(r.rows.begin(), r.rows.end(), [&](const PageCheckRow& row) {
    return row.line == want.line && row.column == want.column && row.kind == want.kind &&
           row.message == want.message;
  });
}

std::string Describe(const PageCheckResult& r) {
  std::string s;
  for (const PageCheckRow& row : r.rows)
    s += std::to_string(row.line) + ":" + std::to_string(row.column) + " " +
         std::string(PageCheckKindName(row.kind)) + " " + row.message + "\n";
  for (const std::string& note : r.notes) s += "(" + note + ")\n";
  return s;
}

TEST(PageCheck, aMissingCheckerLibraryIsNamedInTheFailure) {
  try {
    LoadPageChecker("libtidy-not-installed.so.0");
    FAIL() << "a library that is not there loaded";
  } catch (const PageCheckFailure& e) {
    const std::string expected =
        "Cannot check the page: the HTML checker library libtidy-not-installed.so.0 could not be loaded";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; whatever follows the fixed wording is left open.
    EXPECT_EQ(e.message.rfind(expected, 0), 0u)
        << e.message;
  }
  // One without the checker's functions is refused by name too.
  try {
    // The C library does load, so the failure has to come from looking up tidyCreate in it; here
    // the message is compared whole.
    LoadPageChecker("libc.so.6");
    FAIL() << "a library without the checker loaded";
  } catch (const PageCheckFailure& e) {
    EXPECT_EQ(e.message, "Cannot check the page: the HTML checker library libc.so.6 has no tidyCreate");
  }
}

TEST(PageCheck, reportsEachFaultAtItsLineAndCharacterColumn) {
  const std::string head = kHead;
  // Columns count characters from 1 and name the place of the tag's opening bracket. With the
  // emoji, the paragraph tag takes three columns and the emoji one, so the image is at 5; counting
  // bytes would give 8, counting UTF-16 units 6. The two tabs add just two: 2 + 3 + 1 = 6.
  const PageCase cases[] = {
      {"missing end tag", head + "<p><b>bold\r\n</p>\r\n</body></html>\r\n", TextEncoding::Windows1252,
       {4, 4, PageCheckKind::Warning, "missing </b> before </p>"}},
      {"unknown element", head + "<p>x <blink2>y</blink2></p>\r\n</body></html>\r\n", TextEncoding::Windows1252,
       {4, 6, PageCheckKind::Error, "<blink2> is not recognized!"}},
      {"missing alt", head + "<p>x\r\n<img src=\"a.png\"></p>\r\n</body></html>\r\n", TextEncoding::Windows1252,
       {5, 1, PageCheckKind::Warning, "<img> lacks \"alt\" attribute"}},
      {"duplicate id", head + "<p id=\"a\">x</p>\r\n<p id=\"a\">y</p>\r\n</body></html>\r\n",
       TextEncoding::Windows1252, {5, 1, PageCheckKind::Warning, "<p> anchor \"a\" already defined"}},
      {"unclosed comment", head + "<p>x</p>\r\n<!-- open\r\n</body></html>\r\n", TextEncoding::Windows1252,
       {5, 1, PageCheckKind::Error, "the end of the document was reached before the end of the comment"}},
      // 日本語 and a space: four characters, ten bytes, before the image.
      {"UTF-8 columns are characters", head + "<p>\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e <img src=\"a.png\"></p>\r\n</body></html>\r\n",
       TextEncoding::Utf8, {4, 8, PageCheckKind::Warning, "<img> lacks \"alt\" attribute"}},
      {"a character past the BMP is one", head + "<p>\xf0\x9f\x98\x80<img src=\"a.png\"></p>\r\n</body></html>\r\n",
       TextEncoding::Utf8, {4, 5, PageCheckKind::Warning, "<img> lacks \"alt\" attribute"}},
      {"Windows-1252 bytes are characters", head + "<p>\xe9\xe8 <img src=\"a.png\"></p>\r\n</body></html>\r\n",
       TextEncoding::Windows1252, {4, 7, PageCheckKind::Warning, "<img> lacks \"alt\" attribute"}},
      {"a tab is one character", head + "\t\t<p><img src=\"a.png\"></p>\r\n</body></html>\r\n",
       TextEncoding::Windows1252, {4, 6, PageCheckKind::Warning, "<img> lacks \"alt\" attribute"}},
      {"a byte-order mark is no character", "\xef\xbb\xbf<p>x<img src=\"a.png\">\r\n", TextEncoding::Utf8,
       {1, 5, PageCheckKind::Warning, "<img> lacks \"alt\" attribute"}},
  };
  for (const PageCase& c : cases) {
    const PageCheckResult r = CheckPage(c.page, c.encoding, {});
    // The place check after this uses the expected position, not the reported one, so it still
    // tests PageCheckPlace when the row is missing.
    EXPECT_TRUE(HasRow(r, c.expected)) << c.name << ":\n" << Describe(r);
    // The place the row names holds what the checker pointed at.
    EXPECT_EQ(c.page[static_cast<std::size_t>(PageCheckPlace(c.page, c.encoding, c.expected.line, c.expected.column))],
              '<')
        << c.name;
  }
}

TEST(PageCheck, rowsComeInPageOrderAndDocumentLinesGoToTheNotes) {
  // Two faults, one warning each: the image has no alt text and the bold element is never closed.
  const std::string page = std::string(kHead) + "<p>\r\n<img src=\"a\"><b>x\r\n</body></html>\r\n";
  const PageCheckResult r = CheckPage(page, TextEncoding::Windows1252, {});
  // An empty list would count as sorted and skip the loop below, so it has to be ruled out first.
  ASSERT_FALSE(r.rows.empty());
  EXPECT_TRUE(std::is_sorted(r.rows.begin(), r.rows.end(), [](const PageCheckRow& a, const PageCheckRow& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  })) << Describe(r);
  for (const PageCheckRow& row : r.rows) EXPECT_GT(row.line, 0);
  EXPECT_NE(std::find(r.notes.begin(), r.notes.end(), "Document content looks like HTML5"), r.notes.end());
  EXPECT_EQ(r.summary, "0 errors, 2 warnings") << Describe(r);
}

TEST(PageCheck, summaryCountsWhatTheOptionsShow) {
  const std::string clean = std::string(kHead) + "<p>x</p>\r\n</body></html>\r\n";
  EXPECT_EQ(CheckPage(clean, TextEncoding::Utf8, {}).summary, "No errors or warnings");
  // One unknown element, which is an error, and one image without alt text, which is a warning:
  // hiding warnings must leave exactly one row's worth in the summary, with no mention of the
  // other.
  const std::string faulty = std::string(kHead) + "<p><foo>x</foo><img src=\"a\"></p>\r\n</body></html>\r\n";
  const PageCheckResult errorsOnly = CheckPage(faulty, TextEncoding::Utf8, {.warningsShown = false});
  ASSERT_FALSE(errorsOnly.rows.empty());
  for (const PageCheckRow& row : errorsOnly.rows) EXPECT_EQ(row.kind, PageCheckKind::Error) << row.message;
  EXPECT_EQ(errorsOnly.summary, "1 error");
  const PageCheckResult access = CheckPage(faulty, TextEncoding::Utf8, {.accessibilityChecks = true});
  EXPECT_TRUE(std::any_of(access.rows.begin(), access.rows.end(), [](const PageCheckRow& row) {
    return row.kind == PageCheckKind::Access && row.message.find("missing 'alt' text") != std::string::npos;
  })) << Describe(access);
}

TEST(PageCheck, aCancelledCheckStopsEarly) {
  std::string page = kHead;
  while (page.size() < 4u * 1024 * 1024) page += "<p><img src=\"a.png\"></p>\r\n";
  // The flag is set before the check begins. The page holds over 160,000 images without alt text,
  // so fewer than ten rows means the check gave up early; a few are allowed, as it need not notice
  // the flag at once.
  const std::atomic<bool> cancel{true};
  const PageCheckResult r = CheckPage(page, TextEncoding::Windows1252, {}, &cancel);
  EXPECT_LT(r.rows.size(), 10u);
}

TEST(PageCheck, placeStopsAtTheLineEndAndTheTextEnd) {
  // Byte offsets: the first CR is at 2, the accented letter takes 4 and 5, z is at 6, the second
  // CR at 7, and the text ends at 13.
  const std::string page = "ab\r\n\xc3\xa9z\r\nlast";
  struct {
    int line, column;
    std::ptrdiff_t place;
  } cases[] = {{1, 1, 0}, {1, 3, 2}, {1, 9, 2}, {2, 2, 6}, {2, 3, 7}, {3, 4, 12}, {3, 9, 13}, {7, 1, 13}};
  for (const auto& c : cases)
    EXPECT_EQ(PageCheckPlace(page, TextEncoding::Utf8, c.line, c.column), c.place) << c.line << ":" << c.column;
  // Read as Windows-1252 the accented letter's two bytes are two characters, so column 2 is the
  // second of them, not the z.
  EXPECT_EQ(PageCheckPlace(page, TextEncoding::Windows1252, 2, 2), 5);
}

TEST(PageCheckOptions, loadKeepsDefaultsForWhatTheFileLacksAndSaveWritesBoth) {
  QTemporaryDir dir;
  Settings file(dir.filePath(QStringLiteral("tagwright.conf")));
  EXPECT_EQ(LoadPageCheckOptions(file), PageCheckOptions{});
  // A value that cannot be understood must count as a missing one.
  file.SetValue(kPageCheckAccessibilityKey, QStringLiteral("bogus"));
  EXPECT_EQ(LoadPageCheckOptions(file), PageCheckOptions{});
  // This also overwrites the bad value stored above, so both options must come back as set here.
  SavePageCheckOptions({.warningsShown = false, .accessibilityChecks = true}, file);
  EXPECT_EQ(LoadPageCheckOptions(file), (PageCheckOptions{.warningsShown = false, .accessibilityChecks = true}));
}

}  // namespace
}  // namespace tw
