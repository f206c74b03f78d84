// GotoLine: Edit > Go to Line, a small window over the main window that puts
// the caret at the start of a hard line chosen by its number.
#pragma once

#include <QString>
#include <optional>

#include "editor/LineMap.h"
#include "ui/DialogForm.h"

class QLineEdit;
class QPushButton;

namespace tw {

// The number typed, when it is a positive whole number (digits only, blanks
// around allowed); one too big to hold is as good as the last line.
std::optional<LineNo> ParseLineNumber(const QString& text);

// Where the caret goes for hard line `number` (from 1): that line's first
// character, or the last line's for a number past the end.
Pos StartOfNumberedLine(const EditBuffer& buffer, LineNo number);

// Object name GotoLineDialog; Label1, Edit1 (the line number), Button1 (OK,
// pressed by Enter), Button2 (Cancel, or Escape), which hides it.
class GotoLineDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit GotoLineDialog(const FormContext& ctx, QWidget* parent = nullptr);

  // Shows the window with the caret's line number in its field, selected.
  void Open();
  // OK: moves the caret and hides the window; throws CommandError for a
  // text that is no line number, leaving the window up and the text selected.
  void GoToTypedLine();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLineEdit* numberField_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};

}  // namespace tw
