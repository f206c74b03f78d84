// Multiple Columns: the panel's OK.
#include "commands/ColumnsPanel.h"
#include "commands/PanelWindow.h"

namespace tw {
namespace {

class ColumnsPanelWindow : public test::PanelWindow {};

TEST_F(ColumnsPanelWindow, OkLeavesTheCaretAfterBothLines) {
  StartWith("x", 1);
  Trigger("MultipleColumns1");
  EXPECT_EQ(FocusName(), "SpinEdit12");
  SetText("GroupBox4", "SpinEdit12", "2");
  SetText("GroupBox4", "SpinEdit13", "400");
  SetText("GroupBox4", "SpinEdit14", "12px");  // not a whole number: 0
  Click("GroupBox4", "Button8");
  const std::string lines = "<multicol cols=2 width=400 gutter=0>\r\n</multicol>\r\n";
  EXPECT_EQ(Editor().Text(), "x" + lines);
  // Counted from the start of the document, so the "x" ahead adds 1 to the 51 characters inserted:
  // the caret lands at 52, past the closing tag's line break and not between the two tags where
  // the column text would go.
  EXPECT_EQ(Editor().Caret(), 1 + static_cast<Pos>(lines.size()));
  EXPECT_EQ(platform.clipboard.Text(), lines);
  EXPECT_FALSE(Panel("GroupBox4")->isVisible());
  EXPECT_TRUE(EditorHasFocus());
}

}  // namespace
}  // namespace tw
