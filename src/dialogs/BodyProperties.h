// BodyProperties: the body tag builder and the Body Properties dialog BodyPropertiesDialog,
// which replaces the document with a standard page skeleton.
#pragma once

#include <string>
#include <vector>

#include "ui/DialogForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tw {

// ------------------------------------------------------------ pure builder

struct BodyValues {
  std::string bgcolor;     // Edit1
  std::string text;        // Edit2
  std::string link;        // Edit3
  std::string vlink;       // Edit4
  std::string alink;       // Edit5
  std::string background;  // the image's name part; empty: no image
  bool fixed = false;      // CheckBox1
};

// The body start tag; every colour attribute is written even when empty.
std::string BodyLine(const BodyValues& v);

// The lines the transfer carries: the head and the body tag, then an empty line.
std::vector<std::string> StandardPageTransferLines(const std::string& body);

// Empties the editor, transfers the six lines through the scratch memo, then
// writes the rest of the page directly: the closing lines at the end and one
// more empty line at display line 6, where the caret stays. With word wrap on
// and a body tag of three or more display lines, that line break falls inside
// the tag, as the line view dictates.
void WriteStandardPage(const TransferTarget& t, const std::string& body);

// ------------------------------------------------------------------ dialog

class BodyPropertiesDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit BodyPropertiesDialog(const AppContext& ctx, QWidget* parent = nullptr);

  void ComboBox1Click();
  void ComboBox2Click();
  void ComboBox3Click();
  void ComboBox4Click();
  void ComboBox5Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void button4Click();

  // The background image's name part, which no control shows.
  const QString& BackgroundImageName() const { return backgroundImage_; }

 private:
  // Puts the value of the list's picked colour into the paired edit.
  static void FillFromList(const QComboBox* list, QLineEdit* edit);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QComboBox* ComboBox3;
  QComboBox* ComboBox4;
  QComboBox* ComboBox5;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* button4;

  QString backgroundImage_;    // F: name part of the chosen image, or empty
  QString openDialog1Name_;    // OpenDialog1's file name, offered again next time
};

}  // namespace tw
