// The dialogs whose controls come later: each already has its class, its
// instance name, its caption and its size, so start-up creates them in order.
#pragma once

#include "ui/DialogForm.h"

namespace tw {

class ShellDialog : public DialogForm {
  Q_OBJECT
 public:
  ShellDialog(const QString& objectName, const QString& caption, QSize size, const AppContext& ctx,
              QWidget* parent, bool promptStyle = false);
};

class TForm10 : public ShellDialog {
  Q_OBJECT
 public:
  TForm10(const AppContext& ctx, QWidget* parent);
};

class TForm11 : public ShellDialog {
  Q_OBJECT
 public:
  TForm11(const AppContext& ctx, QWidget* parent);
};

class TForm13 : public ShellDialog {
  Q_OBJECT
 public:
  TForm13(const AppContext& ctx, QWidget* parent);
};

class TForm4 : public ShellDialog {
  Q_OBJECT
 public:
  TForm4(const AppContext& ctx, QWidget* parent);
};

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
