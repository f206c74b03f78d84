// SpacerPanel: the Spacer panel's controls and its OK.
#include "commands/SpacerPanel.h"

#include <QPushButton>
#include <QRadioButton>

#include "snippets/LayoutLines.h"
#include "ui/SpinEdit.h"

namespace tw {

SpacerPanel::SpacerPanel(const FormContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox7", QStringLiteral("Spacer"), QRect(1, 128, 249, 105), ctx, parent) {
  AddLabel("Label41", QStringLiteral("Type:"), 8, 24);
  // The panel holds no other radio button, so these two are a group of their own.
  horizontalButton_ = AddRadio("RadioButton12", QStringLiteral("horizontal"), 48, 24);
  horizontalButton_->setChecked(true);
  verticalButton_ = AddRadio("RadioButton13", QStringLiteral("vertical"), 48, 49);
  AddLabel("Label42", QStringLiteral("Size:"), 8, 80);
  sizeField_ = AddSpin("SpinEdit16", QRect(48, 72, 65, 24));
  okButton_ = AddButton("Button13", QStringLiteral("&OK"), 144, 24);
  cancelButton_ = AddButton("Button14", QStringLiteral("&Cancel"), 144, 64);

  SetTabOrder({horizontalButton_, verticalButton_, sizeField_, okButton_, cancelButton_});
  SetCancelButton(cancelButton_);
  Wire(okButton_, [this] { InsertSpacer(); });
  Wire(cancelButton_, [this] { HidePanel(); });
}

void SpacerPanel::Open() { ShowPanel(true); }

void SpacerPanel::InsertSpacer() {
  const auto lines =
      SpacerLines(horizontalButton_->isChecked(), verticalButton_->isChecked(), sizeField_->Value());
  // With neither chosen there is nothing to insert (an empty transfer would
  // paste whatever the clipboard holds).
  if (!lines.empty()) ScratchTransfer(Context().Transfer(), lines);
  HidePanel();
}

}  // namespace tw
