// TableDialog: Table Data and Column Width.
#include "dialogs/TableDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "ui/SpinEdit.h"

namespace tw {

// These are outer heights: both callers subtract kDecorationHeight before resizing. Counts up to
// 3, zero included, share the smallest height, and a count above 4 gets the five-row one.
int ColumnWidthHeight(int columns) {
  if (columns <= 3) return 123;
  if (columns == 4) return 156;
  return 195;
}

// ------------------------------------------------------------- Table Data

namespace {

SpinEdit* MakeSpin(QWidget* parent, const char* name, int x, int y) {
  auto* s = Named<SpinEdit>(parent, name);
  s->setGeometry(x, y, 105, 24);
  return s;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect r) {
  auto* b = Named<QPushButton>(parent, name, caption);
  b->setGeometry(r);
  return b;
}

}  // namespace

TableDataDialog::TableDataDialog(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form2"), QStringLiteral("Table Data"), ctx, parent) {
  resize(277, 292 - kDecorationHeight);
  // Labels on the left, their fields in one column on the right, 32 pixels
  // a row.
  constexpr int fx = 145, y0 = 16, dy = 32;
  // Labels sit 4 pixels below the top of their row to line up with the text in the 24-pixel
  // fields: the Border row has its field at y = 16 + 96 = 112 and its label at 116.
  MakeLabel(this, "Label1", QStringLiteral("Number of Columns: "), 16, y0 + 4);
  columnsSpin_ = MakeSpin(this, "SpinEdit1", fx, y0);
  MakeLabel(this, "Label2", QStringLiteral("Number of Rows:"), 16, y0 + dy + 4);
  rowsSpin_ = MakeSpin(this, "SpinEdit2", fx, y0 + dy);
  MakeLabel(this, "Label3", QStringLiteral("Column Width:"), 16, y0 + 2 * dy + 4);
  // Auto and Manual share this parent and nothing else is a radio button
  // here, so they form one exclusive group.
  autoWidth_ = Named<QRadioButton>(this, "Auto", QStringLiteral("Auto"));
  autoWidth_->setGeometry(fx, y0 + 2 * dy, 56, 24);
  autoWidth_->setChecked(true);
  manualWidth_ = Named<QRadioButton>(this, "Manual", QStringLiteral("Manual"));
  manualWidth_->setGeometry(fx + 56, y0 + 2 * dy, 72, 24);
  MakeLabel(this, "Label4", QStringLiteral("Border:"), 16, y0 + 3 * dy + 4);
  borderSpin_ = MakeSpin(this, "SpinEdit3", fx, y0 + 3 * dy);
  MakeLabel(this, "Label5", QStringLiteral("Cell Padding:"), 16, y0 + 4 * dy + 4);
  paddingSpin_ = MakeSpin(this, "SpinEdit4", fx, y0 + 4 * dy);
  MakeLabel(this, "Label6", QStringLiteral("Cell Spacing:"), 16, y0 + 5 * dy + 4);
  spacingSpin_ = MakeSpin(this, "SpinEdit5", fx, y0 + 5 * dy);

  okButton_ = MakeButton(this, "Bitbtn1", QStringLiteral("&OK"), QRect(40, 230, 90, 32));
  IconOnFirstShow(okButton_, QStyle::SP_DialogOkButton);
  cancelButton_ = MakeButton(this, "BitBtn2", QStringLiteral("&Cancel"), QRect(147, 230, 90, 32));
  IconOnFirstShow(cancelButton_, QStyle::SP_DialogCancelButton);

  ChainTabs({columnsSpin_, rowsSpin_, autoWidth_, manualWidth_, borderSpin_, paddingSpin_, spacingSpin_,
             okButton_, cancelButton_});

  Wire(okButton_, [this] { BuildTable(); });
  Wire(cancelButton_, [this] { Cancel(); });
}

// Reads the fields at each call, so ColumnWidthDialog gets what they hold when its own OK runs.
// Rows are narrowed to 16 bits, as the column count is; the other three go through as they are.
TableFrame TableDataDialog::Frame() const {
  return {borderSpin_->Value(), paddingSpin_->Value(), spacingSpin_->Value(), As16Bit(rowsSpin_->Value())};
}

void TableDataDialog::BuildTable() {
  // Stored before any branch, because ColumnWidthDialog reads it through RememberedColumns() after
  // this call has returned. Later edits of the spin box do not reach it until the next OK.
  columns_ = As16Bit(columnsSpin_->Value());
  if (ForcesAutoWidth(columns_)) {
    Context().platform.ShowMessage(
        MessageSpec{QStringLiteral("Please note all tables with 6 or more columns will be auto width"),
                    QStringLiteral("Confirm"), MsgIcon::Question, {MsgButton::Ok}, MsgButton::Ok,
                    MsgButton::Ok});
    // Checking Auto unchecks Manual through their exclusive group, so the manual branch below is
    // skipped: seven columns with Manual chosen give the message and then an automatic table. The
    // choice stays on Auto afterwards.
    autoWidth_->setChecked(true);
  }
  if (manualWidth_->isChecked()) {
    hide();
    // No columns, nothing to ask widths for, and nothing is inserted.
    ColumnWidthDialog* columnWidths = columns_ > 0 && columnWidths_ ? columnWidths_() : nullptr;
    // Null when columns_ is zero or negative, when no source was set, or when the source returned
    // none; this dialog is then hidden and nothing follows.
    if (columnWidths) {
      columnWidths->ArrangeRows(columns_);
      columnWidths->ShowModeless();
    }
    return;
  }
  ScratchTransfer(Context().Transfer(), TableLines(Frame(), AutoWidths(columns_)));
  // Stays open behind the main window, ready for the next table.
  if (Context().focusEditor) Context().focusEditor();
}

void TableDataDialog::Cancel() { hide(); }

// ----------------------------------------------------------- Column Width

ColumnWidthDialog::ColumnWidthDialog(const FormContext& ctx, const TableDataDialog& tableData, QWidget* parent)
    : DialogForm(QStringLiteral("Form3"), QStringLiteral("Column Width"), ctx, parent),
      tableData_(tableData) {
  resize(339, ColumnWidthHeight(kWidthBoxes) - kDecorationHeight);
  // Rows 31 pixels apart, so the stepped outer heights show exactly the rows
  // that are visible; OK and Clear stand beside the first two rows.
  static const char* const labelNames[kWidthBoxes] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
  static const char* const boxNames[kWidthBoxes] = {"col1", "Col2", "Col3", "Col4", "col5"};
  for (int i = 0; i < kWidthBoxes; ++i) {
    // Rows start at y = 8, 39, 70, 101 and 132; the first two stand level with the buttons at 6
    // and 37.
    const int y = 8 + 31 * i;
    labels_[i] = MakeLabel(this, labelNames[i], QStringLiteral("Column %1 Width").arg(i + 1), 12, y + 4);
    boxes_[i] = Named<QLineEdit>(this, boxNames[i], QStringLiteral("Auto"));
    boxes_[i]->setGeometry(120, y, 110, 24);
    labels_[i]->setVisible(i == 0);
    boxes_[i]->setVisible(i == 0);
  }
  okButton_ = MakeButton(this, "Button1", QStringLiteral("&OK"), QRect(245, 6, 80, 28));
  clearButton_ = MakeButton(this, "Button2", QStringLiteral("&Clear"), QRect(245, 37, 80, 28));

  // The chain holds all the boxes, hidden ones too: Qt passes over invisible widgets when Tab is
  // pressed, so the order need not be rebuilt for each column count.
  std::vector<QWidget*> order(boxes_.begin(), boxes_.end());
  order.insert(order.end(), {okButton_, clearButton_});
  ChainTabs(order);

  Wire(okButton_, [this] { BuildTable(); });
  Wire(clearButton_, [this] { ClearWidths(); });
}

void ColumnWidthDialog::ArrangeRows(int columns) {
  // Hidden boxes keep their text, so widths typed for five columns return when those rows are
  // shown again.
  for (int i = 0; i < kWidthBoxes; ++i) {
    labels_[i]->setVisible(i < columns);
    boxes_[i]->setVisible(i < columns);
  }
  resize(width(), ColumnWidthHeight(columns) - kDecorationHeight);
}

void ColumnWidthDialog::BuildTable() {
  hide();
  std::array<std::string, kWidthBoxes> texts;
  // Every box is read, hidden ones included, so texts may hold leftovers beyond the current table;
  // the count passed along with it tells how many columns there are.
  for (int i = 0; i < kWidthBoxes; ++i) texts[i] = FieldBytes(boxes_[i]);
  ScratchTransfer(Context().Transfer(),
                  TableLines(tableData_.Frame(), ManualWidths(tableData_.RememberedColumns(), texts)));
  if (Context().focusEditor) Context().focusEditor();
}

void ColumnWidthDialog::ClearWidths() {
  // Leaves the boxes empty, not back at the initial "Auto", and clears the hidden ones as well.
  for (auto* b : boxes_) b->clear();
}

}  // namespace tw
