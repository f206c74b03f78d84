// TableDialog: the table builder's two dialogs, Table Data
// (TableDataDialog) and Column Width (ColumnWidthDialog).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "snippets/TableLines.h"
#include "ui/DialogForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

class SpinEdit;

// The Column Width dialog's height (pixels) for 1 to 5 columns: the rows
// shown and the OK and Clear buttons beside them, nothing more.
int ColumnWidthHeight(int columns);

class ColumnWidthDialog;

// Table Data (object name Form2): columns, rows, width mode, border, padding
// and spacing. Owns the remembered column count, which the Column Width
// dialog reads together with the other values here when its OK runs.
class TableDataDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit TableDataDialog(const FormContext& ctx, QWidget* parent = nullptr);

  // The Column Width dialog is created after this one at start-up.
  void SetColumnWidthDialog(ColumnWidthDialog* columnWidths) {
    columnWidths_ = [columnWidths] { return columnWidths; };
  }
  // The same, from where it is made when first needed.
  void SetColumnWidthDialog(std::function<ColumnWidthDialog*()> columnWidths) {
    columnWidths_ = std::move(columnWidths);
  }

  // The column count of the most recent OK, as a 16-bit value.
  std::int16_t RememberedColumns() const { return columns_; }
  // Border, padding, spacing and rows as the spin edits hold them now.
  TableFrame Frame() const;

  // OK: inserts an automatic table, or asks the Column Width dialog for
  // the widths of a manual one.
  void BuildTable();
  void Cancel();

 private:
  SpinEdit* columnsSpin_;        // SpinEdit1
  SpinEdit* rowsSpin_;           // SpinEdit2
  QRadioButton* autoWidth_;      // Auto
  QRadioButton* manualWidth_;    // Manual
  SpinEdit* borderSpin_;         // SpinEdit3
  SpinEdit* paddingSpin_;        // SpinEdit4
  SpinEdit* spacingSpin_;        // SpinEdit5
  QPushButton* okButton_;        // Bitbtn1
  QPushButton* cancelButton_;    // BitBtn2
  std::function<ColumnWidthDialog*()> columnWidths_;
  std::int16_t columns_ = 0;  // set from the column count on every OK
};

// Column Width (object name Form3): one width text per column, for up to
// five columns.
class ColumnWidthDialog : public DialogForm {
  Q_OBJECT
 public:
  ColumnWidthDialog(const FormContext& ctx, const TableDataDialog& tableData, QWidget* parent = nullptr);

  // Shows the rows of the first `columns` (1 to 5) columns and fits the
  // height to them.
  void ArrangeRows(int columns);

  // OK: inserts the table with the widths typed here.
  void BuildTable();
  void ClearWidths();

 private:
  const TableDataDialog& tableData_;
  std::array<QLabel*, kWidthBoxes> labels_{};
  std::array<QLineEdit*, kWidthBoxes> boxes_{};  // col1, Col2, Col3, Col4, col5
  QPushButton* okButton_;     // Button1
  QPushButton* clearButton_;  // Button2
};

}  // namespace tw
