// AdvancedImage: the Advanced Image dialog, which inserts an image tag with
// all its attributes.
#pragma once

#include <QString>

#include "editor/EditBuffer.h"
#include "snippets/ImageTag.h"
#include "ui/DialogForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tw {

// What the browse buttons' open dialog offers.
inline const QString kImageFilter = QStringLiteral("gif files|*.gif|jpeg files|*.jpeg|all files|*.*");

// Object name Form11.
class AdvancedImageDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit AdvancedImageDialog(const FormContext& ctx, QWidget* parent = nullptr);

  void BrowseSource();
  void BrowseLowSource();
  void InsertImage();
  void ClearFields();
  void Cancel();

 private:
  void Browse(QLineEdit* target);
  HorizontalAlign ChosenAlign() const;

  QLineEdit* sourceEdit_;          // Edit1
  QToolButton* browseSource_;      // BitBtn1
  QLineEdit* lowSourceEdit_;       // Edit2
  QToolButton* browseLowSource_;   // BitBtn2
  QLineEdit* altTextEdit_;         // Edit3
  QRadioButton* alignLeft_;        // RadioButton1
  QRadioButton* alignRight_;       // RadioButton2
  QComboBox* verticalList_;        // ComboBox1
  QLineEdit* borderEdit_;          // Edit4
  QLineEdit* hspaceEdit_;          // Edit5
  QLineEdit* vspaceEdit_;          // Edit6
  QPushButton* okButton_;          // Button1
  QPushButton* clearButton_;       // Button2
  QPushButton* cancelButton_;      // Button3

  EditBuffer scratch_;                // this dialog's own scratch memo, never shown
  RememberingOpenDialog openDialog_;  // shared by both browse buttons
};

}  // namespace tw
