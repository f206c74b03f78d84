// PageCheck: the page's errors and warnings as the HTML checker (the Tidy
// library, run in memory) reports them; it only reads, it repairs and writes
// nothing.
#pragma once

#include <atomic>
#include <exception>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/PageCheckOptions.h"
#include "editor/Encoding.h"

namespace tw {

enum class PageCheckKind { Error, Warning, Access };

// "Error", "Warning" or "Access".
std::string_view PageCheckKindName(PageCheckKind kind);

// One message that has a place in the page.
struct PageCheckRow {
  int line = 0;            // hard line, from 1
  int column = 0;          // characters of the document from the line's start, from 1
  PageCheckKind kind = PageCheckKind::Warning;
  std::string message;     // UTF-8, as the checker words it
};

struct PageCheckResult {
  std::string summary;              // "3 errors, 11 warnings", "No errors or warnings"
  std::vector<std::string> notes;   // the checker's document-wide lines, UTF-8
  std::vector<PageCheckRow> rows;   // in page order
};

// Thrown when the checker fails or cannot take the text; what() is the
// whole message, "Cannot check the page: ...".
struct PageCheckFailure : std::exception {
  explicit PageCheckFailure(std::string m) : message(std::move(m)) {}
  const char* what() const noexcept override { return message.c_str(); }
  std::string message;
};

// The checker's library is not linked: it is loaded by the first check, so
// a run that checks no page pays nothing for it at start. This loads `file`
// the same way (CheckPage loads the installed one itself) and throws
// PageCheckFailure naming the library when it or a function is missing.
void LoadPageChecker(const char* file);

// Checks `page`, the document's bytes (CR LF line ends, a UTF-8 BOM allowed)
// read in `encoding`. When `cancel` turns true the check stops early and
// what it returns means nothing. Throws PageCheckFailure.
PageCheckResult CheckPage(std::string_view page, TextEncoding encoding, const PageCheckOptions& options,
                          const std::atomic<bool>* cancel = nullptr);

// The summary line for these rows.
std::string PageCheckSummary(const std::vector<PageCheckRow>& rows, const PageCheckOptions& options);

// A row's place as a byte index into `page` (as CheckPage was given it):
// the line's start plus `column` - 1 characters, never past the line's end
// (nor the text's). A line past the last is the text's end.
std::ptrdiff_t PageCheckPlace(std::string_view page, TextEncoding encoding, int line, int column);
// The places of rows in page order, in one pass over the text.
std::vector<std::ptrdiff_t> PageCheckPlaces(std::string_view page, TextEncoding encoding,
                                            const std::vector<PageCheckRow>& rows);

}  // namespace tw
