// TForm4: the symbol palette.
#pragma once

#include "dialogs/Shells.h"

namespace tw {

class TForm4 : public ShellDialog {
  Q_OBJECT
 public:
  TForm4(const AppContext& ctx, QWidget* parent);
};

}  // namespace tw
