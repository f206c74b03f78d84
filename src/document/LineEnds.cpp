// LineEnds: telling a file's line-end style and writing text in it.
#include "document/LineEnds.h"

#include <cstring>

namespace tw {

LineEndStyle DetectLineEnds(std::string_view raw) {
  bool sawLf = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r') return LineEndStyle::CrLf;
    if (raw[i] == '\n') sawLf = true;
  }
  return sawLf ? LineEndStyle::Lf : LineEndStyle::CrLf;
}

std::string TextWithLineEnds(std::string_view text, LineEndStyle style) {
  if (style == LineEndStyle::CrLf) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  while (from < text.size()) {
    const void* found = std::memchr(text.data() + from, '\r', text.size() - from);
    const std::size_t cr = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                                 : text.size();
    out.append(text.data() + from, cr - from);
    if (cr == text.size()) break;
    // A CR before an LF goes; one on its own is text and stays.
    if (cr + 1 >= text.size() || text[cr + 1] != '\n') out.push_back('\r');
    from = cr + 1;
  }
  return out;
}

const char* LineEndName(LineEndStyle style) { return style == LineEndStyle::Lf ? "LF" : "CR LF"; }

}  // namespace tw
