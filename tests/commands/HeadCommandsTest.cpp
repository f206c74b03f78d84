// The link, META and in-line style rows, Font Face and Image, as the menu
// items run them.
#include <QFont>
#include <QTemporaryDir>

#include "support/ProgramFixture.h"
#include "document/DocumentCommands.h"
#include "ui/LowerCaseEdit.h"

namespace tw {
namespace {

class HeadCommands : public test::ProgramFixture {};

// Each row over "word" in "0123456789word tail": what the editor, the caret
// and the clipboard hold afterwards.
TEST_F(HeadCommands, OneShotRowsInsertTheirTextAndPlaceTheCaret) {
  // Ends in a line break, so what followed the selection, " tail" here, starts a line of its own.
  const std::string meta =
      "<meta name=\"description\" content=\"\">\r\n"
      "<meta name=\"keywords\" content=\"\">\r\n"
      "<meta name=\"author\" content=\"\">\r\n";
  struct Case {
    const char* item;
    std::string inserted;
    // Link and META rows stop where typing goes on: 9 is just past the opening quote of href, 10
    // past the "#", 34 inside the first content. The three style rows stop after their line break
    // instead, so 15, 25 and 23 are the full lengths of their texts.
    int caret;  // from the start of the replaced selection
  } cases[] = {
      {"Standard2", "<a href=\"\"></a>", 9},
      {"AnchorHREF1", "<a href=\"#\"></a>", 10},
      {"AnchorName1", "<a name=\"\">", 9},
      {"AutoRedirect1", "<meta http-equiv=\"refresh\" content=\" ;URL= \">", 36},
      {"METATags1", meta, 34},
      {"Paragraph2", "<p style=\" \">\r\n", 15},
      {"SpanStyle1", "<span style=\" \"></span>\r\n", 25},
      {"DivStyle1", "<div style=\" \"></div>\r\n", 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // Set afresh for each row, so the offsets 10 to 14 cover "word" whatever the row before did.
    editor().AssignText("0123456789word tail\r\n");
    editor().SetSelection(10, 14);
    Trigger(c.item);
    EXPECT_EQ(editor().Text(), "0123456789" + c.inserted + " tail\r\n");
    EXPECT_EQ(editor().Caret(), 10 + c.caret);
    EXPECT_EQ(editor().SelectionLength(), 0);
    EXPECT_EQ(platform.clipboard.Text(), c.inserted);
    // A single Undo has to bring "word" back as well, so replacing the selection and inserting the
    // text must stay one undo step.
    Trigger("Undo1");
    EXPECT_EQ(editor().Text(), "0123456789word tail\r\n");
  }
}

TEST_F(HeadCommands, MetaTagsGoBeforeTheLineAndTheCaretIntoTheDescription) {
  editor().AssignText("<head>\r\n<title>x</title>\r\n");
  // 8 is the start of the title line: six characters of "<head>" and its line break.
  editor().SetCaret(8);
  Trigger("METATags1");
  EXPECT_EQ(editor().Text(),
            "<head>\r\n<meta name=\"description\" content=\"\">\r\n<meta name=\"keywords\" "
            "content=\"\">\r\n<meta name=\"author\" content=\"\">\r\n<title>x</title>\r\n");
  EXPECT_EQ(editor().Caret(), 8 + 34);
  QTest::keyClicks(form()->EditorView(), "A page");
  // Lines count from 0, so 1 is the first META line, and the typed text sits between its content
  // quotes.
  EXPECT_EQ(editor().LineText(1), "<meta name=\"description\" content=\"A page\">");
}

TEST_F(HeadCommands, FontFaceInsertsTheFaceUnquotedAndSharesTheFontDialog) {
  editor().AssignText("ab");
  editor().SetCaret(1);
  QFont face(QStringLiteral("Liberation Mono"));
  face.setPixelSize(30);
  face.setUnderline(true);
  // The only answer queued, so the two font dialogs opened later end as cancelled.
  platform.fontAnswers.push_back(FontChoice{face, QColor(Qt::red)});
  Trigger("FontFace1");
  ASSERT_EQ(platform.fontDialogs.size(), 1u);
  EXPECT_EQ(platform.fontDialogs[0].font.family(), "System");  // the start-up choice
  EXPECT_EQ(editor().Text(), "a<font face=Liberation Mono>\r\nb");
  // 1 for the "a" plus 29 inserted: 27 for the tag and 2 for the line break.
  EXPECT_EQ(editor().Caret(), 30);
  EXPECT_EQ(platform.clipboard.Text(), "<font face=Liberation Mono>\r\n");
  // The editor's own font is not touched; Customise > Font opens on the choice.
  EXPECT_NE(form()->EditorView()->EditorFont().family(), "Liberation Mono");
  Trigger("Font1");
  ASSERT_EQ(platform.fontDialogs.size(), 2u);
  // The whole choice is remembered, size and underline included, though the tag carries only the
  // family name.
  EXPECT_EQ(platform.fontDialogs[1].font, face);

  // Cancel changes nothing.
  Trigger("FontFace1");
  EXPECT_EQ(editor().Text(), "a<font face=Liberation Mono>\r\nb");
  EXPECT_EQ(platform.clipboard.Text(), "<font face=Liberation Mono>\r\n");
}

TEST_F(HeadCommands, ImageInsertsTheLowerCasedNamePartAndRemembersTheFile) {
  QTemporaryDir dir;
  // Only a path: neither the folder nor the file is created, so the command has to work from the
  // name alone.
  const QString chosen = dir.filePath(QStringLiteral("IMG/Banner01.JPG"));
  editor().AssignText("");
  platform.openAnswers.push_back(chosen);
  Trigger("Image1");
  EXPECT_EQ(editor().Text(), "<img src=\"banner01.jpg\">\r\n");
  EXPECT_EQ(editor().Caret(), editor().TextLength());
  EXPECT_EQ(platform.clipboard.Text(), "<img src=\"banner01.jpg\">\r\n");
  EXPECT_EQ(form()->LowerCaseField()->text(), "banner01.jpg");
  ASSERT_EQ(platform.openDialogs.size(), 1u);
  EXPECT_EQ(platform.openDialogs[0].filter, "GIF|*.gif|JPEG|*.jpg|All Files|*.*");
  EXPECT_TRUE(platform.openDialogs[0].defaultExtension.isEmpty());
  EXPECT_TRUE(platform.openDialogs[0].initialName.isEmpty());

  // The second dialog starts on its own last file, not on File > Open's.
  form()->Document().SetOpenDialogName(QStringLiteral("/elsewhere/page.htm"));
  Trigger("Image1");  // cancelled
  ASSERT_EQ(platform.openDialogs.size(), 2u);
  // The full path in its own case, unlike the lower-cased name part that went into the tag and the
  // field.
  EXPECT_EQ(platform.openDialogs[1].initialName, chosen);
  EXPECT_EQ(editor().Text(), "<img src=\"banner01.jpg\">\r\n");
  EXPECT_EQ(form()->LowerCaseField()->text(), "banner01.jpg");
  EXPECT_EQ(form()->Document().OpenDialogName(), "/elsewhere/page.htm");
}

}  // namespace
}  // namespace tw
