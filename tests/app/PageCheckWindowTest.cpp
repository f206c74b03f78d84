// File > Check Page from the main window: its item and key, the window's
// list and keys, the jump to a message's place, F8 / Shift+F8, and a big
// page checked while typing goes on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeView>
#include <iostream>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "commands/PageCheckWindow.h"
#include "support/ProgramFixture.h"
#include "ui/MemoView.h"

namespace tw {
namespace {

constexpr const char* kHead = "<!DOCTYPE html>\r\n<html><head><title>t</title></head>\r\n";

class PageCheckFromMain : public test::ProgramFixture {
 protected:
  // The check window takes the focus when it opens, so the main window is made active and the
  // editor focused again before each key.
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QApplication::setActiveWindow(form());
    form()->EditorView()->setFocus();
    QTest::keyClick(form()->EditorView(), key, mods);
  }
  // Hidden windows are among the top-level widgets too, so a result says only that the window was
  // built, not that it is shown. The cast rests on the object name alone.
  PageCheckWindow* Window() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("CheckPageWindow")) return static_cast<PageCheckWindow*>(w);
    return nullptr;
  }
  // F7, and the check's result in the window.
  PageCheckWindow* CheckWithF7() {
    Press(Qt::Key_F7);
    PageCheckWindow* w = Window();
    if (!w) return nullptr;
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->SummaryText() != QLatin1String("Checking..."); }, 20000));
    return w;
  }
  // A byte offset, as the caret is, of the first hit; the marker has to occur in the text.
  Pos PlaceOf(std::string_view marker) { return static_cast<Pos>(editor().Text().find(marker)); }
};

TEST_F(PageCheckFromMain, theItemFollowsViewInBrowserWithItsKey) {
  QAction* item = form()->Item(QStringLiteral("CheckPage1"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Check Page");
  EXPECT_EQ(item->shortcut().toString(), "F7");
  auto* file = form()->findChild<QMenu*>(QStringLiteral("FileMenu"));
  ASSERT_NE(file, nullptr);
  const QList<QAction*> actions = file->actions();
  const auto browser = actions.indexOf(form()->Item(QStringLiteral("ViewinBrowser1")));
  // A missing item gives -1, and the lookup below would then compare the menu's first entry
  // instead.
  ASSERT_GE(browser, 0);
  EXPECT_EQ(actions.value(browser + 1), item);
}

TEST_F(PageCheckFromMain, enterOnARowPutsTheCaretAtItsPlaceInEitherEncoding) {
  struct {
    const char* name;
    TextEncoding encoding;
    std::string before;  // on the image's line, ahead of it
  } cases[] = {
      {"UTF-8", TextEncoding::Utf8, "<p>\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e "},
      {"Windows-1252", TextEncoding::Windows1252, "<p>\xe9\xe8\xe0 "},
  };
  for (const auto& c : cases) {
    editor().AssignText(std::string(kHead) + "<body>\r\n" + c.before + "<img src=\"a.png\">\r\n<p>x\r\n</body></html>\r\n",
                        c.encoding);
    ASSERT_EQ(editor().Encoding(), c.encoding) << c.name;
    PageCheckWindow* w = CheckWithF7();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    QTreeView* list = w->List();
    EXPECT_TRUE(list->hasFocus()) << c.name;
    ASSERT_TRUE(list->currentIndex().isValid()) << c.name;
    EXPECT_EQ(list->currentIndex().row(), 0);
    // The one row: the missing alt, line 4, at the image's character column.
    const QAbstractItemModel* rows = list->model();
    ASSERT_EQ(rows->rowCount(), 1) << c.name << " " << w->SummaryText().toStdString();
    EXPECT_EQ(rows->index(0, 0).data().toString(), "4");
    // The p tag's three characters, three letters and a space come first, so the image is at
    // column 8 in both cases. Counted in bytes the UTF-8 line would give 14, as each of its
    // letters takes three.
    EXPECT_EQ(rows->index(0, 1).data().toString(), "8") << c.name;
    EXPECT_EQ(rows->index(0, 2).data().toString(), "Warning");
    EXPECT_EQ(rows->index(0, 3).data().toString(), "<img> lacks \"alt\" attribute");
    EXPECT_EQ(rows->index(0, 0).data(Qt::AccessibleTextRole).toString(),
              "Line 4, column 8, Warning: <img> lacks \"alt\" attribute");
    EXPECT_EQ(w->SummaryText(), "0 errors, 1 warning");

    QTest::keyClick(list, Qt::Key_Return);
    // The caret counts bytes: in the UTF-8 case it has to land 13 bytes into the line, not 7 as
    // the column suggests.
    EXPECT_EQ(editor().Caret(), PlaceOf("<img")) << c.name;
    EXPECT_EQ(editor().SelectionLength(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form()->EditorView()->hasFocus(); })) << c.name;
    EXPECT_TRUE(w->isVisible());  // modeless: it stays up
    // Closed here so that the next case shows F7 bringing the window back.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PageCheckFromMain, f8AndShiftF8GoToTheMessagesAroundTheCaret) {
  editor().AssignText(std::string(kHead) + "<body>\r\n<p><img src=\"a\"></p>\r\n<p>x</p>\r\n<p><img src=\"b\"></p>\r\n"
                                           "</body></html>\r\n");
  PageCheckWindow* w = CheckWithF7();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->List()->model()->rowCount(), 2) << w->SummaryText().toStdString();
  QTest::keyClick(w, Qt::Key_Escape);
  const Pos first = PlaceOf("<img src=\"a\"");
  const Pos second = PlaceOf("<img src=\"b\"");
  // Ahead of both images, so the first F8 has the first message to go to. Each step looks strictly
  // past the caret: standing on a message, F8 does not find that one again.
  editor().SetCaret(0);
  Press(Qt::Key_F8);
  EXPECT_EQ(editor().Caret(), first);
  Press(Qt::Key_F8);
  EXPECT_EQ(editor().Caret(), second);
  Press(Qt::Key_F8);  // none after the last: the caret stays
  EXPECT_EQ(editor().Caret(), second);
  Press(Qt::Key_F8, Qt::ShiftModifier);
  EXPECT_EQ(editor().Caret(), first);
  EXPECT_FALSE(w->isVisible());  // without the window
  EXPECT_TRUE(form()->EditorView()->hasFocus());
}

TEST_F(PageCheckFromMain, anEditAfterTheCheckMarksTheListOutOfDate) {
  editor().AssignText(std::string(kHead) + "<body><p><img src=\"a\"></p></body></html>\r\n");
  PageCheckWindow* w = CheckWithF7();
  ASSERT_NE(w, nullptr);
  const QString summary = w->SummaryText();
  EXPECT_FALSE(summary.contains(QLatin1String("out of date")));
  Press(Qt::Key_X);
  // The note is added behind the old counts, which stay readable.
  EXPECT_TRUE(w->SummaryText().startsWith(summary));
  EXPECT_TRUE(w->SummaryText().contains(QLatin1String("out of date")));
  QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("CheckPageAgain")), Qt::LeftButton);
  // The click has to set "Checking..." before it returns; otherwise this wait would end at once on
  // the old summary.
  EXPECT_TRUE(QTest::qWaitFor([w] { return w->SummaryText() != QLatin1String("Checking..."); }, 5000));
  EXPECT_FALSE(w->SummaryText().contains(QLatin1String("out of date"))) << w->SummaryText().toStdString();
}

TEST_F(PageCheckFromMain, aBigPageIsCheckedWhileTypedKeysKeepLanding) {
  std::string page = std::string(kHead) + "<body>\r\n";
  const std::string line = "<p class=\"c\">Some words and <b>bold</b> and <img src=\"a.png\"> more</p>\r\n";
  while (page.size() + line.size() + 20 < static_cast<std::size_t>(kEditCapacity) - 64) page += line;
  // The 20 in the loop's limit covers these 16 bytes. With the 64 kept back, the page ends more
  // than 64 bytes short of the capacity, which leaves room for the five letters typed later.
  page += "</body></html>\r\n";
  ASSERT_TRUE(editor().AssignText(page));
  editor().SetCaret(editor().TextLength());
  QElapsedTimer clock;
  clock.start();
  Press(Qt::Key_F7);
  PageCheckWindow* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SummaryText(), "Checking...");
  // Keys typed into the editor meanwhile land at once.
  QApplication::setActiveWindow(form());
  form()->EditorView()->setFocus();
  QTest::keyClicks(form()->EditorView(), "typed");
  EXPECT_EQ(editor().Text().substr(editor().TextLength() - 5), "typed");
  // Still checking, so the letters landed during the check and not after it.
  EXPECT_EQ(w->SummaryText(), "Checking...");
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->SummaryText() != QLatin1String("Checking..."); }, 20000));
  std::cout << "[ measured ] 16 MiB page: result shown " << clock.elapsed() << " ms after F7\n";
  EXPECT_LT(clock.elapsed(), 20000);
  EXPECT_GT(w->List()->model()->rowCount(), 1000);
  // Typed after the copy was taken: the list says it is out of date.
  EXPECT_TRUE(w->SummaryText().contains(QLatin1String("out of date")));
}

}  // namespace
}  // namespace tw
