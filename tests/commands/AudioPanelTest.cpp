// Audio: the panel's OK through the real window, with the shared loop and
// auto values.
#include "commands/AudioPanel.h"
#include "commands/PanelWindow.h"

namespace tw {
namespace {

class AudioPanelWindow : public test::PanelWindow {};

TEST_F(AudioPanelWindow, OkInsertsTheLineAtTheCaretAndHides) {
  Values().LoopValue = "palindrone";
  Values().AutoValue = "true";
  StartWith("<p>\r\n", 3);
  Trigger("Embedded1");
  EXPECT_EQ(Values().LoopValue, "");
  EXPECT_EQ(Values().AutoValue, "");
  EXPECT_TRUE(Panel("GroupBox2")->isVisible());
  EXPECT_EQ(FocusName(), "Edit3");
  // A typed path keeps its folders, in lower case.
  QTest::keyClicks(QApplication::focusWidget(), "Sounds/Bell.WAV");
  Check("GroupBox2", {"CheckBox2"});
  SetText("GroupBox2", "SpinEdit4", "1");
  SetText("GroupBox2", "SpinEdit5", "30");
  SetText("GroupBox2", "SpinEdit6", "2");
  SetText("GroupBox2", "SpinEdit7", "5");
  SetText("GroupBox2", "SpinEdit8", "not a number");
  Click("GroupBox2", "Button1");
  const std::string line =
      "<embed src=sounds/bell.wav autostart= loop=true starttime=1:30 endtime=2:5 volume=0 width=0 "
      "height=0 align=Top controls=Console>\r\n";
  EXPECT_EQ(Editor().Text(), "<p>" + line + "\r\n");
  EXPECT_EQ(Editor().Caret(), 3 + static_cast<Pos>(line.size()));
  EXPECT_EQ(platform.clipboard.Text(), line);
  EXPECT_FALSE(Panel("GroupBox2")->isVisible());
  EXPECT_TRUE(EditorHasFocus());
  EXPECT_EQ(Values().LoopValue, "true");

  // The controls keep what they held; Cancel only hides.
  Trigger("Embedded1");
  EXPECT_EQ(Control<QLineEdit>("GroupBox2", "Edit3")->text(), "sounds/bell.wav");
  EXPECT_TRUE(Control<QCheckBox>("GroupBox2", "CheckBox2")->isChecked());
  Click("GroupBox2", "Button3");
  EXPECT_FALSE(Panel("GroupBox2")->isVisible());
  EXPECT_EQ(Editor().Text(), "<p>" + line + "\r\n");
}

}  // namespace
}  // namespace tw
