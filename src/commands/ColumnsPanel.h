// ColumnsPanel: the multiple-column lines and the Multiple Columns panel
// (GroupBox4), shown by Layout > Multiple Columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/SnippetPanel.h"

class QPushButton;

namespace tw {

// "<multicol cols=" + columns + " width=" + width + " gutter=" + gutter + ">"
// and "</multicol>".
std::vector<std::string> MultipleColumnsLines(std::int32_t columns, std::int32_t width,
                                              std::int32_t gutter);

class ColumnsPanel : public SnippetPanel {
  Q_OBJECT
 public:
  ColumnsPanel(const PanelContext& ctx, QWidget* parent);

  void MultipleColumns1Click();  // Layout > Multiple Columns
  void Button8Click();           // OK: the caret ends after both lines
  void Button9Click();           // Cancel

 private:
  SpinEdit* SpinEdit12;  // columns
  SpinEdit* SpinEdit13;  // width
  SpinEdit* SpinEdit14;  // gutter
  QPushButton* Button8;
  QPushButton* Button9;
};

}  // namespace tw
