// RuleOptions: the horizontal rule line and the HR Options dialog (RuleOptionsDialog).
#pragma once

#include <string>

#include "dialogs/Shells.h"
#include "editor/EditBuffer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tw {

// "<hr size=\"" + size + "\" width=\"" + width + "\" align=\"" + align + "\">",
// with " noshade" before the ">" when asked; the texts go in as they stand.
std::string RuleLine(const std::string& size, const std::string& width, const std::string& align,
                     bool noshade);

class RuleOptionsDialog : public ShellDialog {
  Q_OBJECT
 public:
  RuleOptionsDialog(const AppContext& ctx, QWidget* parent);

  void Button1Click();  // Ok
  void Button2Click();  // Cancel

  // The dialog's own scratch memo, used in place of the main window's.
  EditBuffer& Memo1() { return memo1_; }

 private:
  QLineEdit* Edit1;      // size
  QLineEdit* Edit2;      // width
  QComboBox* ComboBox1;  // align
  QCheckBox* CheckBox1;  // noshade
  QPushButton* Button1;
  QPushButton* Button2;
  EditBuffer memo1_;
};

}  // namespace tw
