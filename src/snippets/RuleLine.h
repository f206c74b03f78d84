// RuleLine: the horizontal rule with its size, width, alignment and shading.
#pragma once

#include <string>

namespace tw {

// "<hr size=\"" + size + "\" width=\"" + width + "\" align=\"" + align + "\">",
// with " noshade" before the ">" when asked; the texts go in as they stand.
std::string RuleLine(const std::string& size, const std::string& width, const std::string& align,
                     bool noshade);

}  // namespace tw
