// TForm10: the form element builder.
#pragma once

#include "dialogs/Shells.h"

namespace tw {

class TForm10 : public ShellDialog {
  Q_OBJECT
 public:
  TForm10(const AppContext& ctx, QWidget* parent);
};

}  // namespace tw
