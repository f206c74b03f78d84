// TagTable: the table of fixed snippets.
#include "snippets/TagTable.h"

namespace tw {

namespace {

// Holds the fixed snippets as constant rows and cuts a row's text into lines. TagCommandTable
// gives a view of the rows, and SnippetLines takes one row and returns its lines as separate
// strings. A row's copy length and caret offset are counted by hand from its snippet, so a change
// to the text needs both numbers checked.
constexpr std::optional<Pos> kCaretAfter = std::nullopt;

// "<h1></h1>" has 9 characters and its opening tag 4, hence 9 and 4. Where the user fills in an
// attribute the caret goes between its quotes instead: offset 9 in the "Standard2" row, and 34 in
// the first line of "METATags1".
const TagCommand kTags[] = {
    {"H11", "<h1></h1>", 9, 4},
    {"H21", "<h2></h2>", 9, 4},
    {"H31", "<h3></h3>", 9, 4},
    {"H41", "<h4></h4>", 9, 4},
    {"H51", "<h5></h5>", 9, 4},
    {"H61", "<h6></h6>", 9, 4},
    {"N31", "<font size=+3></font>", 21, 14},
    {"N11", "<font size=+2></font>", 21, 14},
    {"N21", "<font size=+1></font>", 21, 14},
    {"N12", "<font size=-1></font>", 21, 14},
    {"N22", "<font size=-2></font>", 21, 14},
    {"Bold1", "<b></b>", 7, 3},
    {"Strong1", "<strong></strong>", 17, 8},
    {"Emphasized1", "<em></em>", 9, 4},
    {"Italic1", "<i></i>", 7, 3},
    {"Underline1", "<u></u>", 7, 3},
    {"Type1", "<tt></tt>", 9, 4},
    {"Indent1", "<ul>", 4, 4},
    {"Preformatted1", "<pre></pre>", 11, 5},
    {"Citation1", "<cite></cite>", 13, 6},
    {"address1", "<address></address>", 19, 9},
    {"Blockquote1", "<blockquote></blockquote>", 25, 12},
    {"Code1", "<code></code>", 13, 6},
    {"Blink1", "<blink></blink>", 15, 7},
    {"NoWordwrap1", "<norb></norb>", 13, 6},
    {"SourceComment1", "<!--  -->", 9, 5},
    {"Paragraph1", "<p>", 3, kCaretAfter},
    {"LineBreak1", "<br>", 4, kCaretAfter},
    {"Standard3", "<hr>", 4, kCaretAfter},
    // Links and head tags.
    {"Standard2", "<a href=\"\"></a>", 15, 9},
    {"AnchorHREF1", "<a href=\"#\"></a>", 16, 10},
    {"AnchorName1", "<a name=\"\">", 11, 9},
    {"AutoRedirect1", "<meta http-equiv=\"refresh\" content=\" ;URL= \">", 45, 36},
    {"METATags1",
     "<meta name=\"description\" content=\"\">\r\n"
     "<meta name=\"keywords\" content=\"\">\r\n"
     "<meta name=\"author\" content=\"\">",
     kWholeLines, 34},
    // In-line styles: one blank between the quotes for the user's rules.
    {"Paragraph2", "<p style=\" \">", kWholeLines, kCaretAfter},
    {"SpanStyle1", "<span style=\" \"></span>", kWholeLines, kCaretAfter},
    {"DivStyle1", "<div style=\" \"></div>", kWholeLines, kCaretAfter},
};

}  // namespace

// The rows have static storage, so the view stays valid while the program runs.
std::span<const TagCommand> TagCommandTable() { return kTags; }

std::vector<std::string> SnippetLines(const TagCommand& row) {
  std::vector<std::string> lines;
  std::string_view rest = row.snippet;
  // Each pass takes the text before the next break and then drops it together with the two break
  // characters.
  for (auto cut = rest.find("\r\n"); cut != std::string_view::npos; cut = rest.find("\r\n")) {
    lines.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 2);
  }
  // What follows the last break is added even when no break was found: a single tag gives one
  // line, the two breaks of "METATags1" give three.
  lines.emplace_back(rest);
  return lines;
}

}  // namespace tw
