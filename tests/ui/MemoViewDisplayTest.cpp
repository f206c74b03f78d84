// MemoView's display: wrap that follows the viewport, scrolling, long lines,
// what is painted, and that an edit, a caret move or a scroll repaints
// everything it changed and little else.
#include "ui/MemoViewFixture.h"

namespace tw {
namespace {

using namespace memoview_test;

TEST_F(MemoViewTest, wrapWidthFollowsTheViewport) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "word ";
  Open(text, true);
  const LineNo wide = buffer_->LineCount();
  view_->setFixedSize(200, 300);
  QApplication::processEvents();
  const LineNo narrow = buffer_->LineCount();
  EXPECT_GT(narrow, wide);
  view_->setFixedSize(400, 300);
  QApplication::processEvents();
  EXPECT_EQ(buffer_->LineCount(), wide);
  EXPECT_FALSE(view_->horizontalScrollBar()->isVisible());

  // Every display line ends inside the viewport.
  for (LineNo i = 0; i < buffer_->LineCount(); ++i) {
    buffer_->SetSelection(*buffer_->LineOffset(i), buffer_->LineEnd(i) - 1);  // its last blank hangs
    EXPECT_LE(view_->CaretRect().right(), view_->viewport()->width()) << i;
  }

  buffer_->SetLineWrap(false);
  QApplication::processEvents();
  EXPECT_EQ(buffer_->LineCount(), 1);
  EXPECT_TRUE(view_->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(view_->verticalScrollBar()->isVisible());
}

TEST_F(MemoViewTest, scrollRequestsAndTheWheelMoveTheView) {
  Open(Lines(200));
  buffer_->SetCaret(*buffer_->LineOffset(150));
  EXPECT_GT(view_->FirstVisibleLine(), 100);
  EXPECT_TRUE(view_->viewport()->rect().contains(view_->CaretRect()));
  const LineNo shown = view_->FirstVisibleLine();
  buffer_->SelectAllText();  // asks for no scrolling
  EXPECT_EQ(view_->FirstVisibleLine(), shown);
  buffer_->AssignText(Lines(200));  // asks for the top
  EXPECT_EQ(view_->FirstVisibleLine(), 0);

  const QPointF at(50, 50);
  QWheelEvent wheel(at, view_->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view_->viewport(), &wheel);
  EXPECT_GT(view_->FirstVisibleLine(), 0);
  EXPECT_EQ(buffer_->Caret(), 0);  // the wheel moves the view, not the caret
}

// The sideways range is kept per edited line; it must equal a fresh view's.
TEST_F(MemoViewTest, horizontalRangeFollowsEditsOfTheWidestLine) {
  Open(Lines(5) + std::string(200, 'w') + "\r\n" + Lines(5));
  auto freshRange = [&] {
    EditBuffer copy(buffer_->Text());
    MemoView fresh(copy, platform_);
    fresh.SetEditorFont(Mono());
    fresh.setFixedSize(view_->size());
    fresh.show();
    return fresh.horizontalScrollBar()->maximum();
  };
  const int wide = view_->horizontalScrollBar()->maximum();
  ASSERT_GT(wide, 0);
  EXPECT_EQ(wide, freshRange());

  const Pos start = *buffer_->LineOffset(5);
  buffer_->SetSelection(start, *buffer_->LineOffset(6));
  Keys({Qt::Key_Delete});
  EXPECT_EQ(view_->horizontalScrollBar()->maximum(), 0);
  Keys({Ctrl | Qt::Key_Z});
  EXPECT_EQ(view_->horizontalScrollBar()->maximum(), wide);

  // A CR before a lone LF in the widest line splits it in two halves.
  buffer_->AssignText(std::string(90, 'm') + "\n" + std::string(90, 'm') + "\r\nshort");
  const int joined = view_->horizontalScrollBar()->maximum();
  buffer_->SetCaret(90);
  buffer_->TypeText("\r");
  EXPECT_LT(view_->horizontalScrollBar()->maximum(), joined);
  EXPECT_EQ(view_->horizontalScrollBar()->maximum(), freshRange());
  buffer_->DeleteBackward();  // and taking the CR away joins them again
  EXPECT_EQ(view_->horizontalScrollBar()->maximum(), joined);

  // Edits that join, split and make or break CR LF pairs at their edges.
  const std::string pieces[] = {"", "\r", "\n", "\r\n", "\t", std::string(90, 'm')};
  std::mt19937 random(5);
  for (int step = 0; step < 60; ++step) {
    const auto n = static_cast<unsigned>(buffer_->TextLength() + 1);
    const Pos a = random() % n, b = std::min<Pos>(a + random() % 12, buffer_->TextLength());
    buffer_->SetSelection(a, b);
    buffer_->ReplaceSelection(pieces[random() % std::size(pieces)]);
    ASSERT_EQ(view_->horizontalScrollBar()->maximum(), freshRange()) << step;
  }
}

TEST_F(MemoViewTest, aSixtyThousandByteLinePaintsAndMoves) {
  std::string line;
  while (line.size() < 60000) line += "<p>tag and text\t";
  line.resize(60000);
  Open(line);
  (void)view_->grab();
  Keys({Qt::Key_End});
  EXPECT_EQ(buffer_->Caret(), 60000);
  EXPECT_TRUE(view_->viewport()->rect().contains(view_->CaretRect()));
  (void)view_->grab();
  for (int i = 0; i < 50; ++i) QTest::keyClick(view_, Qt::Key_X);
  Keys({Qt::Key_Home});
  (void)view_->grab();
  EXPECT_EQ(buffer_->TextLength(), 60050);
  EXPECT_EQ(view_->horizontalScrollBar()->value(), 0);

  // The same line wrapped: about a thousand display lines.
  buffer_->SetLineWrap(true);
  Keys({Ctrl | Qt::Key_End});
  (void)view_->grab();
  QTest::keyClicks(view_, "more");
  (void)view_->grab();
  EXPECT_EQ(buffer_->TextLength(), 60054);
  EXPECT_TRUE(view_->viewport()->rect().contains(view_->CaretRect()));
}

TEST_F(MemoViewTest, caretBetweenCrAndLfAndControlBytesPaint) {
  Open("ab\r\ncd");
  buffer_->SetCaret(2);
  const QRect lineEnd = view_->CaretRect();
  buffer_->SetCaret(3);
  EXPECT_EQ(view_->CaretRect(), lineEnd);
  (void)view_->grab();
  QTest::keyClicks(view_, "x");  // breaks the pair: "ab\r" "x\n" "cd" is one line
  EXPECT_EQ(buffer_->Text(), "ab\rx\ncd");
  EXPECT_EQ(buffer_->LineCount(), 1);
  (void)view_->grab();

  // Every byte but NUL, with lone CRs and LFs among them.
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  buffer_->AssignText(all + all);
  buffer_->SetSelection(10, 300);
  (void)view_->grab();

  // A control byte shows as something in the text colour; a blank does not.
  auto inkOf = [&](const std::string& text) {
    buffer_->AssignText(text);
    sibling_->setFocus();  // no caret in the picture
    const QImage image = view_->viewport()->grab().toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, y) == view_->TextColour();
    return ink;
  };
  view_->SetTextColour(Qt::white);
  view_->SetBackgroundColour(Qt::black);
  EXPECT_GT(inkOf("\x01\x7F\x81"), 0);
  EXPECT_EQ(inkOf("   "), 0);
}

TEST_F(MemoViewTest, paintedTextEndsWhereTheCaretSaysWithAProportionalFont) {
  const std::string text = "The quick brown fox jumps over the lazy dog; WAVE lilt mmm";
  Open(text, false, Arial());
  view_->SetTextColour(Qt::white);
  view_->SetBackgroundColour(QColor(0, 128, 0));
  buffer_->SetCaret(static_cast<Pos>(text.size()));
  const QRect caret = view_->CaretRect();
  sibling_->setFocus();
  const QImage image = view_->viewport()->grab().toImage();
  const double scale = image.devicePixelRatio();  // the picture is in device pixels
  int rightmost = -1;
  for (int y = 0; y < caret.height() * scale; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).red() > 128) rightmost = std::max(rightmost, x);
  EXPECT_GE(rightmost / scale, caret.x() - 3);
  EXPECT_LE(rightmost / scale, caret.x() + 1);
}

// An edit repaints only the lines it can have changed, and moves the lines
// below when their number changed; what the window then shows must be what
// a repaint of the whole viewport shows.
TEST_F(MemoViewTest, anEditRepaintsEverythingItChanged) {
  const int flash = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);  // a caret that stays on, in every picture
  std::string page;
  for (int i = 0; i < 12; ++i)
    page += "<p>words that wrap across the width of the view, line " + std::to_string(i) +
            " of the page with more words</p>\r\n";
  Open(page, true, Arial());
  auto shown = [&] {
    QApplication::processEvents();
    return window_->screen()->grabWindow(window_->winId()).toImage();
  };
  const Pos secondHard = static_cast<Pos>(page.find("\r\n") + 2);
  // A word just too wide to follow "xxxxx " on the first display line; four
  // letters fewer and it moves up.
  const double room = buffer_->Metrics().width;
  const auto k = static_cast<std::size_t>(room / buffer_->Metrics().advance['m']) - 1;
  const std::string pulled = "xxxxx " + std::string(k, 'm') + " tail\r\n" + page;
  const int lh = view_->CaretRect().height();
  struct Case {
    const char* name;
    std::function<void()> before;  // set-up, painted in full
    std::function<void()> edit;
    int paintsAtMost = 0;          // lines; 0: any number
  } cases[] = {
      {"typing pushes a word down", [&] { buffer_->SetCaret(10); }, [&] { QTest::keyClicks(view_, "xxxxx"); }},
      {"backspace pulls a word up",
       [&] {
         buffer_->AssignText(pulled);
         ASSERT_EQ(buffer_->LineOffset(1), 6);
         buffer_->SetCaret(static_cast<Pos>(6 + k));
       },
       [&] {
         Keys({Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace});
         ASSERT_NE(buffer_->LineOffset(1), 6);
       }},
      {"undo, the caret elsewhere, pushes the word back down",
       [&] {
         buffer_->AssignText(pulled);
         buffer_->SetSelection(static_cast<Pos>(6 + k - 4), static_cast<Pos>(6 + k));
         Keys({Qt::Key_Delete});
         ASSERT_NE(buffer_->LineOffset(1), 6);
         buffer_->SetCaret(*buffer_->LineOffset(8));
       },
       [&] {
         Keys({Ctrl | Qt::Key_Z});
         ASSERT_EQ(buffer_->LineOffset(1), 6);
       }},
      {"backspace joins two lines", [&] { buffer_->SetCaret(secondHard); }, [&] { Keys({Qt::Key_Backspace}); }},
      {"typing after End of a wrapped line",
       [&] {
         buffer_->SetCaret(0);
         Keys({Qt::Key_End});
       },
       [&] { QTest::keyClicks(view_, "x"); }},
      {"enter splits a line", [&] { buffer_->SetCaret(20); }, [&] { Keys({Qt::Key_Return}); }, 5},
      {"backspace joins lines, the view scrolled",
       [&] {
         view_->verticalScrollBar()->setValue(3);
         buffer_->SetSelection(*buffer_->LineOffset(6), *buffer_->LineOffset(6), ScrollRequest::None);
       },
       [&] { Keys({Qt::Key_Backspace}); }, 5},
      {"a pasted line at the top of the view",
       [&] {
         view_->verticalScrollBar()->setValue(2);
         clipboard_.SetText("pasted\r\n");
         buffer_->SetSelection(*buffer_->LineOffset(2), *buffer_->LineOffset(2), ScrollRequest::None);
       },
       [&] { Keys({Ctrl | Qt::Key_V}); }, 3},
      {"undo after the caret moved", [&] { QTest::keyClicks(view_, "abc"); buffer_->SetCaret(secondHard + 30); },
       [&] { Keys({Ctrl | Qt::Key_Z}); }},
      {"paste over a selection", [&] { clipboard_.SetText("one\r\ntwo"); buffer_->SetSelection(5, 70); },
       [&] { Keys({Ctrl | Qt::Key_V}); }},
      {"delete at the end", [&] { buffer_->SetCaret(buffer_->TextLength() - 3); }, [&] { Keys({Qt::Key_Delete}); }},
  };
  for (const auto& c : cases) {
    buffer_->AssignText(page);
    c.before();
    RepaintAll();
    (void)shown();
    PaintedArea painted(view_->viewport());
    c.edit();
    const QImage afterEdit = shown();
    if (c.paintsAtMost) {
      EXPECT_LE(painted.area.boundingRect().height(), c.paintsAtMost * lh) << c.name;
    }
    RepaintAll();
    EXPECT_TRUE(afterEdit == shown()) << c.name;
  }
  QApplication::setCursorFlashTime(flash);
}

// A long paragraph is laid out as far as it shows while the rest waits for
// idle time; a key typed in it must still repaint only the lines its
// re-wrap changed (the lines after them are as they were, and where), and
// leave the picture a full repaint shows.
TEST_F(MemoViewTest, anEditInAParagraphNotAllLaidOutRepaintsOnlyWhatItChanged) {
  const int flash = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  // Words of many lengths, as prose has them: a re-wrap soon meets the old
  // breaks again.
  const char* words[] = {"the", "of", "paragraph", "a", "table", "list", "item", "heading", "links", "image"};
  std::string paragraph;
  for (unsigned k = 1; paragraph.size() < (std::size_t{3} << 20); ++k)
    paragraph.append(words[(k * 7919u) % 10007u % 10u]).append(" ");
  Open(paragraph, true, Arial());
  auto shown = [&] {
    QApplication::processEvents();
    return window_->screen()->grabWindow(window_->winId()).toImage();
  };
  const int lh = view_->CaretRect().height();
  struct Case {
    const char* name;
    Pos caret;
    std::function<void()> edit;
    int paintsAtMost = 0;  // lines; 0: any number
  } cases[] = {
      {"a letter at the start", 0, [&] { QTest::keyClicks(view_, "x"); }, 3},
      {"letters inside the second line", 80, [&] { QTest::keyClicks(view_, "abc"); }, 4},
      {"a backspace at the start of a display line", -1, [&] { Keys({Qt::Key_Backspace}); }, 3},
      {"enter in the first line", 12, [&] { Keys({Qt::Key_Return}); }},
      {"a break taken out", 12, [&] {
         Keys({Qt::Key_Return});
         (void)shown();
         Keys({Qt::Key_Backspace});
       }},
  };
  for (const auto& c : cases) {
    buffer_->AssignText(paragraph);
    buffer_->SetCaret(c.caret >= 0 ? c.caret : *buffer_->LineOffset(2));
    RepaintAll();
    (void)shown();
    ASSERT_FALSE(buffer_->LayoutComplete()) << c.name;
    PaintedArea painted(view_->viewport());
    c.edit();
    const QImage afterEdit = shown();
    if (c.paintsAtMost) {
      EXPECT_FALSE(painted.area.isEmpty()) << c.name;
      EXPECT_LE(painted.area.boundingRect().height(), c.paintsAtMost * lh) << c.name;
    }
    RepaintAll();
    EXPECT_TRUE(afterEdit == shown()) << c.name;
  }
  QApplication::setCursorFlashTime(flash);
}

// A blink repaints a few pixels around the caret and draws only the glyphs
// that reach into them: both phases must look as a full repaint does,
// between glyphs of a proportional font, in a word and after a tab.
TEST_F(MemoViewTest, aBlinkingCaretLeavesThePictureAFullRepaintShows) {
  const int flash = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(1000);
  Open("fifty wide glyphs WMW, ijl\tand a tab\r\nsecond line", false, Arial());
  auto shown = [&] {
    QApplication::processEvents();
    return window_->screen()->grabWindow(window_->winId()).toImage();
  };
  for (Pos caret : {Pos{19}, Pos{27}, Pos{30}}) {
    buffer_->SetCaret(caret);
    for (int phase = 0; phase < 2; ++phase) {
      QTest::qWait(520);  // past a blink
      const QImage blinked = shown();
      RepaintAll();
      EXPECT_TRUE(blinked == shown()) << "caret at " << caret << ", phase " << phase;
    }
  }
  QApplication::setCursorFlashTime(flash);
}

// Moving the caret or the selection repaints the lines they were and are on;
// the picture must be what a repaint of everything shows.
TEST_F(MemoViewTest, aCaretOrSelectionMoveRepaintsItsLines) {
  const int flash = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  std::string page;
  for (int i = 0; i < 30; ++i)
    page += "<p>words that wrap across the width of the view, line " + std::to_string(i) + " of the page</p>\r\n";
  Open(page, true, Arial());
  auto shown = [&] {
    QApplication::processEvents();
    return window_->screen()->grabWindow(window_->winId()).toImage();
  };
  const int lh = view_->CaretRect().height();
  struct Case {
    const char* name;
    std::function<void()> before;
    std::vector<QKeyCombination> keys;
    int paintsAtMost = 0;  // lines; 0: any number
  } cases[] = {
      {"right", [&] { buffer_->SetCaret(3); }, {Qt::Key_Right}, 1},
      {"down", [&] { buffer_->SetCaret(3); }, {Qt::Key_Down}, 2},
      {"shift+down twice", [&] { buffer_->SetCaret(3); }, {Shift | Qt::Key_Down, Shift | Qt::Key_Down}, 3},
      {"left collapses a selection", [&] { buffer_->SetSelection(3, 130); }, {Qt::Key_Left}, 0},
      {"right collapses a selection made upwards", [&] { buffer_->SetSelection(130, 3); }, {Qt::Key_Right}, 0},
      {"down from the end of a wrapped line",
       [&] {
         buffer_->SetCaret(0);
         Keys({Qt::Key_End});
       },
       {Qt::Key_Down}, 0},
      {"select all, then home", [&] { buffer_->SelectAllText(); }, {Qt::Key_Home}, 0},
      {"shift+page down, scrolling", [&] { buffer_->SetCaret(40); }, {Shift | Qt::Key_PageDown}, 0},
      {"ctrl+end, scrolling", [&] { buffer_->SetCaret(0); }, {Ctrl | Qt::Key_End}, 0},
  };
  for (const auto& c : cases) {
    view_->verticalScrollBar()->setValue(0);
    c.before();
    RepaintAll();
    (void)shown();
    PaintedArea painted(view_->viewport());
    Keys(c.keys);
    const QImage afterMove = shown();
    if (c.paintsAtMost) {
      EXPECT_LE(painted.area.boundingRect().height(), c.paintsAtMost * lh) << c.name;
    }
    RepaintAll();
    EXPECT_TRUE(afterMove == shown()) << c.name;
  }
  QApplication::setCursorFlashTime(flash);
}

// A scroll moves the pixels that stay and paints only the strip that comes
// into view; the picture must still be what a repaint of everything shows.
TEST_F(MemoViewTest, aScrollPaintsOnlyTheLinesThatComeIntoView) {
  const int flash = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  std::string page;
  for (int i = 0; i < 120; ++i)
    page += "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), 'w') + "\r\n";
  Open(page);
  auto shown = [&] {
    QApplication::processEvents();
    return window_->screen()->grabWindow(window_->winId()).toImage();
  };
  const int lh = view_->CaretRect().height();
  const int sideStep = view_->horizontalScrollBar()->singleStep();
  auto* vbar = view_->verticalScrollBar();
  auto* hbar = view_->horizontalScrollBar();
  struct Case {
    const char* name;
    QScrollBar* bar;
    int by;        // scroll-bar units
    int exposed;   // pixels of the viewport that may be painted, at most
  } cases[] = {
      {"one line down", vbar, 1, lh},
      {"one line up", vbar, -1, lh},
      {"three lines down", vbar, 3, 3 * lh},
      {"a step sideways", hbar, 1, sideStep},
      {"a step back", hbar, -1, sideStep},
  };
  for (const auto& c : cases) {
    vbar->setValue(40);
    hbar->setValue(2 * sideStep);
    RepaintAll();
    (void)shown();
    PaintedArea painted(view_->viewport());
    PaintedArea bar(c.bar);
    c.bar->setValue(c.bar->value() + c.by);
    const QImage afterScroll = shown();
    const QRect box = painted.area.boundingRect();
    const bool vertical = c.bar == vbar;
    EXPECT_FALSE(painted.area.isEmpty()) << c.name;
    EXPECT_LE(vertical ? box.height() : box.width(), c.exposed) << c.name;
    EXPECT_EQ(vertical ? box.top() == 0 : box.left() == 0, c.by < 0) << c.name;
    // The slider moved a few pixels; the rest of its bar stays as it was.
    const QRect barBox = bar.area.boundingRect();
    EXPECT_LT(vertical ? barBox.height() : barBox.width(), vertical ? c.bar->height() : c.bar->width())
        << c.name;
    RepaintAll();
    EXPECT_TRUE(afterScroll == shown()) << c.name;
  }
  QApplication::setCursorFlashTime(flash);
}

// Typing that widens the widest line changes the sideways range on every
// key: neither scroll bar may be repainted whole for it, and at the line's
// end the view jumps ahead now and then instead of following every key.
TEST_F(MemoViewTest, typingInTheWidestLineLeavesTheBarsAndJumpsSideways) {
  Open(Lines(3) + std::string(300, 'w') + "\r\n" + Lines(3));
  for (bool atEnd : {false, true}) {
    const Pos at = atEnd ? buffer_->LineEnd(3) : buffer_->LineOffset(3).value() + 150;
    buffer_->SetCaret(at);
    QApplication::processEvents();
    PaintedArea vertical(view_->verticalScrollBar());
    PaintedArea horizontal(view_->horizontalScrollBar());
    QSignalSpy scrolled(view_->horizontalScrollBar(), &QScrollBar::valueChanged);
    const int rangeBefore = view_->horizontalScrollBar()->maximum();
    int rangeChanges = 0;
    for (int i = 0; i < 20; ++i) {
      const int range = view_->horizontalScrollBar()->maximum();
      QTest::keyClick(view_, Qt::Key_X);
      QApplication::processEvents();
      rangeChanges += view_->horizontalScrollBar()->maximum() != range;
    }
    EXPECT_GT(view_->horizontalScrollBar()->maximum(), rangeBefore);
    // The range grows in sideways jumps, not by a character per key (a
    // bar whose range changes repaints): 20 characters are about one jump.
    EXPECT_LE(rangeChanges, 3) << "at byte " << at;
    EXPECT_TRUE(vertical.area.isEmpty()) << "at byte " << at;
    // (A jump to the end of the range disables the bar's right arrow,
    // which repaints it: only typing in the middle leaves it alone.)
    if (!atEnd) {
      EXPECT_NE(horizontal.area.boundingRect().size(), view_->horizontalScrollBar()->size());
    }
    EXPECT_LE(scrolled.count(), 2) << "at byte " << at;
    EXPECT_TRUE(view_->viewport()->rect().contains(view_->CaretRect())) << "at byte " << at;
  }
}

}  // namespace
}  // namespace tw

namespace tw::memoview_test {

// A long wrapped text is laid out as far as the view shows it and the rest
// while idle: what shows is what a whole layout shows, Ctrl+End and PgDn
// reach the true last line, and once idle the scroll range is exact.
TEST_F(MemoViewTest, aLongWrappedTextShowsAsAWholeLayoutWhileTheRestIsLaidOutIdle) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "some words that wrap in a narrow view, line " + std::to_string(i) + "\r\n";
  Open(text, true);
  const QImage whole = view_->viewport()->grab().toImage();
  const LineNo lines = buffer_->DisplayLineCount();
  const int visible = view_->verticalScrollBar()->pageStep();
  ASSERT_GT(lines, 2 * visible);

  buffer_->SetLayoutStretch(64);  // laid out a few lines at a time
  buffer_->AssignText(text);
  ASSERT_FALSE(buffer_->LayoutComplete());
  EXPECT_EQ(view_->viewport()->grab().toImage(), whole);
  EXPECT_FALSE(buffer_->LayoutComplete());  // painting laid out only what shows

  Keys({Ctrl | Qt::Key_End});
  EXPECT_EQ(buffer_->Caret(), buffer_->TextLength());
  EXPECT_EQ(view_->FirstVisibleLine(), lines - visible);
  EXPECT_TRUE(view_->viewport()->rect().contains(view_->CaretRect()));

  buffer_->AssignText(text);
  for (int i = 0; i < 200; ++i) Keys({Qt::Key_PageDown});
  EXPECT_EQ(buffer_->LineFromPosition(buffer_->Caret()), lines - 1);

  buffer_->AssignText(text);
  Keys({Qt::Key_X, Qt::Key_Y});  // typed at the start
  QTRY_VERIFY(buffer_->LayoutComplete());
  EXPECT_EQ(view_->verticalScrollBar()->maximum(), buffer_->DisplayLineCount() - visible);
  const LineMap fresh(buffer_->Content(), true, buffer_->Metrics(), buffer_->Encoding());
  EXPECT_EQ(buffer_->Lines().DisplayStarts(), fresh.DisplayStarts());
}

}  // namespace tw::memoview_test
