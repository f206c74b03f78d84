// ColumnsPanel: the Multiple Columns panel's controls and its OK.
#include "commands/ColumnsPanel.h"

#include <QPushButton>

#include "snippets/LayoutLines.h"
#include "ui/SpinEdit.h"

namespace tw {

// The fields and buttons are created first because the tab order and the wiring below use their
// pointers. Rows are 32 pixels apart, at 16, 48 and 80; the last ends at 104, within the height of
// 113.
ColumnsPanel::ColumnsPanel(const FormContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox4", QStringLiteral("Multiple Columns"), QRect(0, 112, 273, 113), ctx,
                   parent) {
  AddLabel("Label36", QStringLiteral("Columns:"), 24, 24);
  columnsField_ = AddSpin("SpinEdit12", QRect(88, 16, 65, 24));
  AddLabel("Label37", QStringLiteral("Width:"), 24, 56);
  widthField_ = AddSpin("SpinEdit13", QRect(88, 48, 65, 24));
  AddLabel("Label38", QStringLiteral("Gutter:"), 24, 88);
  gutterField_ = AddSpin("SpinEdit14", QRect(88, 80, 65, 24));
  okButton_ = AddButton("Button8", QStringLiteral("&OK"), 160, 16);
  cancelButton_ = AddButton("Button9", QStringLiteral("&Cancel"), 160, 48);

  SetTabOrder({columnsField_, widthField_, gutterField_, okButton_, cancelButton_});
  SetCancelButton(cancelButton_);
  Wire(okButton_, [this] { InsertColumns(); });
  Wire(cancelButton_, [this] { HidePanel(); });
}

void ColumnsPanel::Open() { ShowPanel(true); }

void ColumnsPanel::InsertColumns() {
  // The order is columns, width, gutter; all three are plain numbers, so a swap would still
  // compile.
  ScratchTransfer(Context().Transfer(), MultipleColumnsLines(columnsField_->Value(), widthField_->Value(),
                                                             gutterField_->Value()));
  // Reached only when the transfer returns: an exception leaves the panel open with its numbers.
  HidePanel();
}

}  // namespace tw
