// PageCheck: the Tidy library run over the page in memory, its messages
// gathered as rows and a summary.
#include "document/PageCheck.h"

#include <dlfcn.h>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

namespace tw {

namespace {

// Every function of the library the check calls.
#define TW_TIDY_FUNCTIONS(X)                                                                                    \
  X(tidyCreate) X(tidyRelease) X(tidySetAppData) X(tidyGetAppData) X(tidySetMessageCallback)                   \
  X(tidyGetMessageDoc) X(tidyGetMessageLevel) X(tidyGetMessageLine) X(tidyGetMessageColumn) X(tidyGetMessage) \
  X(tidyGetMessageKey) X(tidyBufInit) X(tidyBufFree) X(tidySetErrorBuffer) X(tidySetInCharEncoding)           \
  X(tidyOptSetInt) X(tidyOptSetBool) X(tidyInitSource) X(tidyParseSource) X(tidyRunDiagnostics)

// The library's functions, found in it when it is loaded.
struct TidyLibrary {
#define TW_TIDY_FIELD(name) decltype(&::name) name = nullptr;
  TW_TIDY_FUNCTIONS(TW_TIDY_FIELD)
#undef TW_TIDY_FIELD
};

[[noreturn]] void Fail(const std::string& why) { throw PageCheckFailure("Cannot check the page: " + why); }

// Loaded for good (never closed): the check calls it from a thread of its own
// at any time while the program runs.
TidyLibrary LoadTidyLibrary(const char* file) {
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  const std::string library = std::string("the HTML checker library ") + file;
  if (!handle) {
    const char* why = dlerror();
    Fail(library + " could not be loaded" + (why ? std::string(" (") + why + ")" : ""));
  }
  TidyLibrary lib;
  auto find = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (!function) Fail(library + " has no " + name);
  };
#define TW_TIDY_FIND(name) find(lib.name, #name);
  TW_TIDY_FUNCTIONS(TW_TIDY_FIND)
#undef TW_TIDY_FIND
  return lib;
}

// The installed library, loaded by the first check. A failed load throws
// and the next check tries again.
const TidyLibrary& Tidy() {
  static const TidyLibrary library = LoadTidyLibrary(TW_TIDY_LIBRARY);
  return library;
}

// The bytes tidy reads, one at a time; a cancelled check reads an early end.
struct PageSource {
  std::string_view page;
  std::size_t next = 0;
  const std::atomic<bool>* cancel = nullptr;

  bool Cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

int TIDY_CALL GetPageByte(void* data) {
  auto* s = static_cast<PageSource*>(data);
  // Every 64 KiB is often enough to stop at once and costs nothing per byte.
  if ((s->next & 0xFFFF) == 0 && s->Cancelled()) s->next = s->page.size();
  if (s->next >= s->page.size()) return static_cast<int>(EndOfStream);
  return static_cast<unsigned char>(s->page[s->next++]);
}

void TIDY_CALL UngetPageByte(void* data, byte) {
  auto* s = static_cast<PageSource*>(data);
  if (s->next > 0) --s->next;
}

Bool TIDY_CALL PageAtEnd(void* data) {
  const auto* s = static_cast<const PageSource*>(data);
  return s->next >= s->page.size() ? yes : no;
}

struct Gathered {
  std::vector<PageCheckRow> rows;
  std::vector<std::string> notes;
  std::string fatal;  // the checker's own words when it gave up
  bool warningsShown = true;
};

std::string Trimmed(const char* text) {
  std::string s = text ? text : "";
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  s = s.substr(first, last - first + 1);
  // Some of the checker's lines are wrapped for a terminal.
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

Bool TIDY_CALL TakeMessage(TidyMessage message) {
  const TidyLibrary& tidy = Tidy();
  auto* gathered = static_cast<Gathered*>(tidy.tidyGetAppData(tidy.tidyGetMessageDoc(message)));
  // Nothing is muted here, and the library's muted flag is not always set
  // for the messages it reports while parsing: it is not read.
  const TidyReportLevel level = tidy.tidyGetMessageLevel(message);
  const int line = tidy.tidyGetMessageLine(message);
  const std::string text = Trimmed(tidy.tidyGetMessage(message));
  const std::string_view key = tidy.tidyGetMessageKey(message) ? tidy.tidyGetMessageKey(message) : "";
  if (level == TidyFatal) gathered->fatal = text;
  if (line <= 0) {
    // The document-wide lines worth reading: what the checker takes the
    // page to be and its counts. Its advice on the tidied copy it makes
    // (none here) and its headings are not.
    if (!text.empty() && key != "STRING_NEEDS_INTERVENTION" && key != "STRING_HELLO_ACCESS")
      gathered->notes.push_back(text);
    return no;
  }
  PageCheckKind kind;
  switch (level) {
    case TidyWarning: kind = PageCheckKind::Warning; break;
    case TidyAccess: kind = PageCheckKind::Access; break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal: kind = PageCheckKind::Error; break;
    default: return no;  // remarks and configuration notes are neither
  }
  // The library counts the warnings it was told not to show; they stay out.
  if (kind == PageCheckKind::Warning && !gathered->warningsShown) return no;
  gathered->rows.push_back({line, std::max(1, tidy.tidyGetMessageColumn(message)), kind, text});
  return no;  // nothing goes to the checker's own output
}

struct TidyDocRelease {
  void operator()(TidyDoc doc) const { Tidy().tidyRelease(doc); }
};
using TidyDocument = std::unique_ptr<std::remove_pointer_t<TidyDoc>, TidyDocRelease>;

void Set(TidyDoc doc, TidyOptionId option, int value) {
  if (!Tidy().tidyOptSetInt(doc, option, static_cast<ulong>(value))) Fail("the checker refused an option");
}
void Set(TidyDoc doc, TidyOptionId option, bool value) {
  if (!Tidy().tidyOptSetBool(doc, option, value ? yes : no)) Fail("the checker refused an option");
}

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

bool IsBreakAt(std::string_view page, std::size_t i) {
  return page[i] == '\n' || (page[i] == '\r' && (i + 1 >= page.size() || page[i + 1] != '\n'));
}

}  // namespace

std::string_view PageCheckKindName(PageCheckKind kind) {
  switch (kind) {
    case PageCheckKind::Error: return "Error";
    case PageCheckKind::Warning: return "Warning";
    case PageCheckKind::Access: return "Access";
  }
  return "";
}

std::string PageCheckSummary(const std::vector<PageCheckRow>& rows, const PageCheckOptions& options) {
  std::size_t errors = 0, warnings = 0, access = 0;
  for (const PageCheckRow& row : rows) {
    if (row.kind == PageCheckKind::Error) ++errors;
    else if (row.kind == PageCheckKind::Warning) ++warnings;
    else ++access;
  }
  if (!options.warningsShown) return errors == 0 ? "No errors" : Count(errors, "error", "errors");
  std::string summary;
  if (errors == 0 && warnings == 0) summary = "No errors or warnings";
  else summary = Count(errors, "error", "errors") + ", " + Count(warnings, "warning", "warnings");
  if (options.accessibilityChecks)
    summary += ", " + Count(access, "accessibility warning", "accessibility warnings");
  return summary;
}

PageCheckResult CheckPage(std::string_view page, TextEncoding encoding, const PageCheckOptions& options,
                          const std::atomic<bool>* cancel) {
  const TidyLibrary& tidy = Tidy();
  Gathered gathered;
  gathered.warningsShown = options.warningsShown;
  TidyDocument doc(tidy.tidyCreate());
  if (!doc) Fail("the checker could not start");
  TidyDoc d = doc.get();
  tidy.tidySetAppData(d, &gathered);
  if (!tidy.tidySetMessageCallback(d, TakeMessage)) Fail("the checker takes no messages");
  // Whatever still reaches the checker's report goes to a buffer, never to
  // the terminal.
  TidyBuffer report;
  tidy.tidyBufInit(&report);
  struct BufferFree {
    const TidyLibrary& tidy;
    TidyBuffer* b;
    ~BufferFree() { tidy.tidyBufFree(b); }
  } reportFree{tidy, &report};
  tidy.tidySetErrorBuffer(d, &report);
  if (tidy.tidySetInCharEncoding(d, encoding == TextEncoding::Utf8 ? "utf8" : "win1252") != 0)
    Fail("the checker does not read " + std::string(EncodingName(encoding)));
  Set(d, TidyShowWarnings, options.warningsShown);
  Set(d, TidyAccessibilityCheckLevel, options.accessibilityChecks ? 1 : 0);
  // Every message, not the first six.
  Set(d, TidyShowErrors, 1 << 30);
  // A tab is one character, so the columns count the document's characters.
  Set(d, TidyTabSize, 1);
  Set(d, TidyQuiet, false);

  PageSource bytes{page, 0, cancel};
  TidyInputSource source;
  if (!tidy.tidyInitSource(&source, &bytes, GetPageByte, UngetPageByte, PageAtEnd)) Fail("the checker takes no text");
  const int parsed = tidy.tidyParseSource(d, &source);
  if (parsed < 0) Fail(gathered.fatal.empty() ? "the checker stopped (" + std::to_string(parsed) + ")" : gathered.fatal);
  const int diagnosed = tidy.tidyRunDiagnostics(d);
  if (diagnosed < 0)
    Fail(gathered.fatal.empty() ? "the checker stopped (" + std::to_string(diagnosed) + ")" : gathered.fatal);

  PageCheckResult result;
  std::stable_sort(gathered.rows.begin(), gathered.rows.end(), [](const PageCheckRow& a, const PageCheckRow& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  result.rows = std::move(gathered.rows);
  result.notes = std::move(gathered.notes);
  result.summary = PageCheckSummary(result.rows, options);
  return result;
}

std::vector<std::ptrdiff_t> PageCheckPlaces(std::string_view page, TextEncoding encoding,
                                            const std::vector<PageCheckRow>& rows) {
  std::vector<std::ptrdiff_t> places;
  places.reserve(rows.size());
  std::size_t lineStart = encoding == TextEncoding::Utf8 ? static_cast<std::size_t>(Utf8BomLength(page)) : 0;
  int line = 1;
  for (const PageCheckRow& row : rows) {
    while (line < row.line && lineStart < page.size()) {
      std::size_t at = lineStart;
      while (at < page.size() && !IsBreakAt(page, at)) ++at;
      lineStart = at < page.size() ? at + 1 : page.size();  // past the LF (of CR LF) or a lone CR
      ++line;
    }
    std::size_t at = lineStart;
    if (line < row.line) at = page.size();  // a line past the last
    for (int c = 1; c < row.column && at < page.size() && page[at] != '\r' && page[at] != '\n'; ++c)
      at = static_cast<std::size_t>(NextCharStart(page, static_cast<Pos>(at), encoding));
    places.push_back(static_cast<std::ptrdiff_t>(at));
  }
  return places;
}

void LoadPageChecker(const char* file) { (void)LoadTidyLibrary(file); }

std::ptrdiff_t PageCheckPlace(std::string_view page, TextEncoding encoding, int line, int column) {
  return PageCheckPlaces(page, encoding, {PageCheckRow{line, column, PageCheckKind::Warning, {}}}).front();
}

}  // namespace tw
