// FormProperties: the lines of form elements and the Form Properties dialog
// FormPropertiesDialog, five stacked panels that each insert one kind of element.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/EditBuffer.h"
#include "ui/DialogForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

class MemoView;

// ------------------------------------------------------------ pure builder

// Lines are built whole, however long the fields: a cut line would lose the
// end of its tag.

// The form skeleton with its submit and reset buttons; `action` is the
// mail form address.
std::vector<std::string> FormSkeleton(std::string_view action);

enum class InputKind { Text, TextArea };

// A text input (x the size, y the maximum length) or a text area (x the
// rows, y the columns).
std::string InputLine(InputKind kind, std::string_view name, std::string_view x, std::string_view y);

std::string RadioLine(bool checked, std::string_view name, std::string_view value);
std::string CheckBoxLine(bool checked, std::string_view name, std::string_view value);

// Equal but for the case of the letters A to Z; other bytes must match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// The selection list: one option per item up to the first empty one, marked
// "selected" where it equals `selected` in the sense above.
std::vector<std::string> SelectionList(std::string_view name, std::string_view size,
                                       const std::vector<std::string>& items, std::string_view selected);

// ------------------------------------------------------------------ dialog

class FormPropertiesDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit FormPropertiesDialog(const AppContext& ctx, QWidget* parent = nullptr);

  // The Forms menu entries: size the window, change the panels, show it.
  void Form1Click();
  void Input1Click();
  void Textarea1Click();
  void Radiobutton9Click();
  void Checkbox1Click();
  void Combobox1Click();

  void Button9Click();
  void Button10Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void Button14Click();

  // The items box's text, for tests and the list builder.
  EditBuffer& ItemsBuffer() { return memo3Buffer_; }

 private:
  // Shows `panel` over the others already shown, sizes the window to the
  // outer size given and brings it up with the keyboard in the top panel.
  void ShowWithPanel(QGroupBox* panel, int outerWidth, int outerHeight);
  // Only the topmost visible panel takes keys; those under it are disabled.
  void ArrangeStack();
  QGroupBox* TopPanel() const;
  QWidget* FirstField(QGroupBox* panel) const;
  void Insert(const std::vector<std::string>& lines);

  QGroupBox* GroupBox3;
  QLabel* Label4;
  QLineEdit* Edit5;
  QPushButton* Button9;
  QPushButton* Button10;

  QGroupBox* GroupBox2;
  QLabel* Label2;
  QLineEdit* Edit3;
  QLabel* Label3;
  QLineEdit* Edit4;
  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* Button6;
  QPushButton* Button7;
  QPushButton* Button8;

  QGroupBox* GroupBox1;
  QLineEdit* Edit2;
  QLineEdit* Edit6;
  QRadioButton* RadioButton1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

  QGroupBox* GroupBox4;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QCheckBox* CheckBox1;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button11;

  QGroupBox* GroupBox5;
  QLineEdit* Edit9;
  QLineEdit* Edit10;
  EditBuffer memo3Buffer_;  // Memo3's text, wrapped at the box's width
  MemoView* Memo3;
  QLineEdit* Edit11;
  QPushButton* Button12;
  QPushButton* Button13;
  QPushButton* Button14;

  // Bottom to top.
  std::array<QGroupBox*, 5> stack_{};

  EditBuffer Memo2;  // this dialog's own scratch memo, never shown
};

}  // namespace tw
