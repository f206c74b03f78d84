// RuleOptions: the HR Options dialog, which inserts a horizontal rule.
#pragma once

#include "dialogs/Shells.h"
#include "editor/EditBuffer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tw {

// Object name Form13.
class RuleOptionsDialog : public ShellDialog {
  Q_OBJECT
 public:
  explicit RuleOptionsDialog(const FormContext& ctx, QWidget* parent = nullptr);

  void InsertRule();
  void Cancel();

  // The dialog's own scratch memo, used in place of the main window's.
  EditBuffer& Scratch() { return scratch_; }

 private:
  QLineEdit* sizeEdit_;
  QLineEdit* widthEdit_;
  QComboBox* alignList_;
  QCheckBox* noshadeCheck_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  EditBuffer scratch_;
};

}  // namespace tw
