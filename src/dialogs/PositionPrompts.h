// TForm9, TForm14, TForm15: the prompts that insert a staged text where the
// caret is when their OK is pressed.
#pragma once

#include "dialogs/Shells.h"

namespace tw {

class TForm9 : public ShellDialog {
  Q_OBJECT
 public:
  TForm9(const AppContext& ctx, QWidget* parent);
};

class TForm14 : public ShellDialog {
  Q_OBJECT
 public:
  TForm14(const AppContext& ctx, QWidget* parent);
};

class TForm15 : public ShellDialog {
  Q_OBJECT
 public:
  TForm15(const AppContext& ctx, QWidget* parent);
};

}  // namespace tw
