// Quick Time: the embed line with its five choices, and how the shared
// values carry over from the other media panels.
#include "commands/PanelWindow.h"
#include "commands/QuickTimePanel.h"

namespace tw {
namespace {

TEST(QuickTimeLine, EveryChoiceLastBoxWinsAndOnlyTheSourceIsQuoted) {
  struct Case {
    const char* what;
    QuickTimePanelState state;
    PanelValues before;
    std::string expected;
  } cases[] = {
      {"untouched panel",
       {},
       {},
       "<embed src=\"\" width=0 height=0 autoplay= controller= loop= playeveryframe= href= "
       "pluginspace= pan=0 tilt=0 fov=0 node=0>"},
      {"every box checked",
       {.source = "movie.mov", .href = "next.htm", .pluginSpace = "http://x/", .loopTrue = true,
        .loopFalse = true, .loopPalindrone = true, .autoTrue = true, .autoFalse = true,
        .correctNone = true, .correctPartial = true, .correctFull = true, .controllerTrue = true,
        .controllerFalse = true, .playTrue = true, .playFalse = true, .width = 1, .height = 2,
        .pan = 3, .tilt = -4, .fov = 5, .node = 6},
       {},
       "<embed src=\"movie.mov\" width=1 height=2 autoplay=false controller=false loop=palindrone "
       "playeveryframe=false href=next.htm pluginspace=http://x/ pan=3 tilt=-4 fov=5 node=6>"},
      {"no box keeps every value held",
       {},
       {.LoopValue = "true", .AutoValue = "false", .ControllerValue = "true", .PlayEveryFrameValue = "false"},
       "<embed src=\"\" width=0 height=0 autoplay=false controller=true loop=true playeveryframe=false "
       "href= pluginspace= pan=0 tilt=0 fov=0 node=0>"},
  };
  for (auto& c : cases) {
    PanelValues v = c.before;
    EXPECT_EQ(QuickTimeLine(c.state, v), c.expected) << c.what;
  }
}

TEST(QuickTimeLine, CorrectionIsKeptButWrittenNowhere) {
  PanelValues v;
  const std::string plain = QuickTimeLine({}, v);
  EXPECT_EQ(QuickTimeLine({.correctNone = true, .correctPartial = true}, v), plain);
  EXPECT_EQ(v.CorrectionValue, "partial");
  QuickTimeLine({}, v);
  EXPECT_EQ(v.CorrectionValue, "partial");
}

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
