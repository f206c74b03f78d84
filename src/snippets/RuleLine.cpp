// RuleLine: the horizontal rule line.
#include "snippets/RuleLine.h"

namespace tw {

std::string RuleLine(const std::string& size, const std::string& width, const std::string& align,
                     bool noshade) {
  return "<hr size=\"" + size + "\" width=\"" + width + "\" align=\"" + align + "\"" +
         (noshade ? " noshade>" : ">");
}

}  // namespace tw
