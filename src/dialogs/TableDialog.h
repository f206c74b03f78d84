// TableDialog: the table builder; the lines of an empty table, the Table Data
// dialog (TableDataDialog) and the Column Width dialog (ColumnWidthDialog).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "ui/DialogForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

class SpinEdit;

// ------------------------------------------------------------ table lines

// The frame of a table as the Table Data dialog holds it.
struct TableFrame {
  std::int32_t border = 0;   // SpinEdit3, written as it stands
  std::int32_t padding = 0;  // SpinEdit4
  std::int32_t spacing = 0;  // SpinEdit5
  std::int16_t rows = 0;     // SpinEdit2 as a 16-bit count; negative builds no rows
};

// The Column Width dialog has this many width boxes; wider manual tables
// cannot be asked for.
inline constexpr int kWidthBoxes = 5;

// Column and row counts are kept as 16-bit values: a larger number wraps
// round as a 16-bit store does (65537 columns are 1 column).
constexpr std::int16_t As16Bit(std::int32_t v) { return static_cast<std::int16_t>(v); }

// Only 0 to 5 columns can have typed widths; any other count forces Auto.
constexpr bool ForcesAutoWidth(std::int16_t columns) { return columns < 0 || columns > kWidthBoxes; }

// The width text of each cell of a row: "auto" per column in automatic mode;
// the first `columns` boxes (at most five) in manual mode. A negative column
// count gives rows without cells.
std::vector<std::string> AutoWidths(std::int16_t columns);
std::vector<std::string> ManualWidths(std::int16_t columns,
                                      const std::array<std::string, kWidthBoxes>& boxes);

// The table's lines: the opening tag, per row "<tr>", one
// "<td width=" + w + "></td>" per cell width w and "</tr>", then "</table>".
// Building stops at the first line that takes the lines past `limit` bytes
// (each line counted with its CR LF): no memo could hold the rest, and the
// transfer then refuses that line as it would the whole table. Without the
// stop, 32767 x 32767 cells would be built in memory first.
std::vector<std::string> TableLines(const TableFrame& frame, const std::vector<std::string>& cellWidths,
                                    Pos limit = kEditCapacity);

// The Column Width dialog's height (pixels) for 1 to 5 columns: the rows
// shown and the OK and Clear buttons beside them, nothing more.
int ColumnWidthHeight(int columns);

// --------------------------------------------------------------- dialogs

class ColumnWidthDialog;

// Table Data: columns, rows, width mode, border, padding and spacing. Owns
// the remembered column count, which the Column Width dialog reads together
// with the other values here when its OK runs.
class TableDataDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit TableDataDialog(const AppContext& ctx, QWidget* parent = nullptr);

  // The Column Width dialog is created after this one at start-up.
  void SetColumnWidthDialog(ColumnWidthDialog* columnWidths) { columnWidths_ = columnWidths; }

  // The column count of the most recent OK, as a 16-bit value.
  std::int16_t RememberedColumns() const { return columns_; }
  // Border, padding, spacing and rows as the spin edits hold them now.
  TableFrame Frame() const;

  void Bitbtn1Click();
  void BitBtn2Click();

 private:
  SpinEdit* SpinEdit1;
  SpinEdit* SpinEdit2;
  QRadioButton* Auto;
  QRadioButton* Manual;
  SpinEdit* SpinEdit3;
  SpinEdit* SpinEdit4;
  SpinEdit* SpinEdit5;
  QPushButton* Bitbtn1;
  QPushButton* BitBtn2;
  ColumnWidthDialog* columnWidths_ = nullptr;
  std::int16_t columns_ = 0;  // set from SpinEdit1 on every OK
};

// Column Width: one width text per column, for up to five columns.
class ColumnWidthDialog : public DialogForm {
  Q_OBJECT
 public:
  ColumnWidthDialog(const AppContext& ctx, const TableDataDialog& tableData, QWidget* parent = nullptr);

  // Shows the rows of the first `columns` (1 to 5) columns and fits the
  // height to them.
  void ArrangeRows(int columns);

  void Button1Click();
  void Button2Click();

 private:
  const TableDataDialog& tableData_;
  std::array<QLabel*, kWidthBoxes> labels_{};
  std::array<QLineEdit*, kWidthBoxes> boxes_{};  // col1, Col2, Col3, Col4, col5
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tw
