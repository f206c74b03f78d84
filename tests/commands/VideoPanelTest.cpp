// Video: the panel's OK through the real window.
#include <QComboBox>

#include "commands/PanelWindow.h"
#include "commands/VideoPanel.h"

namespace tw {
namespace {

// Drives the video panel end to end: the menu item opens it in the main window, its controls are
// filled, and the OK click must put one embed line into both the editor and the clipboard.
class VideoPanelWindow : public test::PanelWindow {};

TEST_F(VideoPanelWindow, OkInsertsTheLineReplacingTheSelectionAndHides) {
  StartWith("one two", 0);
  Editor().SetSelection(4, 7);  // "two"
  // A leftover value is planted here so that the check after the trigger can show that opening the
  // panel clears it.
  Values().LoopValue = "true";
  Trigger("Video1");
  EXPECT_EQ(Values().LoopValue, "");
  EXPECT_EQ(FocusName(), "Edit5");
  SetText("GroupBox3", "Edit5", "Intro.AVI");
  Check("GroupBox3", {"CheckBox8", "CheckBox10"});
  SetText("GroupBox3", "SpinEdit10", "320");
  Control<QComboBox>("GroupBox3", "ComboBox4")->setEditText(QStringLiteral("whatever"));
  Click("GroupBox3", "Button4");
  const std::string line = "<embed src=intro.avi autostart=true loop=false width=320 height=0 align=whatever>\r\n";
  EXPECT_EQ(Editor().Text(), "one " + line);
  EXPECT_EQ(Editor().Caret(), 4 + static_cast<Pos>(line.size()));
  EXPECT_EQ(Editor().SelectionLength(), 0);
  EXPECT_EQ(platform.clipboard.Text(), line);
  EXPECT_FALSE(Panel("GroupBox3")->isVisible());
  EXPECT_TRUE(EditorHasFocus());
}

}  // namespace
}  // namespace tw
