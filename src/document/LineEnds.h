// LineEnds: the line-end style a document's file is written in. Inside, the
// text always ends its lines with CR LF; only the file on disk differs.
#pragma once

#include <string>
#include <string_view>

namespace tw {

enum class LineEndStyle {
  CrLf,  // "\r\n": new documents, and every file that is not all LF
  Lf,    // "\n": a file whose every line end was a lone LF
};

// LF only when the bytes hold at least one line end and every one of them is
// a lone LF; CR LF for CR LF, lone CR, a mix, or no line end at all.
LineEndStyle DetectLineEnds(std::string_view raw);

// The editor's text as the file is to hold it: for LF every CR LF becomes
// LF (a lone CR stays as it is); for CR LF the text unchanged.
std::string TextWithLineEnds(std::string_view text, LineEndStyle style);

// "CR LF" or "LF", as the status line shows the style.
const char* LineEndName(LineEndStyle style);

}  // namespace tw
