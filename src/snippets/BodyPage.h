// BodyPage: the body start tag and the standard page skeleton that the
// Body Properties dialog writes over the document.
#pragma once

#include <string>
#include <vector>

#include "editor/Transfer.h"

namespace tw {

// The body tag's values, as bytes; every colour goes in as typed.
struct BodyValues {
  std::string bgcolor;
  std::string text;
  std::string link;
  std::string vlink;
  std::string alink;
  std::string background;  // the image's name part; empty: no image
  bool fixed = false;      // the background does not scroll
};

// The body start tag; every colour attribute is written even when empty.
std::string BodyLine(const BodyValues& v);

// The lines the transfer carries: the head and the body tag, then an empty line.
std::vector<std::string> StandardPageTransferLines(const std::string& body);

// Empties the editor, transfers the six lines through the scratch memo, then
// writes the rest of the page directly: the closing lines at the end and one
// more empty line at display line 6, where the caret stays. With word wrap on
// and a body tag of three or more display lines, that line break falls inside
// the tag: the editor counts display lines, not text lines.
void WriteStandardPage(const TransferTarget& t, const std::string& body);

}  // namespace tw
