// SpacerPanel: the spacer line and its panel.
#include "commands/SpacerPanel.h"

#include <QPushButton>
#include <QRadioButton>

#include "ui/SpinEdit.h"

namespace tw {

std::vector<std::string> SpacerLines(bool horizontal, bool vertical, std::int32_t size) {
  std::vector<std::string> lines;
  if (horizontal) lines.push_back("<spacer type=horizontal size=" + std::to_string(size) + ">");
  if (vertical) lines.push_back("<spacer type=vertical size=" + std::to_string(size) + ">");
  return lines;
}

SpacerPanel::SpacerPanel(const PanelContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox7", QStringLiteral("Spacer"), QRect(1, 128, 249, 105), ctx, parent) {
  AddLabel("Label41", QStringLiteral("Type:"), 8, 24);
  // The panel holds no other radio button, so these two are a group of their own.
  RadioButton12 = AddRadio("RadioButton12", QStringLiteral("horizontal"), 48, 24);
  RadioButton12->setChecked(true);
  RadioButton13 = AddRadio("RadioButton13", QStringLiteral("vertical"), 48, 49);
  AddLabel("Label42", QStringLiteral("Size:"), 8, 80);
  SpinEdit16 = AddSpin("SpinEdit16", QRect(48, 72, 65, 24));
  Button13 = AddButton("Button13", QStringLiteral("&OK"), 144, 24);
  Button14 = AddButton("Button14", QStringLiteral("&Cancel"), 144, 64);

  SetTabOrder({RadioButton12, RadioButton13, SpinEdit16, Button13, Button14});
  SetCancelButton(Button14);
  Wire(Button13, [this] { Button13Click(); });
  Wire(Button14, [this] { Button14Click(); });
}

void SpacerPanel::Spacer1Click() { ShowPanel(true); }

void SpacerPanel::Button13Click() {
  const auto lines = SpacerLines(RadioButton12->isChecked(), RadioButton13->isChecked(), SpinEdit16->Value());
  // With neither chosen there is nothing to insert (an empty transfer would
  // paste whatever the clipboard holds).
  if (!lines.empty()) ScratchTransfer(Context().Transfer(), lines);
  HidePanel();
}

void SpacerPanel::Button14Click() { HidePanel(); }

}  // namespace tw
