// FormElements: the lines of a form and of its elements: text inputs, text
// areas, radio buttons, check boxes and selection lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Lines are built whole, however long the fields: a cut line would lose the
// end of its tag.

// The form skeleton with its submit and reset buttons; `action` is the
// mail form address.
std::vector<std::string> FormSkeleton(std::string_view action);

enum class InputKind { Text, TextArea };

// A text input (x the size, y the maximum length) or a text area (x the
// rows, y the columns).
std::string InputLine(InputKind kind, std::string_view name, std::string_view x, std::string_view y);

// A radio button or a check box: the two share one shape.
enum class MarkKind { Radio, CheckBox };
std::string MarkLine(MarkKind kind, bool checked, std::string_view name, std::string_view value);
std::string RadioLine(bool checked, std::string_view name, std::string_view value);
std::string CheckBoxLine(bool checked, std::string_view name, std::string_view value);

// Equal but for the case of the letters A to Z; other bytes must match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// The selection list: one option per item up to the first empty one, marked
// "selected" where it equals `selected` in the sense above.
std::vector<std::string> SelectionList(std::string_view name, std::string_view size,
                                       const std::vector<std::string>& items, std::string_view selected);

}  // namespace tw
