// PanelValues: how a row of check boxes picks one of the shared values.
#include "snippets/PanelValues.h"

namespace tw {

std::string LastChecked(std::string held, std::initializer_list<Choice> boxes) {
  for (const Choice& c : boxes)
    if (c.checked) held = c.value;
  return held;
}

}  // namespace tw
