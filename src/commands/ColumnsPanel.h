// ColumnsPanel: the Multiple Columns panel (GroupBox4), shown by Layout >
// Multiple Columns, which builds a multiple-column pair.
#pragma once

#include "commands/SnippetPanel.h"

class QPushButton;

namespace tw {

class ColumnsPanel : public SnippetPanel {
  Q_OBJECT
 public:
  ColumnsPanel(const FormContext& ctx, QWidget* parent);

  void Open();            // Layout > Multiple Columns
  void InsertColumns();   // OK: the caret ends after both lines

 private:
  SpinEdit* columnsField_;  // SpinEdit12
  SpinEdit* widthField_;    // SpinEdit13
  SpinEdit* gutterField_;   // SpinEdit14
  QPushButton* okButton_;      // Button8
  QPushButton* cancelButton_;  // Button9
};

}  // namespace tw
