// Text > Font Face and Customise > Font share one font dialog: each opens it
// on the font last chosen by either, Font Face without the style and size
// lists.
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tw {
namespace {

class FontCommands : public test::ProgramFixture {};

TEST_F(FontCommands, EachAsksForWhatItUsesAndOpensOnTheLastChoiceOfEither) {
  QFont face(QStringLiteral("Liberation Serif"));
  face.setPointSize(14);
  platform.fontAnswers.push_back(FontChoice{face, QColor(Qt::blue)});
  Trigger("FontFace1");
  EXPECT_EQ(editor().Text().substr(0, 30), "<font face=Liberation Serif>\r\n");
  Trigger("Font1");  // cancelled
  QFont editorFont(QStringLiteral("Liberation Mono"));
  editorFont.setPointSize(20);
  platform.fontAnswers.push_back(FontChoice{editorFont, QColor(Qt::yellow)});
  Trigger("Font1");
  Trigger("FontFace1");  // cancelled

  const std::vector<FontLists> asked = {FontLists::FaceOnly, FontLists::FaceStyleAndSize,
                                        FontLists::FaceStyleAndSize, FontLists::FaceOnly};
  EXPECT_EQ(platform.fontDialogLists, asked);
  ASSERT_EQ(platform.fontDialogs.size(), 4u);
  EXPECT_EQ(platform.fontDialogs[1].font.family(), "Liberation Serif");
  EXPECT_EQ(platform.fontDialogs[2].font.family(), "Liberation Serif");
  EXPECT_EQ(platform.fontDialogs[3].font.family(), "Liberation Mono");
  EXPECT_EQ(platform.fontDialogs[3].colour, QColor(Qt::yellow));
}

}  // namespace
}  // namespace tw
