// AdvancedImage: the image tag with all its attributes and the Advanced
// Image dialog AdvancedImageDialog that builds it.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "ui/DialogForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tw {

// ------------------------------------------------------------ pure builder

enum class HorizontalAlign { None, Left, Right };

struct ImageFields {
  std::string source;     // Edit1
  std::string lowSource;  // Edit2
  std::string altText;    // Edit3
  std::string vertical;   // ComboBox1's text
  std::string border;     // Edit4
  std::string hspace;     // Edit5
  std::string vspace;     // Edit6
};

// The tag's one line, or no line at all while neither alignment is checked.
// The line is built whole: a cut would lose the tag's end.
std::vector<std::string> ImageLines(HorizontalAlign align, const ImageFields& f);

// What the browse buttons' open dialog offers.
inline const QString kImageFilter = QStringLiteral("gif files|*.gif|jpeg files|*.jpeg|all files|*.*");

// ------------------------------------------------------------------ dialog

class AdvancedImageDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit AdvancedImageDialog(const AppContext& ctx, QWidget* parent = nullptr);

  void BitBtn1Click();
  void BitBtn2Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 private:
  void Browse(QLineEdit* target);
  HorizontalAlign ChosenAlign() const;

  QLineEdit* Edit1;
  QToolButton* BitBtn1;
  QLineEdit* Edit2;
  QToolButton* BitBtn2;
  QLineEdit* Edit3;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QComboBox* ComboBox1;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

  EditBuffer Memo1;          // this dialog's own scratch memo, never shown
  QString openDialog1Name_;  // OpenDialog1's file name, shared by both browse buttons
};

}  // namespace tw
