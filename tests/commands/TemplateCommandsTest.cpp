// The script snippets and the page template: the memos they are kept in,
// their staging for the prompts and the page that replaces the document.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "support/ProgramFixture.h"
#include "commands/TemplateCommands.h"
#include "dialogs/PositionPrompts.h"
#include "document/DocumentCommands.h"
#include "statusline/StatusLine.h"

namespace tw {
namespace {

std::string CrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

TEST(TemplateLines, SplitAtEveryBreakAndKeepEmptyLines) {
  struct Case {
    std::string file;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"one\n", {"one"}},
      {"one", {"one"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"</script>\n\n\n", {"</script>", "", ""}},
      {"\n", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(TemplateLines(c.file), c.lines) << c.file;
}

class Templates : public test::ProgramFixture {
 protected:
  HeadTextPrompt* form9() { return program->Form9; }
  BodyTextPrompt* form14() { return program->Form14; }
  std::string Memo(int n) { return form()->Memo(n).Text(); }
};

// Every template memo holds its file's lines, each ended by CR LF.
TEST_F(Templates, MemosHoldTheirFilesLineByLine) {
  for (const TemplateFile& t : TemplateFiles()) {
    SCOPED_TRACE(t.memo);
    EXPECT_EQ(Memo(t.memo), CrLf(TemplateLines(ReadTemplateFile(t.path))));
    EXPECT_TRUE(Memo(t.memo).ends_with("\r\n"));
  }
  EXPECT_EQ(Memo(6), "onLoad=\"timerONE=window.setTimeout('scrollit(100)',500)\"\r\n");
  EXPECT_EQ(Memo(10), "onLoad=\"ticker()\"\r\n");
  EXPECT_TRUE(Memo(12).starts_with("<script>\r\n"));
  EXPECT_TRUE(Memo(12).ends_with("\r\n</script>\r\n"));
  EXPECT_TRUE(Memo(7).starts_with("<SCRIPT LANGUAGE=\"JavaScript\">\r\n" + std::string(24, ' ') + "<!--\r\n"));
  for (int m : {5, 9}) {
    EXPECT_TRUE(Memo(m).starts_with("<script language=\"JavaScript\">\r\n<!-- Hide the script from old browsers --\r\n")) << m;
    EXPECT_NE(Memo(m).find("\" THIS IS WHERE YOUR MESSAGE GOES  \""), std::string::npos) << m;
  }
  EXPECT_TRUE(Memo(9).ends_with("\r\n// --End Hiding Here --></script>\r\n"));
  EXPECT_TRUE(Memo(5).ends_with("\r\n// --End Hiding Here --></script>\r\n\r\n\r\n"));
  EXPECT_TRUE(Memo(13).starts_with("<HTML>\r\n<!*"));
  EXPECT_TRUE(Memo(13).ends_with("\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n"));
  EXPECT_EQ(Memo(13).find("<HEAD"), std::string::npos);
  EXPECT_EQ(Memo(13).find("<TITLE"), std::string::npos);
}

TEST_F(Templates, DateAndTimeReplacesTheSelectionWithTheScript) {
  editor().AssignText("before [sel] after");
  editor().SetSelection(7, 12);
  Trigger("DateandTime1");
  EXPECT_EQ(editor().Text(), "before " + Memo(12) + " after");
  EXPECT_EQ(editor().Caret(), 7 + static_cast<Pos>(Memo(12).size()));
  EXPECT_EQ(platform.clipboard.Text(), Memo(12));
}

TEST_F(Templates, BrowserDetectStagesTheHeadScriptForForm9) {
  editor().AssignText("<head>\r\n");
  editor().SetCaret(8);
  Trigger("BrowserDetect1");
  EXPECT_EQ(editor().Text(), "<head>\r\n");  // nothing goes in before OK
  EXPECT_EQ(Memo(3), Memo(7));
  EXPECT_EQ(platform.clipboard.Text(), Memo(7));
  EXPECT_TRUE(form9()->isVisible());
  EXPECT_FALSE(form14()->isVisible());
  form9()->OkButton()->click();
  EXPECT_EQ(editor().Text(), "<head>\r\n" + Memo(7));
  EXPECT_FALSE(form9()->isVisible());
}

TEST_F(Templates, ScrollingMessageInsertsTheFormAtOnceAndStagesTheRest) {
  editor().AssignText("<body>\r\n");
  editor().SetCaret(8);
  Trigger("ScrollingMessage1");
  const std::string ticker = CrLf(TickerFormLines());
  EXPECT_EQ(ticker,
            "<form name=\"form2\">\r\n<input type=\"text\" name=\"ticker\" size=\"75\">\r\n</form>\r\n");
  EXPECT_EQ(editor().Text(), "<body>\r\n" + ticker);
  EXPECT_EQ(Memo(3), Memo(9));
  EXPECT_EQ(Memo(4), Memo(10));
  EXPECT_EQ(platform.clipboard.Text(), Memo(10));
  EXPECT_TRUE(form14()->isVisible());
  EXPECT_FALSE(form9()->isVisible());
}

// Banner, then both OKs without moving the caret: the head script follows
// the body line directly. A second staging command before the OKs replaces
// the pending texts.
TEST_F(Templates, PromptsInsertTheLatestStagedTextsWhereTheCaretIs) {
  editor().AssignText("<body >\r\n");
  Trigger("ScrollingMessage1");  // replaced below before any OK
  editor().AssignText("<body >\r\n");
  editor().SetCaret(6);
  Trigger("ScrollingBanner1");
  EXPECT_EQ(Memo(3), Memo(5));
  EXPECT_EQ(Memo(4), Memo(6));
  EXPECT_EQ(platform.clipboard.Text(), Memo(6));
  form14()->OkButton()->click();
  EXPECT_FALSE(form14()->isVisible());
  EXPECT_TRUE(form9()->isVisible());
  EXPECT_EQ(platform.clipboard.Text(), Memo(6));
  form9()->OkButton()->click();
  EXPECT_EQ(editor().Text(), "<body " + Memo(6) + Memo(5) + ">\r\n");
  EXPECT_EQ(platform.clipboard.Text(), Memo(5));
  EXPECT_FALSE(form9()->isVisible());
}

TEST_F(Templates, AnnualReportOnAnUnchangedDocumentAsksNothing) {
  form()->Document().SetOpenDialogName(QStringLiteral("/x/kept.htm"));
  Trigger("AnnualReport1");
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(editor().Text(), Memo(13));
  EXPECT_EQ(editor().Caret(), editor().TextLength());
  EXPECT_TRUE(editor().ModifiedFlag());
  EXPECT_FALSE(SaveEnabled());
  EXPECT_EQ(form()->Status()->Caption(), "  new file");
  EXPECT_EQ(form()->Document().OpenDialogName(), "/x/kept.htm");
}

TEST_F(Templates, AnnualReportSettlesUnsavedChangesFirst) {
  struct Case {
    const char* what;
    std::vector<MsgButton> answers;
    std::optional<QString> saveAs;
    bool replaced;
  } cases[] = {
      {"Cancel keeps everything", {MsgButton::Cancel}, std::nullopt, false},
      {"No replaces without saving", {MsgButton::No}, std::nullopt, true},
      {"Yes, then a cancelled save dialog, still replaces", {MsgButton::Yes}, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString opened = dir.filePath(QStringLiteral("page.htm"));
    {
      QFile f(opened);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("saved text");
    }
    form()->Document().OpenDocumentFile(opened);
    editor().SetCaret(5);
    QTest::keyClicks(form()->Memo1View(), "changed ");
    platform.clipboard.SetText("clip");
    platform.messages.clear();
    platform.messageAnswers.assign(c.answers.begin(), c.answers.end());
    platform.saveAnswers.push_back(c.saveAs);
    Trigger("AnnualReport1");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Save Changes to file?");
    EXPECT_EQ(platform.messages[0].caption, "Information");
    if (c.replaced) {
      EXPECT_EQ(editor().Text(), Memo(13));
      EXPECT_FALSE(SaveEnabled());
      EXPECT_EQ(platform.clipboard.Text(), Memo(13));
    } else {
      EXPECT_EQ(editor().Text(), "savedchanged  text");
      EXPECT_TRUE(SaveEnabled());
      EXPECT_EQ(platform.clipboard.Text(), "clip");
    }
    EXPECT_TRUE(editor().ModifiedFlag());
    EXPECT_EQ(form()->Status()->Caption(), " page.htm");
    EXPECT_EQ(form()->Document().CurrentFileName(), opened);
    platform.saveAnswers.clear();
  }
}

}  // namespace
}  // namespace tw
