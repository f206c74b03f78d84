// KeepTypedText: makes a list editable, taking typed text exactly as typed.
#pragma once

class QComboBox;

namespace tw {

// Makes the list editable with no completion, and Enter does not look the
// text up among the items, so typing never picks an item nor changes what
// was typed (picking one from the list or with the arrow keys still does).
void KeepTypedText(QComboBox* combo);

}  // namespace tw
