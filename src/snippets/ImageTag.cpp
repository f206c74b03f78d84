// ImageTag: the image tag line.
#include "snippets/ImageTag.h"

namespace tw {

// Fills one image tag with the fields' texts unchanged. An empty field still writes its attribute,
// with nothing between the quotes; without a horizontal alignment the list is empty.
std::vector<std::string> ImageLines(HorizontalAlign align, const ImageFields& f) {
  if (align == HorizontalAlign::None) return {};
  const char* side = align == HorizontalAlign::Left ? "left" : "right";
  return {"<img src=\"" + f.source + "\" lowsrc=\"" + f.lowSource + "\" alt=\"" + f.altText +
          "\" align=\"" + side + "\" align=\"" + f.vertical + "\" border=\"" + f.border +
          "\" hspace=\"" + f.hspace + "\" vspace=\"" + f.vspace + "\">"};
}

}  // namespace tw
