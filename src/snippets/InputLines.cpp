// InputLines: the font face and image lines.
#include "snippets/InputLines.h"

namespace tw {

// Neither line is cut: a long face or file name goes in whole, as every
// other built line does.
std::string FontFaceLine(const std::string& face) { return "<font face=" + face + ">"; }

std::string ImageLine(const std::string& name) { return "<img src=\"" + name + "\">"; }

}  // namespace tw
