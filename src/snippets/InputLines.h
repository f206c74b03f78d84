// InputLines: the lines of the tag commands that take one value from a
// standard dialog first: a font face and an image.
#pragma once

#include <string>

namespace tw {

// The face name as the font dialog reports it, unquoted even with blanks.
std::string FontFaceLine(const std::string& face);
// The file's name part as it stands; the caller lower-cases it.
std::string ImageLine(const std::string& name);

}  // namespace tw
