// TForm13: the horizontal rule dialog.
#pragma once

#include "dialogs/Shells.h"

namespace tw {

class TForm13 : public ShellDialog {
  Q_OBJECT
 public:
  TForm13(const AppContext& ctx, QWidget* parent);
};

}  // namespace tw
