// StyleBlock: the style block's bytes.
#include "snippets/StyleBlock.h"

namespace tw {

std::string StyleBlock() { return "<style>\r\n<!--\r\n\r\n\r\n-->\r\n</style>\r\n"; }

}  // namespace tw
