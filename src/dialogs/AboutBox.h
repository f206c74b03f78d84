// Tform16: the About box: the program's name, version and what it is.
#pragma once

#include "ui/DialogForm.h"

class QPushButton;

namespace tw {

class Tform16 : public DialogForm {
  Q_OBJECT
 public:
  Tform16(const AppContext& ctx, QWidget* parent);
  void OKButtonClick() { hide(); }
};

}  // namespace tw
