// Quick Time: how the shared values carry over from the other media panels
// into its OK.
#include "commands/PanelWindow.h"
#include "commands/QuickTimePanel.h"

namespace tw {
namespace {

class QuickTimePanelWindow : public test::PanelWindow {};

TEST_F(QuickTimePanelWindow, TakesTheLoopLeftByTheLastMediaOkAndKeepsItsOwnChoices) {
  StartWith("", 0);
  Trigger("Embedded1");
  Check("GroupBox2", {"CheckBox2"});
  Click("GroupBox2", "Button1");
  StartWith("", 0);

  Trigger("QuickTime1");
  EXPECT_EQ(FocusName(), "Edit9");
  Check("GroupBox5", {"CheckBox14"});
  SetText("GroupBox5", "Edit7", "Next.HTM");  // as typed, not lower case
  Click("GroupBox5", "Button7");
  const std::string line =
      "<embed src=\"\" width=0 height=0 autoplay= controller=true loop=true playeveryframe= "
      "href=Next.HTM pluginspace= pan=0 tilt=0 fov=0 node=0>\r\n";
  EXPECT_EQ(Editor().Text(), line);
  EXPECT_EQ(Editor().Caret(), static_cast<Pos>(line.size()));
  EXPECT_EQ(platform.clipboard.Text(), line);
  EXPECT_FALSE(Panel("GroupBox5")->isVisible());
  EXPECT_TRUE(EditorHasFocus());

  // Opening Video empties the loop; the controller stays from the last OK.
  Trigger("Video1");
  Click("GroupBox3", "Button6");
  Control<QCheckBox>("GroupBox5", "CheckBox14")->setChecked(false);
  StartWith("", 0);
  Trigger("QuickTime1");
  Click("GroupBox5", "Button7");
  EXPECT_EQ(Editor().Text(),
            "<embed src=\"\" width=0 height=0 autoplay= controller=true loop= playeveryframe= "
            "href=Next.HTM pluginspace= pan=0 tilt=0 fov=0 node=0>\r\n");
}

}  // namespace
}  // namespace tw
