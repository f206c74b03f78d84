// TableDialog: table lines, Table Data and Column Width.
#include "dialogs/TableDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "snippets/CappedLines.h"
#include "ui/Cp1252.h"
#include "ui/SpinEdit.h"

namespace tw {

// ------------------------------------------------------------ table lines

std::vector<std::string> AutoWidths(std::int16_t columns) {
  return std::vector<std::string>(static_cast<std::size_t>(std::max<int>(columns, 0)), "auto");
}

std::vector<std::string> ManualWidths(std::int16_t columns,
                                      const std::array<std::string, kWidthBoxes>& boxes) {
  const int n = std::clamp<int>(columns, 0, kWidthBoxes);
  return {boxes.begin(), boxes.begin() + n};
}

std::vector<std::string> TableLines(const TableFrame& frame, const std::vector<std::string>& cellWidths,
                                    Pos limit) {
  CappedLines lines(limit);
  auto add = [&](std::string line) { return lines.Add(std::move(line)); };
  if (!add("<table border=" + std::to_string(frame.border) + " cellpadding=" +
           std::to_string(frame.padding) + " cellspacing=" + std::to_string(frame.spacing) + ">"))
    return lines.Take();
  for (int r = 0; r < frame.rows; ++r) {
    if (!add("<tr>")) return lines.Take();
    for (const auto& w : cellWidths)
      if (!add("<td width=" + w + "></td>")) return lines.Take();
    if (!add("</tr>")) return lines.Take();
  }
  add("</table>");
  return lines.Take();
}

int ColumnWidthHeight(int columns) {
  if (columns <= 3) return 123;
  if (columns == 4) return 156;
  return 195;
}

// ------------------------------------------------------------- Table Data

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* l = Named<QLabel>(parent, name, caption);
  l->move(x, y);
  l->adjustSize();
  return l;
}

SpinEdit* MakeSpin(QWidget* parent, const char* name, int x, int y) {
  auto* s = new SpinEdit(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setGeometry(x, y, 105, 24);
  return s;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect r) {
  auto* b = Named<QPushButton>(parent, name, caption);
  b->setGeometry(r);
  return b;
}

}  // namespace

TableDataDialog::TableDataDialog(const AppContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form2"), QStringLiteral("Table Data"), ctx, parent) {
  resize(277, 292);
  // Labels on the left, their fields in one column on the right, 32 pixels
  // a row.
  constexpr int fx = 145, y0 = 16, dy = 32;
  MakeLabel(this, "Label1", QStringLiteral("Number of Columns: "), 16, y0 + 4);
  SpinEdit1 = MakeSpin(this, "SpinEdit1", fx, y0);
  MakeLabel(this, "Label2", QStringLiteral("Number of Rows:"), 16, y0 + dy + 4);
  SpinEdit2 = MakeSpin(this, "SpinEdit2", fx, y0 + dy);
  MakeLabel(this, "Label3", QStringLiteral("Column Width:"), 16, y0 + 2 * dy + 4);
  // Auto and Manual share this parent and nothing else is a radio button
  // here, so they form one exclusive group.
  Auto = new QRadioButton(QStringLiteral("Auto"), this);
  Auto->setObjectName(QStringLiteral("Auto"));
  Auto->setGeometry(fx, y0 + 2 * dy, 56, 24);
  Auto->setChecked(true);
  Manual = new QRadioButton(QStringLiteral("Manual"), this);
  Manual->setObjectName(QStringLiteral("Manual"));
  Manual->setGeometry(fx + 56, y0 + 2 * dy, 72, 24);
  MakeLabel(this, "Label4", QStringLiteral("Border:"), 16, y0 + 3 * dy + 4);
  SpinEdit3 = MakeSpin(this, "SpinEdit3", fx, y0 + 3 * dy);
  MakeLabel(this, "Label5", QStringLiteral("Cell Padding:"), 16, y0 + 4 * dy + 4);
  SpinEdit4 = MakeSpin(this, "SpinEdit4", fx, y0 + 4 * dy);
  MakeLabel(this, "Label6", QStringLiteral("Cell Spacing:"), 16, y0 + 5 * dy + 4);
  SpinEdit5 = MakeSpin(this, "SpinEdit5", fx, y0 + 5 * dy);

  Bitbtn1 = MakeButton(this, "Bitbtn1", QStringLiteral("&OK"), QRect(40, 230, 90, 32));
  IconOnFirstShow(Bitbtn1, QStyle::SP_DialogOkButton);
  BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("&Cancel"), QRect(147, 230, 90, 32));
  IconOnFirstShow(BitBtn2, QStyle::SP_DialogCancelButton);

  QWidget* order[] = {SpinEdit1, SpinEdit2, Auto, Manual, SpinEdit3, SpinEdit4, SpinEdit5, Bitbtn1, BitBtn2};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  Wire(Bitbtn1, [this] { Bitbtn1Click(); });
  Wire(BitBtn2, [this] { BitBtn2Click(); });
}

TableFrame TableDataDialog::Frame() const {
  return {SpinEdit3->Value(), SpinEdit4->Value(), SpinEdit5->Value(), As16Bit(SpinEdit2->Value())};
}

void TableDataDialog::Bitbtn1Click() {
  columns_ = As16Bit(SpinEdit1->Value());
  if (ForcesAutoWidth(columns_)) {
    Context().platform.ShowMessage(
        MessageSpec{QStringLiteral("Please note all tables with 6 or more columns will be auto width"),
                    QStringLiteral("Confirm"), MsgIcon::Question, {MsgButton::Ok}, MsgButton::Ok,
                    MsgButton::Ok});
    Auto->setChecked(true);
  }
  if (Manual->isChecked()) {
    hide();
    // No columns, nothing to ask widths for, and nothing is inserted.
    if (columns_ > 0 && columnWidths_) {
      columnWidths_->ArrangeRows(columns_);
      columnWidths_->ShowModeless();
    }
    return;
  }
  ScratchTransfer(Context().Transfer(), TableLines(Frame(), AutoWidths(columns_)));
  // Stays open behind the main window, ready for the next table.
  if (Context().focusEditor) Context().focusEditor();
}

void TableDataDialog::BitBtn2Click() { hide(); }

// ----------------------------------------------------------- Column Width

ColumnWidthDialog::ColumnWidthDialog(const AppContext& ctx, const TableDataDialog& tableData, QWidget* parent)
    : DialogForm(QStringLiteral("Form3"), QStringLiteral("Column Width"), ctx, parent),
      tableData_(tableData) {
  resize(339, ColumnWidthHeight(kWidthBoxes) - kDecorationHeight);
  // Rows 31 pixels apart, so the stepped outer heights show exactly the rows
  // that are visible; OK and Clear stand beside the first two rows.
  static const char* const labelNames[kWidthBoxes] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
  static const char* const boxNames[kWidthBoxes] = {"col1", "Col2", "Col3", "Col4", "col5"};
  for (int i = 0; i < kWidthBoxes; ++i) {
    const int y = 8 + 31 * i;
    labels_[i] = MakeLabel(this, labelNames[i], QStringLiteral("Column %1 Width").arg(i + 1), 12, y + 4);
    boxes_[i] = new QLineEdit(QStringLiteral("Auto"), this);
    boxes_[i]->setObjectName(QString::fromLatin1(boxNames[i]));
    boxes_[i]->setGeometry(120, y, 110, 24);
    labels_[i]->setVisible(i == 0);
    boxes_[i]->setVisible(i == 0);
  }
  Button1 = MakeButton(this, "Button1", QStringLiteral("&OK"), QRect(245, 6, 80, 28));
  Button2 = MakeButton(this, "Button2", QStringLiteral("&Clear"), QRect(245, 37, 80, 28));

  for (int i = 1; i < kWidthBoxes; ++i) setTabOrder(boxes_[i - 1], boxes_[i]);
  setTabOrder(boxes_[kWidthBoxes - 1], Button1);
  setTabOrder(Button1, Button2);

  Wire(Button1, [this] { Button1Click(); });
  Wire(Button2, [this] { Button2Click(); });
}

void ColumnWidthDialog::ArrangeRows(int columns) {
  for (int i = 0; i < kWidthBoxes; ++i) {
    labels_[i]->setVisible(i < columns);
    boxes_[i]->setVisible(i < columns);
  }
  resize(width(), ColumnWidthHeight(columns) - kDecorationHeight);
}

void ColumnWidthDialog::Button1Click() {
  hide();
  std::array<std::string, kWidthBoxes> texts;
  for (int i = 0; i < kWidthBoxes; ++i) texts[i] = Cp1252Encode(boxes_[i]->text());
  ScratchTransfer(Context().Transfer(),
                  TableLines(tableData_.Frame(), ManualWidths(tableData_.RememberedColumns(), texts)));
  if (Context().focusEditor) Context().focusEditor();
}

void ColumnWidthDialog::Button2Click() {
  for (auto* b : boxes_) b->clear();
}

}  // namespace tw
