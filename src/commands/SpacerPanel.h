// SpacerPanel: the spacer line and the Spacer panel (GroupBox7), shown by
// Layout > Spacer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/SnippetPanel.h"

class QPushButton;
class QRadioButton;

namespace tw {

// "<spacer type=horizontal size=" + size + ">" when horizontal is chosen,
// the vertical line when vertical is; the two buttons are one group, so
// exactly one of them is.
std::vector<std::string> SpacerLines(bool horizontal, bool vertical, std::int32_t size);

class SpacerPanel : public SnippetPanel {
  Q_OBJECT
 public:
  SpacerPanel(const PanelContext& ctx, QWidget* parent);

  void Spacer1Click();   // Layout > Spacer
  void Button13Click();  // OK
  void Button14Click();  // Cancel

 private:
  QRadioButton* RadioButton12;  // horizontal
  QRadioButton* RadioButton13;  // vertical
  SpinEdit* SpinEdit16;         // size
  QPushButton* Button13;
  QPushButton* Button14;
};

}  // namespace tw
