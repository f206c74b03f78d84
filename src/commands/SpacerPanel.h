// SpacerPanel: the Spacer panel (GroupBox7), shown by Layout > Spacer,
// which builds a spacer line.
#pragma once

#include "commands/SnippetPanel.h"

class QPushButton;
class QRadioButton;

namespace tw {

class SpacerPanel : public SnippetPanel {
  Q_OBJECT
 public:
  SpacerPanel(const FormContext& ctx, QWidget* parent);

  void Open();          // Layout > Spacer
  void InsertSpacer();  // OK

 private:
  QRadioButton* horizontalButton_;  // RadioButton12
  QRadioButton* verticalButton_;    // RadioButton13
  SpinEdit* sizeField_;             // SpinEdit16
  QPushButton* okButton_;           // Button13
  QPushButton* cancelButton_;       // Button14
};

}  // namespace tw
