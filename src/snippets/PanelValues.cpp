// PanelValues: how a row of check boxes picks one of the shared values.
#include "snippets/PanelValues.h"

namespace tw {

void ApplyChoices(std::string& value, std::initializer_list<Choice> boxes) {
  for (const Choice& c : boxes)
    if (c.checked) value = c.value;
}

}  // namespace tw
