// BodyProperties: the Body Properties dialog, which replaces the document
// with a standard page skeleton around the body tag it builds.
#pragma once

#include <QString>
#include <array>

#include "snippets/BodyPage.h"
#include "ui/DialogForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tw {

// Object name Form7.
class BodyPropertiesDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit BodyPropertiesDialog(const FormContext& ctx, QWidget* parent = nullptr);
  // The page it writes is a new one, and new pages are Windows-1252.
  TextEncoding DocumentEncoding() const override { return TextEncoding::Windows1252; }

  void ChooseBackgroundImage();
  void WritePage();
  void ClearValues();
  void Cancel();

  // The background image's name part, which no control shows.
  const QString& BackgroundImageName() const { return backgroundImage_; }

 private:
  // One colour: its label, the list of named colours and the edit that the
  // list's pick fills.
  struct ColourRow {
    QLabel* label;
    QComboBox* list;
    QLineEdit* value;
  };
  enum Row { kBackground, kText, kLink, kVisitedLink, kActiveLink, kRows };

  // Puts the value of the list's picked colour into the row's edit.
  static void FillFromList(const ColourRow& row);
  std::string ValueOf(Row row) const;

  std::array<ColourRow, kRows> rows_{};
  QCheckBox* fixedCheck_;      // CheckBox1
  QPushButton* imageButton_;   // Button1
  QPushButton* okButton_;      // Button2
  QPushButton* clearButton_;   // Button3
  QPushButton* cancelButton_;  // button4

  QString backgroundImage_;           // name part of the chosen image, or empty
  RememberingOpenDialog openDialog_;  // offers the image chosen last
};

}  // namespace tw
