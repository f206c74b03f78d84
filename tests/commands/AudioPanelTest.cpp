// Audio: the embed line from the panel's values and the shared loop and
// auto values, and the panel's OK through the real window.
#include "commands/AudioPanel.h"
#include "commands/PanelWindow.h"

namespace tw {
namespace {

TEST(AudioLine, LastCheckedBoxWinsAndNumbersGoInAsTheyStand) {
  const std::string tail = " starttime=0:0 endtime=0:0 volume=0 width=0 height=0 align=Top controls=Console>";
  struct Case {
    const char* what;
    AudioPanelState state;
    PanelValues before;
    std::string expected;
    std::string loop, autostart;  // the shared values afterwards
  } cases[] = {
      {"right after Embedded, no box checked", {}, {}, "<embed src= autostart= loop=" + tail, "", ""},
      {"True and False: False wins",
       {.loopTrue = true, .loopFalse = true, .autoTrue = true},
       {},
       "<embed src= autostart=true loop=false" + tail, "false", "true"},
      {"Integer last of all",
       {.loopTrue = true, .loopFalse = true, .loopInteger = true, .loopCount = 3, .autoFalse = true},
       {},
       "<embed src= autostart=false loop=3" + tail, "3", "false"},
      {"no box keeps the values held",
       {},
       {.LoopValue = "true", .AutoValue = "false"},
       "<embed src= autostart=false loop=true" + tail, "true", "false"},
      {"times, volume, size, lists as typed",
       {.source = "bell.wav", .align = "absmiddle", .width = -4, .height = 20, .controls = "Play me",
        .startMinutes = 1, .startSeconds = 30, .endMinutes = 2, .endSeconds = 5, .volume = 75},
       {},
       "<embed src=bell.wav autostart= loop= starttime=1:30 endtime=2:5 volume=75 width=-4 height=20 "
       "align=absmiddle controls=Play me>",
       "", ""},
  };
  for (auto& c : cases) {
    PanelValues v = c.before;
    EXPECT_EQ(AudioLine(c.state, v), c.expected) << c.what;
    EXPECT_EQ(v.LoopValue, c.loop) << c.what;
    EXPECT_EQ(v.AutoValue, c.autostart) << c.what;
  }
}

TEST(AudioLine, ALongSourceIsNeverCut) {
  PanelValues v;
  const std::string source(300, 'a');
  const std::string line = AudioLine({.source = source}, v);
  EXPECT_GT(line.size(), 255u);
  EXPECT_EQ(line.substr(0, 11 + source.size()), "<embed src=" + source);
  EXPECT_TRUE(line.ends_with(" controls=Console>"));
}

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
