// FormElements: form and form element lines.
#include "snippets/FormElements.h"

#include <initializer_list>

namespace tw {

namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) s.append(p);
  return s;
}

// Bytes outside a to z pass unchanged, so accented letters that differ in case stay different.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::vector<std::string> FormSkeleton(std::string_view action) {
  return {Join({"<form method=\"post\" action=\"", action, "\">"}),
          " ",
          " ",
          " ",
          "<input type=\"submit\" value=\"Submit\">",
          "<input type=\"reset\" value=\"Reset\">",
          "</form>"};
}

// The meaning of x and y depends on the kind: size and maxlength for a text input, rows and cols
// for a text area. Both go in as given, without a check that they are numbers.
std::string InputLine(InputKind kind, std::string_view name, std::string_view x, std::string_view y) {
  if (kind == InputKind::Text)
    return Join({"<input type=\"text\" name=\"", name, "\" size=\"", x, "\" maxlength=\"", y, "\">"});
  return Join({"<textarea name=\"", name, "\" rows=\"", x, "\" cols=\"", y, "\"></textarea>"});
}

std::string MarkLine(MarkKind kind, bool checked, std::string_view name, std::string_view value) {
  const std::string_view type = kind == MarkKind::Radio ? "radio" : "checkbox";
  // "checked " brings its own trailing space, so an unchecked element has just one space before
  // name.
  return Join({"<input type=\"", type, "\" ", checked ? "checked " : "", "name=\"", name, "\" value=\"",
               value, "\">"});
}

std::string RadioLine(bool checked, std::string_view name, std::string_view value) {
  return MarkLine(MarkKind::Radio, checked, name, value);
}

std::string CheckBoxLine(bool checked, std::string_view name, std::string_view value) {
  return MarkLine(MarkKind::CheckBox, checked, name, value);
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Must come before the loop, which indexes b by a's length.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

std::vector<std::string> SelectionList(std::string_view name, std::string_view size,
                                       const std::vector<std::string>& items, std::string_view selected) {
  std::vector<std::string> lines = {Join({"<select multiple size=\"", size, "\" name=\"", name, "\">"})};
  for (const std::string& item : items) {
    // The first empty item ends the list, even if others follow: "a", "", "b" yields one option,
    // for "a".
    if (item.empty()) break;
    // Each item is compared on its own, so items equal but for ASCII case are all marked. An empty
    // selection marks none, because no empty item gets this far.
    const std::string_view mark = EqualIgnoringAsciiCase(selected, item) ? "selected" : "";
    lines.push_back(Join({"<option ", mark, " value=\"", item, "\">", item}));
  }
  lines.emplace_back("</select>");
  return lines;
}

}  // namespace tw
