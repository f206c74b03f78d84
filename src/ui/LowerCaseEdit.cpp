// LowerCaseEdit: folds the text after every change, keeping the cursor.
#include "ui/LowerCaseEdit.h"

namespace tw {

LowerCaseEdit::LowerCaseEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
    QString lower = t.toLower();
    if (lower == t) return;
    int pos = cursorPosition();
    setText(lower);
    setCursorPosition(pos);
  });
}

LowerCaseEdit::LowerCaseEdit(const QString& text, QWidget* parent) : LowerCaseEdit(parent) {
  setText(text);
}

}  // namespace tw
