// ColumnsPanel: the multiple-column lines and their panel.
#include "commands/ColumnsPanel.h"

#include <QPushButton>

#include "ui/SpinEdit.h"

namespace tw {

std::vector<std::string> MultipleColumnsLines(std::int32_t columns, std::int32_t width,
                                              std::int32_t gutter) {
  return {"<multicol cols=" + std::to_string(columns) + " width=" + std::to_string(width) +
              " gutter=" + std::to_string(gutter) + ">",
          "</multicol>"};
}

ColumnsPanel::ColumnsPanel(const PanelContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox4", QStringLiteral("Multiple Columns"), QRect(0, 112, 273, 113), ctx,
                   parent) {
  AddLabel("Label36", QStringLiteral("Columns:"), 24, 24);
  SpinEdit12 = AddSpin("SpinEdit12", QRect(88, 16, 65, 24));
  AddLabel("Label37", QStringLiteral("Width:"), 24, 56);
  SpinEdit13 = AddSpin("SpinEdit13", QRect(88, 48, 65, 24));
  AddLabel("Label38", QStringLiteral("Gutter:"), 24, 88);
  SpinEdit14 = AddSpin("SpinEdit14", QRect(88, 80, 65, 24));
  Button8 = AddButton("Button8", QStringLiteral("&OK"), 160, 16);
  Button9 = AddButton("Button9", QStringLiteral("&Cancel"), 160, 48);

  SetTabOrder({SpinEdit12, SpinEdit13, SpinEdit14, Button8, Button9});
  SetCancelButton(Button9);
  Wire(Button8, [this] { Button8Click(); });
  Wire(Button9, [this] { Button9Click(); });
}

void ColumnsPanel::MultipleColumns1Click() { ShowPanel(true); }

void ColumnsPanel::Button8Click() {
  ScratchTransfer(Context().Transfer(),
                  MultipleColumnsLines(SpinEdit12->Value(), SpinEdit13->Value(), SpinEdit14->Value()));
  HidePanel();
}

void ColumnsPanel::Button9Click() { HidePanel(); }

}  // namespace tw
