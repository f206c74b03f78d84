// The position prompts: their look, that nothing but OK closes them, and
// what each OK inserts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/PositionPrompts.h"
#include "snippets/StyleBlock.h"
#include "support/DialogHost.h"

namespace tw {
namespace {

class PositionPrompts : public ::testing::Test, protected test::DialogHost {
 protected:
  PositionPrompts() : DialogHost("<head>\r\n</head>\r\n") {}

  // Windows appear asynchronously, so this waits until the prompt is really on screen. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void Show(PositionPrompt& p) {
    p.ShowPrompt();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
  }

  // Members are built in this order and destroyed in reverse. The memos must come before the
  // prompts that are given them, and form9 before form14, which takes it as an argument.
  EditBuffer memo3{"HEAD TEXT\r\n"};
  EditBuffer memo4{"BODY TEXT\r\n"};
  HeadTextPrompt form9{ctx, memo3};
  BodyTextPrompt form14{ctx, memo4, form9};
  StyleBlockPrompt form15{ctx};
};

TEST_F(PositionPrompts, ShowTheirLabelOverOneOkButtonInAFixedTitlelessFrame) {
  struct Case {
    PositionPrompt* prompt;
    const char* name;
    const char* label;
    QSize client;
    QPoint position;
  } cases[] = {
      {&form9, "Form9", "Position Cursor after the <HEAD> code and click OK", {365, 59}, {224, 238}},
      {&form14, "Form14", "Position the cursor in the <BODY> scction and click OK", {371, 63}, {216, 233}},
      {&form15, "Form15", "Position cursor before the </HEAD> and click OK", {361, 65}, {226, 221}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PositionPrompt& p = *c.prompt;
    EXPECT_EQ(p.objectName(), c.name);
    EXPECT_EQ(p.windowTitle(), "");
    EXPECT_EQ(p.size(), c.client);
    // Equal minimum and maximum sizes are what keep the user from resizing the prompt.
    EXPECT_EQ(p.minimumSize(), c.client);
    EXPECT_EQ(p.maximumSize(), c.client);
    EXPECT_EQ(p.pos(), c.position);
    EXPECT_EQ(p.font().family(), "System");
    const Qt::WindowFlags flags = p.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* label = p.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.label);
    // OK is the only control the keyboard can reach, and the label fits.
    const auto buttons = p.findChildren<QPushButton*>();
    // Stops the test here if there is no button, before buttons[0] is used.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->objectName(), "Button1");
    EXPECT_EQ(buttons[0]->text(), "&OK");
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_LT(label->geometry().bottom(), buttons[0]->geometry().top());
    EXPECT_LE(buttons[0]->geometry().bottom(), c.client.height());
    // One pixel of tolerance covers rounding: a width of 365 has its middle at 182.5, but the
    // division gives 182.
    EXPECT_NEAR(buttons[0]->geometry().center().x(), c.client.width() / 2, 1);
    for (QWidget* w : p.findChildren<QWidget*>()) {
      if (w != buttons[0]) {
        EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->metaObject()->className();
      }
    }
  }
}

TEST_F(PositionPrompts, NeitherEscapeNorACloseRequestClosesThem) {
  for (PositionPrompt* p : std::initializer_list<PositionPrompt*>{&form9, &form14, &form15}) {
    SCOPED_TRACE(p->objectName().toStdString());
    Show(*p);
    QApplication::setActiveWindow(p);
    QTest::keyClick(p->OkButton(), Qt::Key_Escape);
    EXPECT_TRUE(p->isVisible());
    // A close event starts out accepted, so finding it not accepted proves that the prompt refused
    // it. The close() call after it checks the usual way in.
    QCloseEvent close;
    QApplication::sendEvent(p, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(p->close());
    EXPECT_TRUE(p->isVisible());
  }
  EXPECT_EQ(editor.Text(), "<head>\r\n</head>\r\n");
}

// Shown without taking the keyboard; shown again, only raised.
TEST_F(PositionPrompts, ComeToTheFrontWithoutTheKeyboard) {
  EXPECT_TRUE(form15.testAttribute(Qt::WA_ShowWithoutActivating));
  Show(form15);
  // The position is noted after the first showing, because a second ShowPrompt must not move the
  // prompt back or elsewhere.
  const QPoint at = form15.pos();
  form15.ShowPrompt();
  EXPECT_TRUE(form15.isVisible());
  EXPECT_EQ(form15.pos(), at);
  EXPECT_EQ(focusCalls, 0);
}

TEST_F(PositionPrompts, StylePromptWritesTheStyleBlockAndKeepsTheClipboard) {
  // Fixes the exact text once, so the comparisons with StyleBlock() below rest on known content.
  EXPECT_EQ(StyleBlock(), "<style>\r\n<!--\r\n\r\n\r\n-->\r\n</style>\r\n");
  platform.clipboard.SetText("user text");
  // The first line takes 8 characters, 6 for the tag and 2 for the line break, so the selection
  // starts right at the end tag. The block replaces the two selected characters and leaves "head>"
  // behind it.
  editor.SetSelection(8, 10);  // "</" of the head end tag
  Show(form15);
  form15.OkButton()->click();
  EXPECT_EQ(editor.Text(), "<head>\r\n" + StyleBlock() + "head>\r\n");
  EXPECT_EQ(editor.Caret(), 8 + static_cast<Pos>(StyleBlock().size()));
  // Unlike the head and body prompts, which leave their text on the clipboard, this one must keep
  // what the user had there.
  EXPECT_EQ(platform.clipboard.Text(), "user text");
  EXPECT_FALSE(form15.isVisible());
  EXPECT_EQ(focusCalls, 1);
  // The single undo must bring back the two replaced characters as well as remove the block.
  editor.UndoLast();
  EXPECT_EQ(editor.Text(), "<head>\r\n</head>\r\n");  // one step
}

// Enter, Space and Alt+O each press OK once the prompt has the keyboard.
TEST_F(PositionPrompts, OkAnswersEnterSpaceAndAltO) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_O, Qt::AltModifier}};
  for (auto [key, mods] : keys) {
    SCOPED_TRACE(key);
    // The same prompt and editor serve all three keys, so the editor is emptied to show exactly
    // one insertion per key.
    editor.AssignText("");
    Show(form9);
    // The prompt does not take the keyboard when shown, so the test has to activate it and focus
    // OK itself before sending the key.
    QApplication::setActiveWindow(&form9);
    form9.OkButton()->setFocus();
    test::PressAndSettle(QApplication::focusWidget(), key, mods);
    EXPECT_FALSE(form9.isVisible());
    EXPECT_EQ(editor.Text(), "HEAD TEXT\r\n");
  }
}

TEST_F(PositionPrompts, BodyPromptPastesTheBodyTextThenHandsOverToTheHeadPrompt) {
  // Offset 8 is the start of the second line, between the two head tags.
  editor.SetCaret(8);
  Show(form14);
  form14.OkButton()->click();
  EXPECT_EQ(editor.Text(), "<head>\r\nBODY TEXT\r\n</head>\r\n");
  EXPECT_EQ(platform.clipboard.Text(), "BODY TEXT\r\n");
  EXPECT_FALSE(form14.isVisible());
  // OK on the body prompt hides it and brings up the head prompt, so one click leads to the next
  // step without the test showing form9.
  EXPECT_TRUE(form9.isVisible());
  EXPECT_EQ(focusCalls, 1);
  // The caret now stands behind the 11 characters of body text, at 19, so the head text lands
  // after it. It also takes the place of the body text on the clipboard.
  form9.OkButton()->click();
  EXPECT_EQ(editor.Text(), "<head>\r\nBODY TEXT\r\nHEAD TEXT\r\n</head>\r\n");
  EXPECT_EQ(platform.clipboard.Text(), "HEAD TEXT\r\n");
  EXPECT_FALSE(form9.isVisible());
  EXPECT_EQ(memo3.Text(), "HEAD TEXT\r\n");  // kept for another OK
}

}  // namespace
}  // namespace tw
