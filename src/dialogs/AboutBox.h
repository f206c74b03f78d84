// AboutBox: the About box: the program's name, version and what it is.
#pragma once

#include "ui/DialogForm.h"

class QPushButton;

namespace tw {

class AboutBox : public DialogForm {
  Q_OBJECT
 public:
  AboutBox(const AppContext& ctx, QWidget* parent);
  void OKButtonClick() { hide(); }
};

}  // namespace tw
