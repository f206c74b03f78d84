// StyleBlock: the empty style sheet block written into a page's head.
#pragma once

#include <string>

namespace tw {

// Two empty lines inside the comment for the user's rules, every line ended
// by CR LF.
std::string StyleBlock();

}  // namespace tw
