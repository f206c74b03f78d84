// ShellDialog: a dialog window with its instance name, caption and size set,
// and the fixed, always-on-top frame of the caret prompts when asked.
#pragma once

#include "ui/DialogForm.h"

namespace tw {

class ShellDialog : public DialogForm {
  Q_OBJECT
 public:
  ShellDialog(const QString& objectName, const QString& caption, QSize size, const FormContext& ctx,
              QWidget* parent, bool promptStyle = false);
};

}  // namespace tw
