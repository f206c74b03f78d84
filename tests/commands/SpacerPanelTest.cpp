// Spacer: the panel's OK and its radio buttons.
#include "commands/PanelWindow.h"
#include "commands/SpacerPanel.h"

namespace tw {
namespace {

class SpacerPanelWindow : public test::PanelWindow {};

TEST_F(SpacerPanelWindow, VerticalTwentyInsertsItsLineAndHides) {
  StartWith("", 0);
  Trigger("Spacer1");
  EXPECT_TRUE(Control<QRadioButton>("GroupBox7", "RadioButton12")->isChecked());
  EXPECT_EQ(FocusName(), "RadioButton12");
  Key(Qt::Key_Down);
  EXPECT_TRUE(Control<QRadioButton>("GroupBox7", "RadioButton13")->isChecked());
  EXPECT_FALSE(Control<QRadioButton>("GroupBox7", "RadioButton12")->isChecked());
  SetText("GroupBox7", "SpinEdit16", "20");
  Click("GroupBox7", "Button13");
  EXPECT_EQ(Editor().Text(), "<spacer type=vertical size=20>\r\n");
  EXPECT_EQ(Editor().Caret(), 32);
  EXPECT_EQ(platform.clipboard.Text(), "<spacer type=vertical size=20>\r\n");
  EXPECT_FALSE(Panel("GroupBox7")->isVisible());
  EXPECT_TRUE(EditorHasFocus());

  // Opened again, the keyboard lands on the choice made last time.
  Trigger("Spacer1");
  EXPECT_EQ(FocusName(), "RadioButton13");
}

}  // namespace
}  // namespace tw
