// TemplateLines: template texts as lines, and the ticker form.
#include "snippets/TemplateLines.h"

namespace tw {

// Splits a template text into lines without their breaks, and supplies the fixed ticker form. An
// empty text gives no lines.
std::vector<std::string> TemplateLines(const std::string& fileText) {
  std::vector<std::string> lines;
  std::string::size_type from = 0;
  while (from < fileText.size()) {
    auto end = fileText.find('\n', from);
    // An unended last line runs to the end of the text.
    if (end == std::string::npos) end = fileText.size();
    std::string line = fileText.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // Steps over the break: "a\n\nb\n" gives "a", an empty line and "b", with nothing after it.
    from = end + 1;
  }
  return lines;
}

std::vector<std::string> TickerFormLines() {
  return {"<form name=\"form2\">", "<input type=\"text\" name=\"ticker\" size=\"75\">", "</form>"};
}

}  // namespace tw
