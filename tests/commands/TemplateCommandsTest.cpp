// The script snippets and the page template: the memos they are kept in,
// their staging for the prompts and the page that replaces the document.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "commands/TemplateCommands.h"
#include "dialogs/PositionPrompts.h"
#include "document/DocumentCommands.h"
#include "snippets/TemplateLines.h"
#include "statusline/StatusLine.h"
#include "support/Lines.h"
#include "support/ProgramFixture.h"

namespace tw {
namespace {

using test::Joined;

// Runs the template commands against a whole program on the fixture's scripted platform. form14
// takes the body text and form9 the head text; a command that stages both shows form14 first, and
// its OK brings up form9.
class Templates : public test::ProgramFixture {
 protected:
  HeadTextPrompt* form9() { return program->Windows().headPrompt; }
  BodyTextPrompt* form14() { return program->Windows().bodyPrompt; }
  // Points at the form's own memos, so a test reads their text as it stands after each command,
  // not as it was at set-up.
  HiddenMemos* memos = nullptr;
  void SetUp() override {
    ProgramFixture::SetUp();
    // Has to follow the base set-up, since the memos are reached through the form.
    memos = &form()->Memos();
  }
};

// Every template memo holds its file's lines, each ended by CR LF.
TEST_F(Templates, MemosHoldTheirFilesLineByLine) {
  for (const TemplateFile& t : TemplateFiles(*memos)) {
    SCOPED_TRACE(t.path.toStdString());
    // Both sides start from the same file, so this proves the loading and the line ends, not the
    // wording; the literal checks below pin parts of the wording.
    EXPECT_EQ(t.memo->Text(), Joined(TemplateLines(ReadTemplateFile(t.path))));
    // An empty memo could equal an empty file above, but it fails here.
    EXPECT_TRUE(t.memo->Text().ends_with("\r\n"));
  }
  EXPECT_EQ(memos->bannerOnLoad.Text(), "onLoad=\"timerONE=window.setTimeout('scrollit(100)',500)\"\r\n");
  EXPECT_EQ(memos->messageOnLoad.Text(), "onLoad=\"ticker()\"\r\n");
  EXPECT_TRUE(memos->dateAndTime.Text().starts_with("<script>\r\n"));
  EXPECT_TRUE(memos->dateAndTime.Text().ends_with("\r\n</script>\r\n"));
  // The 24 spaces show that a line's indentation survives loading.
  EXPECT_TRUE(memos->browserDetect.Text().starts_with("<SCRIPT LANGUAGE=\"JavaScript\">\r\n" + std::string(24, ' ') + "<!--\r\n"));
  for (auto [name, m] : {std::pair{"banner", &memos->bannerScript}, {"message", &memos->messageScript}}) {
    EXPECT_TRUE(m->Text().starts_with("<script language=\"JavaScript\">\r\n<!-- Hide the script from old browsers --\r\n")) << name;
    EXPECT_NE(m->Text().find("\" THIS IS WHERE YOUR MESSAGE GOES  \""), std::string::npos) << name;
  }
  EXPECT_TRUE(memos->messageScript.Text().ends_with("\r\n// --End Hiding Here --></script>\r\n"));
  // The banner's file ends in two blank lines, and they are kept; the message script stops right
  // after its closing tag.
  EXPECT_TRUE(memos->bannerScript.Text().ends_with("\r\n// --End Hiding Here --></script>\r\n\r\n\r\n"));
  EXPECT_TRUE(memos->annualReport.Text().starts_with("<HTML>\r\n<!*"));
  EXPECT_TRUE(memos->annualReport.Text().ends_with("\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n"));
  // The tag is searched without its closing bracket, so one with attributes would be found too.
  EXPECT_EQ(memos->annualReport.Text().find("<HEAD"), std::string::npos);
  EXPECT_EQ(memos->annualReport.Text().find("<TITLE"), std::string::npos);
}

TEST_F(Templates, DateAndTimeReplacesTheSelectionWithTheScript) {
  editor().AssignText("before [sel] after");
  // Offsets 7 and 12 enclose "[sel]": "before " is 7 characters long and the end is exclusive.
  editor().SetSelection(7, 12);
  Trigger("DateandTime1");
  EXPECT_EQ(editor().Text(), "before " + std::string(memos->dateAndTime.Text()) + " after");
  EXPECT_EQ(editor().Caret(), 7 + static_cast<Pos>(memos->dateAndTime.Text().size()));
  EXPECT_EQ(platform.clipboard.Text(), memos->dateAndTime.Text());
}

TEST_F(Templates, BrowserDetectStagesTheHeadScriptForForm9) {
  editor().AssignText("<head>\r\n");
  // Offset 8 is the end of the text, six characters of tag plus CR LF, so the script lands after
  // the line.
  editor().SetCaret(8);
  Trigger("BrowserDetect1");
  EXPECT_EQ(editor().Text(), "<head>\r\n");  // nothing goes in before OK
  EXPECT_EQ(memos->headStage.Text(), memos->browserDetect.Text());
  // Staging already copies the text, before the prompt has inserted anything.
  EXPECT_EQ(platform.clipboard.Text(), memos->browserDetect.Text());
  EXPECT_TRUE(form9()->isVisible());
  EXPECT_FALSE(form14()->isVisible());
  form9()->OkButton()->click();
  EXPECT_EQ(editor().Text(), "<head>\r\n" + std::string(memos->browserDetect.Text()));
  EXPECT_FALSE(form9()->isVisible());
}

TEST_F(Templates, ScrollingMessageInsertsTheFormAtOnceAndStagesTheRest) {
  editor().AssignText("<body>\r\n");
  editor().SetCaret(8);
  Trigger("ScrollingMessage1");
  // The literal below pins the form's wording, so the joined lines can serve as the expected text
  // afterwards.
  const std::string ticker = Joined(TickerFormLines());
  EXPECT_EQ(ticker,
            "<form name=\"form2\">\r\n<input type=\"text\" name=\"ticker\" size=\"75\">\r\n</form>\r\n");
  EXPECT_EQ(editor().Text(), "<body>\r\n" + ticker);
  EXPECT_EQ(memos->headStage.Text(), memos->messageScript.Text());
  EXPECT_EQ(memos->bodyStage.Text(), memos->messageOnLoad.Text());
  // Of the two staged texts the clipboard holds the body line, the one that the visible prompt
  // inserts first.
  EXPECT_EQ(platform.clipboard.Text(), memos->messageOnLoad.Text());
  EXPECT_TRUE(form14()->isVisible());
  EXPECT_FALSE(form9()->isVisible());
}

// Banner, then both OKs without moving the caret: the head script follows
// the body line directly. A second staging command before the OKs replaces
// the pending texts.
TEST_F(Templates, PromptsInsertTheLatestStagedTextsWhereTheCaretIs) {
  editor().AssignText("<body >\r\n");
  Trigger("ScrollingMessage1");  // replaced below before any OK
  // The command above put its ticker form into the text at once, so the document is set afresh;
  // only its staged texts are left over.
  editor().AssignText("<body >\r\n");
  // Offset 6 lies between "<body " and ">", where an attribute belongs.
  editor().SetCaret(6);
  Trigger("ScrollingBanner1");
  EXPECT_EQ(memos->headStage.Text(), memos->bannerScript.Text());
  EXPECT_EQ(memos->bodyStage.Text(), memos->bannerOnLoad.Text());
  EXPECT_EQ(platform.clipboard.Text(), memos->bannerOnLoad.Text());
  form14()->OkButton()->click();
  EXPECT_FALSE(form14()->isVisible());
  EXPECT_TRUE(form9()->isVisible());
  // The head script is staged by now but reaches the clipboard only with form9's own OK.
  EXPECT_EQ(platform.clipboard.Text(), memos->bannerOnLoad.Text());
  form9()->OkButton()->click();
  // The first OK leaves the caret behind the onLoad line, so the script goes in there, still ahead
  // of ">".
  EXPECT_EQ(editor().Text(), "<body " + std::string(memos->bannerOnLoad.Text()) + std::string(memos->bannerScript.Text()) + ">\r\n");
  EXPECT_EQ(platform.clipboard.Text(), memos->bannerScript.Text());
  EXPECT_FALSE(form9()->isVisible());
}

TEST_F(Templates, AnnualReportOnAnUnchangedDocumentAsksNothing) {
  // A name set beforehand shows, at the end of the test, that the command leaves the open dialog's
  // name alone.
  form()->Document().SetOpenDialogName(QStringLiteral("/x/kept.htm"));
  Trigger("AnnualReport1");
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(editor().Text(), memos->annualReport.Text());
  EXPECT_EQ(editor().Caret(), editor().TextLength());
  EXPECT_TRUE(editor().ModifiedFlag());
  // Save is off although the text counts as modified, which goes with the document having no file.
  EXPECT_FALSE(SaveEnabled());
  EXPECT_FALSE(form()->Document().HasFile());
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
      // The inner scope destroys the QFile, which flushes and closes it before the program opens
      // the same path.
      QFile f(opened);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("saved text");
    }
    form()->Document().OpenDocumentFile(opened);
    editor().SetCaret(5);
    // Typing at offset 5 of "saved text" gives "savedchanged  text", with the typed space and the
    // original one side by side. It also leaves a change to ask about.
    QTest::keyClicks(form()->EditorView(), "changed ");
    // A known text, so that Cancel can be seen to leave the clipboard untouched.
    platform.clipboard.SetText("clip");
    platform.messages.clear();
    platform.messageAnswers.assign(c.answers.begin(), c.answers.end());
    // An empty optional plays the cancelled save dialog.
    platform.saveAnswers.push_back(c.saveAs);
    Trigger("AnnualReport1");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Save Changes to file?");
    EXPECT_EQ(platform.messages[0].caption, "Information");
    if (c.replaced) {
      EXPECT_EQ(editor().Text(), memos->annualReport.Text());
      EXPECT_FALSE(SaveEnabled());
      EXPECT_EQ(platform.clipboard.Text(), memos->annualReport.Text());
    } else {
      EXPECT_EQ(editor().Text(), "savedchanged  text");
      EXPECT_TRUE(SaveEnabled());
      EXPECT_EQ(platform.clipboard.Text(), "clip");
    }
    // Replacing the page detaches it from its file, yet the checks below find the status line and
    // the current file name still showing the opened one.
    EXPECT_EQ(form()->Document().HasFile(), !c.replaced);
    EXPECT_TRUE(editor().ModifiedFlag());
    EXPECT_EQ(form()->Status()->Caption(), " page.htm");
    EXPECT_EQ(form()->Document().CurrentFileName(), opened);
    // Drops an answer that was not used up, so that it cannot serve the next case.
    platform.saveAnswers.clear();
  }
}

}  // namespace
}  // namespace tw
