// The media panels' embed lines and the shared loop and auto values they
// leave behind.
#include <gtest/gtest.h>

#include "snippets/MediaLines.h"

namespace tw {
namespace {

// Each media builder takes a panel state and the shared PanelValues, and returns the finished line
// together with the updated values. Checked boxes overwrite a shared value in a fixed order, so
// the last one checked wins; with none checked, the value held before is used. That is how a loop
// choice made for audio can show up in a later video line. The tests pin the text, the values
// handed on, and the values a builder must leave alone.
TEST(AudioLine, LastCheckedBoxWinsAndNumbersGoInAsTheyStand) {
  // Everything after the loop value for an untouched panel, including the default align Top and
  // controls Console, so the short cases differ only in the part before it.
  const std::string tail = " starttime=0:0 endtime=0:0 volume=0 width=0 height=0 align=Top controls=Console>";
  struct Case {
    const char* what;
    AudioPanelState state;
    PanelValues before;
    std::string expected;
    // The loop count is held as text: a count of 3 with the Integer box checked leaves "3" in
    // LoopValue, ready to be written by another panel. Times are joined without padding, so 2
    // minutes 5 seconds reads 2:5.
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
  for (const auto& c : cases) {
    const EmbedLine built = AudioLine(c.state, c.before);
    EXPECT_EQ(built.line, c.expected) << c.what;
    EXPECT_EQ(built.values.LoopValue, c.loop) << c.what;
    EXPECT_EQ(built.values.AutoValue, c.autostart) << c.what;
  }
}

TEST(AudioLine, ALongSourceIsNeverCut) {
  const std::string source(300, 'a');
  const std::string line = AudioLine({.source = source}, {}).line;
  EXPECT_GT(line.size(), 255u);
  // The 11 is the length of "<embed src=", so the comparison covers that opening and all 300
  // characters of the source.
  EXPECT_EQ(line.substr(0, 11 + source.size()), "<embed src=" + source);
  EXPECT_TRUE(line.ends_with(" controls=Console>"));
}

// The panel state here sets only True and False for the loop, yet a held "7" still appears in the
// line, because an unchecked pair leaves LoopValue as it was.
TEST(VideoLine, LastCheckedBoxWinsAndNoneKeepsTheValue) {
  struct Case {
    const char* what;
    VideoPanelState state;
    PanelValues before;
    std::string expected;
  } cases[] = {
      {"untouched panel", {}, {}, "<embed src= autostart= loop= width=0 height=0 align=Top>"},
      {"both pairs checked: False wins",
       {.source = "clip.avi", .loopTrue = true, .loopFalse = true, .autoTrue = true, .autoFalse = true,
        .width = 320, .height = -240, .align = "Middle"},
       {},
       "<embed src=clip.avi autostart=false loop=false width=320 height=-240 align=Middle>"},
      {"no box keeps what Audio left",
       {.autoTrue = true},
       {.LoopValue = "7"},
       "<embed src= autostart=true loop=7 width=0 height=0 align=Top>"},
  };
  for (const auto& c : cases) EXPECT_EQ(VideoLine(c.state, c.before).line, c.expected) << c.what;
}

// Four values follow the rule of the last checked box here: loop, autoplay, controller and
// playeveryframe. With all loop boxes checked the result is "palindrone", spelled exactly so in
// the output. The href and pluginspace texts go in without quotes, unlike src.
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
  for (const auto& c : cases) EXPECT_EQ(QuickTimeLine(c.state, c.before).line, c.expected) << c.what;
}

// The correction boxes change only the shared values. Checking None and Partial leaves "partial"
// in CorrectionValue, while the line stays equal to that of an untouched panel.
TEST(QuickTimeLine, CorrectionIsKeptButWrittenNowhere) {
  PanelValues v;
  const std::string plain = QuickTimeLine({}, v).line;
  const EmbedLine corrected = QuickTimeLine({.correctNone = true, .correctPartial = true}, v);
  EXPECT_EQ(corrected.line, plain);
  v = corrected.values;
  EXPECT_EQ(v.CorrectionValue, "partial");
  // Feeding the returned values into an untouched panel shows that the correction outlives the
  // panel that set it.
  v = QuickTimeLine({}, v).values;
  EXPECT_EQ(v.CorrectionValue, "partial");
}

// Audio and video own only the loop and auto values. The pending list kind, the list type and the
// QuickTime values must pass through unchanged, since other builders read them later.
TEST(MediaLines, TheBuildersLeaveTheValuesTheyWereNotAskedFor) {
  const PanelValues before{.PendingListKind = ListKind::Ordered, .ListTypeValue = "I",
                           .ControllerValue = "true", .PlayEveryFrameValue = "false",
                           .CorrectionValue = "full"};
  // The braced list holds its own copies of both results, so they stay valid for the whole loop
  // although the EmbedLine temporaries are gone.
  for (const PanelValues& after : {AudioLine({.loopTrue = true}, before).values,
                                   VideoLine({.autoFalse = true}, before).values}) {
    EXPECT_EQ(after.PendingListKind, ListKind::Ordered);
    EXPECT_EQ(after.ListTypeValue, "I");
    EXPECT_EQ(after.ControllerValue, "true");
    EXPECT_EQ(after.PlayEveryFrameValue, "false");
    EXPECT_EQ(after.CorrectionValue, "full");
  }
}

// The name is put between quotes, unlike the source of an audio or video line, so a blank inside
// it stays part of the value. An empty name still gives the full tag.
TEST(BackgroundSoundLine, QuotesTheNameAsItStands) {
  EXPECT_EQ(BackgroundSoundLine("ring tone.mid"), "<bgsound src=\"ring tone.mid\">");
  EXPECT_EQ(BackgroundSoundLine(""), "<bgsound src=\"\">");
}

}  // namespace
}  // namespace tw
