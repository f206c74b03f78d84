// What the three media panels share: an OK whose line the scratch memo
// refuses reports it and inserts nothing; Video is closed by then, Audio
// and Quick Time stay open with what was entered.
#include "commands/PanelWindow.h"
#include "editor/EditBuffer.h"

namespace tw {
namespace {

class MediaPanels : public test::PanelWindow {};

TEST_F(MediaPanels, ARefusedLineLeavesTheDocumentAndClosesOnlyVideo) {
  struct Case {
    const char* item;
    const char* panel;
    const char* source;
    const char* loopTrue;
    const char* ok;
    bool openAfterwards;
  } cases[] = {
      {"Embedded1", "GroupBox2", "Edit3", "CheckBox2", "Button1", true},
      {"Video1", "GroupBox3", "Edit5", "CheckBox7", "Button4", false},
      {"QuickTime1", "GroupBox5", "Edit9", "CheckBox16", "Button7", true},
  };
  const QString longest(static_cast<qsizetype>(kEditCapacity), QLatin1Char('a'));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    StartWith("keep", 2);
    platform.clipboard.SetText("old");
    platform.messages.clear();
    Values().LoopValue.clear();
    Trigger(c.item);
    SetText(c.panel, c.source, longest);
    Check(c.panel, {c.loopTrue});
    Click(c.panel, c.ok);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Tagwright");
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(Editor().Text(), "keep");
    EXPECT_EQ(Editor().Caret(), 2);
    EXPECT_EQ(platform.clipboard.Text(), "old");
    EXPECT_EQ(Panel(c.panel)->isVisible(), c.openAfterwards);
    EXPECT_EQ(Control<QLineEdit>(c.panel, c.source)->text(), longest);
    // The boxes were read before the line went to the scratch memo.
    EXPECT_EQ(Values().LoopValue, "true");
    Panel(c.panel)->hide();
  }
}

}  // namespace
}  // namespace tw
