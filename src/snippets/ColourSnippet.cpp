// ColourSnippet: the font-colour snippet.
#include "snippets/ColourSnippet.h"

namespace tw {

std::optional<ColourSnippet> ColourChoiceSnippet(int choice, std::string_view custom) {
  std::string_view value;
  // Choices count from 1 and the array from 0, so choice 1 reads entry 0.
  if (choice >= 1 && choice <= static_cast<int>(NamedColours.size()))
    value = NamedColours[static_cast<std::size_t>(choice - 1)].value;
  else if (choice == kCustomChoice)
    value = custom;
  else
    return std::nullopt;
  const std::string open = "<font color=\"" + std::string(value) + "\">";
  // The opening tag's length is the caret offset: for "red" it is 18, just before "</font>".
  return ColourSnippet{open + "</font>", static_cast<Pos>(open.size())};
}

}  // namespace tw
