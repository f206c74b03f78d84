// Transfers: scratch, template and staging, and the stale paste.
#include <gtest/gtest.h>

#include "editor/Transfer.h"

namespace tw {
namespace {

struct TransferFixture : ::testing::Test {
  EditBuffer editor;
  EditBuffer scratch{"Memo2"};
  MemoryClipboard clipboard;
  TransferTarget target{editor, scratch, clipboard};
};

// 140 characters of text, so a snippet can land in the middle at 120.
std::string Text140() {
  std::string s;
  for (int i = 0; i < 140; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

TEST_F(TransferFixture, AHeadingReplacesTheSelectionWithTheCaretBetweenItsTags) {
  struct Case {
    Pos anchor, caret;
  } cases[] = {{120, 120}, {120, 134}, {134, 120}};
  for (const auto& c : cases) {
    editor.AssignText(Text140());
    editor.SetSelection(c.anchor, c.caret);
    const std::string before(editor.Text());
    ScratchTransfer(target, {"<h2></h2>"}, 9, 4);
    const Pos removed = std::abs(c.caret - c.anchor);
    EXPECT_EQ(editor.Text(), before.substr(0, 120) + "<h2></h2>" + before.substr(120 + removed));
    EXPECT_EQ(editor.Caret(), 124);
    EXPECT_EQ(editor.SelectionLength(), 0);
    EXPECT_EQ(clipboard.Text(), "<h2></h2>");
    EXPECT_EQ(scratch.Text(), "<h2></h2>\r\n");
    EXPECT_TRUE(editor.ModifiedFlag());
    editor.UndoLast();  // the paste is one step: the replaced text comes back
    EXPECT_EQ(editor.Text(), before);
  }
}

TEST_F(TransferFixture, WholeLineAndExactTransfers) {
  struct Case {
    std::vector<std::string> lines;
    std::optional<Pos> copyLength;
    std::optional<Pos> caretOffset;
    std::string startText;
    Pos caretAt;
    std::string expected;
    Pos caret;
  } cases[] = {
      // Whole lines: every line followed by CR LF; mid-line the rest moves down.
      {{"<ul>", "</ul>"}, std::nullopt, std::nullopt, "abcd", 2, "ab<ul>\r\n</ul>\r\ncd", 15},
      // Exactly the lines and the breaks between them: no final CR LF.
      {{"a", "b"}, 4, std::nullopt, "", 0, "a\r\nb", 4},
      // A copy length beyond the text takes it all.
      {{"a"}, 99, std::nullopt, "", 0, "a\r\n", 3},
      // At the text's start: the caret offset counts from there.
      {{"<b></b>"}, 7, 3, "xyz", 0, "<b></b>xyz", 3},
      // An offset beyond the snippet lands in the following text, or at its end.
      {{"<p>"}, 3, 5, "xyz", 0, "<p>xyz", 5},
      {{"<p>"}, 3, 50, "xyz", 0, "<p>xyz", 6},
  };
  for (const auto& c : cases) {
    editor.AssignText(c.startText);
    editor.SetCaret(c.caretAt);
    ScratchTransfer(target, c.lines, c.copyLength, c.caretOffset);
    EXPECT_EQ(editor.Text(), c.expected);
    EXPECT_EQ(editor.Caret(), c.caret);
  }
}

TEST_F(TransferFixture, EmptySourceSelectionGivesAStalePaste) {
  // An empty clipboard: the editor does not change and keeps its flag.
  editor.AssignText("text");
  editor.SetSelection(0, 2);
  ScratchTransfer(target, {"<h1></h1>"}, 0, 4);
  EXPECT_EQ(editor.Text(), "text");
  EXPECT_FALSE(editor.ModifiedFlag());
  EXPECT_FALSE(clipboard.Text());
  EXPECT_EQ(editor.Caret(), 4);  // the offset is still applied

  // With the user's last copy on the clipboard, that is what arrives.
  clipboard.SetText("users copy");
  editor.SetCaret(0);
  ScratchTransfer(target, {"<h1></h1>"}, 0);
  EXPECT_EQ(editor.Text(), "users copytext");
  EXPECT_EQ(clipboard.Text(), "users copy");
}

TEST_F(TransferFixture, TemplateTransferAndStagingCopyWholeMemos) {
  EditBuffer templ;
  for (const char* l : {"<script>", "</script>"}) templ.AppendLine(l);
  EditBuffer holding{"Memo3"};
  editor.AssignText("ab");
  editor.SetCaret(1);
  TemplateTransfer(templ, editor, clipboard);
  EXPECT_EQ(editor.Text(), "a<script>\r\n</script>\r\nb");
  EXPECT_EQ(templ.Text(), "<script>\r\n</script>\r\n");
  EXPECT_EQ(templ.SelectionLength(), templ.TextLength());

  StageTemplate(templ, holding, clipboard);
  EXPECT_EQ(holding.Text(), "<script>\r\n</script>\r\n");
  EXPECT_EQ(clipboard.Text(), "<script>\r\n</script>\r\n");
}

TEST_F(TransferFixture, SnippetPastTheEditorsCapacityIsRefusedAndTheCaretStillMoves) {
  EditBuffer small("0123456789", 12);
  TransferTarget t{small, scratch, clipboard};
  small.SetCaret(2);
  ScratchTransfer(t, {"<b></b>"}, 7, 3);
  EXPECT_EQ(small.Text(), "0123456789");
  EXPECT_EQ(small.Caret(), 5);
  EXPECT_EQ(clipboard.Text(), "<b></b>");
}

}  // namespace
}  // namespace tw
