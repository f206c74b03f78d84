// AboutBox: the About box (object name form16): the program's name, version and what it is.
#pragma once

#include "ui/DialogForm.h"

class QPushButton;

namespace tw {

class AboutBox : public DialogForm {
  Q_OBJECT
 public:
  AboutBox(const FormContext& ctx, QWidget* parent);
  void Close() { hide(); }
};

}  // namespace tw
