// TemplateLines: a built-in template text as the lines its memo holds, and
// the ticker form Scrolling Message puts at the caret.
#pragma once

#include <string>
#include <vector>

namespace tw {

// The lines of a template text as written in its file: LF or CR LF breaks,
// the last line ended by its break.
std::vector<std::string> TemplateLines(const std::string& fileText);

// The ticker form that Scrolling Message puts at the caret at once; its
// script writes into the field "ticker" of the form "form2".
std::vector<std::string> TickerFormLines();

}  // namespace tw
