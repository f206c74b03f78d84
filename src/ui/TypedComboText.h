// KeepTypedText: makes an editable list take typed text exactly as typed.
#pragma once

class QComboBox;

namespace tw {

// No completion, and Enter does not look the text up among the items, so
// typing never picks an item nor changes what was typed (picking one from
// the list or with the arrow keys still does).
void KeepTypedText(QComboBox* combo);

}  // namespace tw
