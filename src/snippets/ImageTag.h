// ImageTag: the image tag with all its attributes.
#pragma once

#include <string>
#include <vector>

namespace tw {

enum class HorizontalAlign { None, Left, Right };

// The image's fields, as bytes.
struct ImageFields {
  std::string source;
  std::string lowSource;
  std::string altText;
  std::string vertical;  // the vertical alignment, as typed or picked
  std::string border;
  std::string hspace;
  std::string vspace;
};

// The tag's one line, or no line at all while neither alignment is checked.
// The line is built whole: a cut would lose the tag's end.
std::vector<std::string> ImageLines(HorizontalAlign align, const ImageFields& f);

}  // namespace tw
