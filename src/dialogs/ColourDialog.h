// ColourDialog: the Colour Selection dialog, which inserts a font-colour tag
// pair for one of sixteen named colours or a custom one.
#pragma once

#include <array>

#include "editor/EditBuffer.h"
#include "snippets/ColourSnippet.h"
#include "ui/DialogForm.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

// Object name Form5.
class ColourSelectionDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit ColourSelectionDialog(const FormContext& ctx, QWidget* parent = nullptr);

  void InsertColour();
  void Cancel();

 private:
  int CheckedChoice() const;

  // The named colours' buttons in NamedColours' order (RadioButton1..16),
  // then Custom Colour (RadioButton17).
  std::array<QRadioButton*, kCustomChoice> radios_{};
  QLineEdit* customEdit_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  EditBuffer scratch_;  // this dialog's own hidden scratch memo
};

}  // namespace tw
