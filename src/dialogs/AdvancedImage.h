// TForm11: the advanced image dialog.
#pragma once

#include "dialogs/Shells.h"

namespace tw {

class TForm11 : public ShellDialog {
  Q_OBJECT
 public:
  TForm11(const AppContext& ctx, QWidget* parent);
};

}  // namespace tw
