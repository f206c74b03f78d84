// Background sound and VRML: the two media items that insert at once.
#include "commands/MediaCommands.h"
#include "commands/PanelWindow.h"
#include "document/DocumentCommands.h"

namespace tw {
namespace {

// Runs the two media commands that have no panel and compares the editor, the caret and the
// clipboard afterwards. Background sound asks for a file through a scripted open dialog whose last
// name is separate from the one File > Open keeps; VRML asks nothing.
class MediaCommandsWindow : public test::PanelWindow {};

TEST_F(MediaCommandsWindow, BackgroundSoundTakesTheLowerCaseNamePartFromTheSecondOpenDialog) {
  StartWith("ab", 1);
  Form1()->Document().SetOpenDialogName(QStringLiteral("/pages/index.htm"));
  // One answer is queued for two commands, so the second dialog counts as cancelled.
  platform.openAnswers.push_back(QStringLiteral("/home/u/Music Files/Ring Tone.MID"));
  Trigger("BackgroundIE1");
  ASSERT_EQ(platform.openDialogs.size(), 1u);
  EXPECT_EQ(platform.openDialogs[0].filter, "Wav file|*.wav|Midi file|*.mid|all files|*.*");
  EXPECT_EQ(platform.openDialogs[0].initialName, "");  // not File > Open's name
  const std::string line = "<bgsound src=\"ring tone.mid\">\r\n";
  EXPECT_EQ(Editor().Text(), "a" + line + "b");
  // The line has 31 characters with its CR LF, which puts the caret at 32.
  EXPECT_EQ(Editor().Caret(), 1 + static_cast<Pos>(line.size()));
  EXPECT_EQ(platform.clipboard.Text(), line);
  EXPECT_EQ(Form1()->Document().OpenDialogName(), "/pages/index.htm");

  // The dialog offers its own last choice next time; cancelled, nothing changes.
  Trigger("BackgroundIE1");
  ASSERT_EQ(platform.openDialogs.size(), 2u);
  EXPECT_EQ(platform.openDialogs[1].initialName, "/home/u/Music Files/Ring Tone.MID");
  EXPECT_EQ(Editor().Text(), "a" + line + "b");
  EXPECT_EQ(platform.clipboard.Text(), line);
}

TEST_F(MediaCommandsWindow, VrmlLeavesTheCaretBeforeTheClosingBracket) {
  struct Case {
    std::string text;
    Pos caret;
    std::string expected;
    Pos expectedCaret;
  } cases[] = {
      {"", 0, "<embed src=>", 11},
      {"abc", 1, "a<embed src=>bc", 12},
  };
  for (const auto& c : cases) {
    StartWith(c.text, c.caret);
    Trigger("VRML1");
    EXPECT_EQ(Editor().Text(), c.expected);
    // The tag is 12 characters long and the caret stops after 11, ready for the source; from
    // position 1 that gives 12.
    EXPECT_EQ(Editor().Caret(), c.expectedCaret);
    EXPECT_EQ(platform.clipboard.Text(), "<embed src=>");
  }
}

}  // namespace
}  // namespace tw
