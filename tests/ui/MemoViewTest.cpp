// MemoView over a real EditBuffer: keys, clipboard keys, focus, encoding at
// the typing edge, input methods, mouse.
#include "ui/MemoViewFixture.h"

#include <stdexcept>
#include <utility>

#include "editor/WordMotion.h"
#include "ui/Cp1252.h"
#include "ui/KeyboardWatcher.h"

namespace tw {
namespace {

using namespace memoview_test;

// Every case runs in the same window, so each one first sets its own anchor and caret. The goal
// column is the subtle part: from offset 6, Down reaches 14 because "three" has five characters,
// then 16 on the empty line, then 24, which is column 6 of the last line, 18 + 6.
TEST_F(MemoViewTest, navigationKeysMoveAndShiftExtends) {
  // "one two" 0..7, "three" 9..14, "" 16, "four five six" 18..31.
  const std::string text = "one two\r\nthree\r\n\r\nfour five six";
  // Positions are byte offsets, with CR and LF counted separately. An anchor above the caret is a
  // backward selection, so 5, 1 covers the same text as 1, 5.
  struct Case {
    const char* name;
    Pos anchor, caret;
    std::vector<QKeyCombination> keys;
    Pos wantAnchor, wantCaret;
  } cases[] = {
      {"right steps a byte", 0, 0, {Qt::Key_Right}, 1, 1},
      {"right at a line end skips CR LF", 7, 7, {Qt::Key_Right}, 9, 9},
      {"left at a line start skips CR LF", 9, 9, {Qt::Key_Left}, 7, 7},
      {"right from between CR and LF", 8, 8, {Qt::Key_Right}, 9, 9},
      {"left from between CR and LF", 8, 8, {Qt::Key_Left}, 7, 7},
      {"left at the start stays", 0, 0, {Qt::Key_Left}, 0, 0},
      {"down keeps the column", 2, 2, {Qt::Key_Down}, 11, 11},
      {"goal column survives short lines", 6, 6, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 24, 24},
      {"goal column survives the way back", 6, 6, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, 6, 6},
      {"up on the first line goes to the start", 3, 3, {Qt::Key_Up}, 0, 0},
      {"down on the last line goes to the end", 20, 20, {Qt::Key_Down}, 31, 31},
      {"home", 12, 12, {Qt::Key_Home}, 9, 9},
      {"end", 10, 10, {Qt::Key_End}, 14, 14},
      {"ctrl home", 20, 20, {Ctrl | Qt::Key_Home}, 0, 0},
      {"ctrl end", 3, 3, {Ctrl | Qt::Key_End}, 31, 31},
      {"ctrl right to the next word", 0, 0, {Ctrl | Qt::Key_Right}, 4, 4},
      {"ctrl right stops at the line end, then the next line", 4, 4,
       {Ctrl | Qt::Key_Right, Ctrl | Qt::Key_Right}, 9, 9},
      {"ctrl left to the word start", 31, 31, {Ctrl | Qt::Key_Left}, 28, 28},
      {"ctrl left twice", 28, 28, {Ctrl | Qt::Key_Left, Ctrl | Qt::Key_Left}, 18, 18},
      {"ctrl left at a line start to the line above", 18, 18, {Ctrl | Qt::Key_Left}, 16, 16},
      {"shift right twice", 0, 0, {Shift | Qt::Key_Right, Shift | Qt::Key_Right}, 0, 2},
      {"shift down", 2, 2, {Shift | Qt::Key_Down}, 2, 11},
      {"shift end then shift ctrl end", 1, 1, {Shift | Qt::Key_End, Shift | Ctrl | Qt::Key_End}, 1, 31},
      {"shift ctrl left", 7, 7, {Shift | Ctrl | Qt::Key_Left}, 7, 4},
      {"shift home", 12, 12, {Shift | Qt::Key_Home}, 12, 9},
      {"shift left shrinks and crosses the anchor", 2, 3,
       {Shift | Qt::Key_Left, Shift | Qt::Key_Left}, 2, 1},
      {"left collapses a selection to its start", 1, 5, {Qt::Key_Left}, 1, 1},
      {"right collapses a selection to its end", 5, 1, {Qt::Key_Right}, 5, 5},
      {"a plain move drops the selection", 1, 5, {Qt::Key_Down}, 14, 14},
  };
  Open(text);
  for (const auto& c : cases) {
    buffer_->SetSelection(c.anchor, c.caret);
    Keys(c.keys);
    EXPECT_EQ(buffer_->Anchor(), c.wantAnchor) << c.name;
    EXPECT_EQ(buffer_->Caret(), c.wantCaret) << c.name;
    // Navigation must leave the bytes alone, so the text is compared after each case too.
    EXPECT_EQ(buffer_->Text(), text) << c.name;
  }
}

TEST_F(MemoViewTest, endOfAWrappedLineStaysOnThatLine) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "word ";
  Open(text, true);
  // Without a second line there would be no wrap offset to dereference below.
  ASSERT_GT(buffer_->LineCount(), 1);
  const Pos wrap = *buffer_->LineOffset(1);
  const int lineHeight = view_->CaretRect().height();

  Keys({Qt::Key_End});
  EXPECT_EQ(buffer_->Caret(), wrap);
  EXPECT_EQ(view_->CaretRect().y(), 0);  // at the end of line 0, not the start of line 1
  // The view is 400 pixels wide, so an x beyond 200 means the caret is drawn towards the right end
  // of the line.
  EXPECT_GT(view_->CaretRect().x(), 200);
  Keys({Qt::Key_Home});
  EXPECT_EQ(buffer_->Caret(), 0);
  Keys({Qt::Key_Down});
  EXPECT_EQ(buffer_->Caret(), wrap);
  EXPECT_EQ(view_->CaretRect().y(), lineHeight);
}

TEST_F(MemoViewTest, pageKeysMoveByAViewportAndKeepTheColumn) {
  Open(Lines(100));
  // Integer division drops a partly shown last line, so a page counts whole lines only.
  const int visible = view_->viewport()->height() / view_->CaretRect().height();
  ASSERT_GT(visible, 3);
  buffer_->SetCaret(2);
  Keys({Qt::Key_PageDown});
  EXPECT_EQ(buffer_->LineFromPosition(buffer_->Caret()), visible);
  EXPECT_EQ(buffer_->Caret() - *buffer_->LineOffset(visible), 2);
  EXPECT_EQ(view_->FirstVisibleLine(), visible);
  // With Shift the anchor stays where Page Down left the caret, while the caret returns to offset
  // 2 and the view scrolls back to the top.
  Keys({Shift | Qt::Key_PageUp});
  EXPECT_EQ(buffer_->Anchor(), *buffer_->LineOffset(visible) + 2);
  EXPECT_EQ(buffer_->Caret(), 2);
  EXPECT_EQ(view_->FirstVisibleLine(), 0);
}

TEST_F(MemoViewTest, editingKeysChangeTextAndCaret) {
  // The action takes the widget as a parameter because the table is built before Open creates the
  // view. Carets are byte offsets: the reference "&#8594;" is seven bytes, so typing that one
  // character moves the caret from 1 to 8.
  struct Case {
    const char* name;
    std::string text;
    Pos anchor, caret;
    std::function<void(QWidget*)> act;
    std::string want;
    Pos wantCaret;
  } cases[] = {
      {"typing into the middle", "abcdef", 3, 3, [](QWidget* w) { QTest::keyClicks(w, "XY"); },
       "abcXYdef", 5},
      {"typing replaces the selection", "abcdef", 1, 4, [](QWidget* w) { QTest::keyClicks(w, "Z"); },
       "aZef", 2},
      {"enter inserts CR LF", "abcdef", 3, 3, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
       "abc\r\ndef", 5},
      {"keypad enter too", "ab", 1, 1, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); },
       "a\r\nb", 3},
      {"backspace takes CR LF whole", "abc\r\ndef", 5, 5,
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); }, "abcdef", 3},
      {"delete takes CR LF whole", "abc\r\ndef", 3, 3,
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Delete); }, "abcdef", 3},
      {"backspace removes the selection", "abcdef", 4, 1,
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); }, "aef", 1},
      {"a typed run with Enter is one undo step", "abcdef", 3, 3,
       [](QWidget* w) {
         // One undo has to take back X, Y and the line break together. If Enter began a step of
         // its own, "abcXYdef" would be left.
         QTest::keyClicks(w, "XY");
         QTest::keyClick(w, Qt::Key_Return);
         QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
       },
       "abcdef", 3},
      {"a second undo redoes", "abcdef", 3, 3,
       [](QWidget* w) {
         // Undo has a single level that toggles: the first Ctrl+Z removes XY and the second brings
         // it back, with the caret after it at 5.
         QTest::keyClicks(w, "XY");
         QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
         QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
       },
       "abcXYdef", 5},
      {"arrows away and back end the typed run", "abcdef", 3, 3,
       [](QWidget* w) {
         // Left and Right bring the caret back to 5, yet the run must count as ended. The undo
         // then removes only Z; had the run continued, it would also take XY and give "abcdef".
         QTest::keyClicks(w, "XY");
         QTest::keyClick(w, Qt::Key_Left);
         QTest::keyClick(w, Qt::Key_Right);
         QTest::keyClicks(w, "Z");
         QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
       },
       "abcXYdef", 5},
      {"euro sign becomes byte 0x80", "ab", 1, 1,
       [](QWidget* w) { TypeKey(w, 0x20AC); }, "a\x80" "b", 2},
      {"latin-1 letter is its byte", "ab", 1, 1,
       [](QWidget* w) { TypeKey(w, 0xE9); }, "a\xE9" "b", 2},
      {"a character outside Windows-1252 becomes a reference", "ab", 1, 1,
       [](QWidget* w) { TypeKey(w, 0x2192); }, "a&#8594;b", 8},
      {"control keys type nothing", "ab", 1, 1,
       [](QWidget* w) {
         // Neither key may leave a character in the text, even though both reach the view as key
         // presses.
         QTest::keyClick(w, Qt::Key_Escape);
         QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
       },
       "ab", 1},
  };
  Open("");
  for (const auto& c : cases) {
    // Replacing the whole text gives each case its own starting point in the one open view.
    buffer_->AssignText(c.text);
    buffer_->SetSelection(c.anchor, c.caret);
    c.act(view_);
    EXPECT_EQ(buffer_->Text(), c.want) << c.name;
    EXPECT_EQ(buffer_->Caret(), c.wantCaret) << c.name;
    EXPECT_EQ(buffer_->SelectionLength(), 0) << c.name;
  }
  // None of the edits above may have been refused; the fixture counts each refusal in beeps_.
  EXPECT_EQ(beeps_, 0);
}

// Each step starts from the text and clipboard the one before left, so the order matters. Both key
// sets are covered: Ctrl with C, X and V, and the older Insert and Delete combinations.
TEST_F(MemoViewTest, clipboardKeysGoThroughTheClipboard) {
  Open("hello world");
  buffer_->SetSelection(0, 5);
  Keys({Ctrl | Qt::Key_C});
  EXPECT_EQ(clipboard_.Text(), "hello");
  // Ctrl+End drops the selection first; otherwise the paste would replace "hello" instead of
  // adding to the end.
  Keys({Ctrl | Qt::Key_End, Ctrl | Qt::Key_V});
  EXPECT_EQ(buffer_->Text(), "hello worldhello");
  Keys({Ctrl | Qt::Key_Z});
  EXPECT_EQ(buffer_->Text(), "hello world");

  buffer_->SetSelection(6, 11);
  Keys({Ctrl | Qt::Key_X});
  EXPECT_EQ(clipboard_.Text(), "world");
  EXPECT_EQ(buffer_->Text(), "hello ");
  // The cut leaves the caret at 6, where the word was, so pasting there restores the text.
  Keys({Shift | Qt::Key_Insert});
  EXPECT_EQ(buffer_->Text(), "hello world");

  buffer_->SetSelection(0, 5);
  Keys({Shift | Qt::Key_Delete});
  EXPECT_EQ(clipboard_.Text(), "hello");
  EXPECT_EQ(buffer_->Text(), " world");

  buffer_->SetSelection(1, 6);
  Keys({Ctrl | Qt::Key_Insert});
  EXPECT_EQ(clipboard_.Text(), "world");

  // Nothing selected: copy and cut leave the clipboard alone.
  buffer_->SetCaret(2);
  // The clipboard still holds "world" from the copy above, which shows that neither key overwrote
  // it with an empty string.
  Keys({Ctrl | Qt::Key_C, Ctrl | Qt::Key_X});
  EXPECT_EQ(clipboard_.Text(), "world");
  EXPECT_EQ(buffer_->Text(), " world");

  // The clipboard's bytes arrive exactly, CR LF included.
  clipboard_.SetText("a\r\nb");
  Keys({Ctrl | Qt::Key_Home, Ctrl | Qt::Key_V});
  EXPECT_EQ(buffer_->Text(), "a\r\nb world");
  EXPECT_EQ(buffer_->Caret(), 4);

  Keys({Ctrl | Qt::Key_A});
  EXPECT_EQ(buffer_->SelectionLength(), buffer_->TextLength());
}

// Qt offers a key to the focused widget as a shortcut override before it runs a matching action.
// The view has to claim its editing keys there, or the window's Ctrl+Z would run instead, and must
// let other keys such as Ctrl+S pass.
TEST_F(MemoViewTest, editingShortcutsBeatTheWindowsActions) {
  Open("ab");
  int undoTriggered = 0, saveTriggered = 0;
  auto* undo = new QAction(window_.get());
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QObject::connect(undo, &QAction::triggered, [&] { ++undoTriggered; });
  auto* save = new QAction(window_.get());
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QObject::connect(save, &QAction::triggered, [&] { ++saveTriggered; });
  window_->addAction(undo);
  window_->addAction(save);

  buffer_->SetCaret(2);
  // This gives the view something to undo, so the return to "ab" shows that it handled Ctrl+Z
  // itself.
  QTest::keyClicks(view_, "cd");
  Keys({Ctrl | Qt::Key_Z});
  EXPECT_EQ(buffer_->Text(), "ab");
  EXPECT_EQ(undoTriggered, 0);
  Keys({Ctrl | Qt::Key_S});  // not an editing key: the window's action runs
  EXPECT_EQ(saveTriggered, 1);
  EXPECT_EQ(buffer_->Text(), "ab");
}

TEST_F(MemoViewTest, tabMovesTheFocusAndInsertsNothing) {
  Open("abc");
  buffer_->SetCaret(1);
  Keys({Qt::Key_Tab});
  EXPECT_TRUE(sibling_->hasFocus());
  EXPECT_EQ(buffer_->Text(), "abc");
  EXPECT_EQ(buffer_->Caret(), 1);
}

// No overwrite mode: Insert flips only the state the status line shows,
// which the program's key watcher keeps as the key passes the window.
TEST_F(MemoViewTest, insertKeyIsReportedAndChangesNothing) {
  // The filter sits on the application and the key goes to the window's native handle, so the
  // watcher sees it on its way in. Two presses flip the state on and back off.
  Open("abc");
  KeyToggleWatcher watcher;
  qApp->installEventFilter(&watcher);
  QTest::keyClick(window_->windowHandle(), Qt::Key_Insert);
  EXPECT_TRUE(watcher.Kept().insert);
  QTest::keyClick(window_->windowHandle(), Qt::Key_Insert);
  EXPECT_FALSE(watcher.Kept().insert);
  qApp->removeEventFilter(&watcher);
  EXPECT_EQ(buffer_->Text(), "abc");
  EXPECT_EQ(buffer_->Caret(), 0);
  QTest::keyClicks(view_, "x");
  EXPECT_EQ(buffer_->Text(), "xabc");  // still inserting: no overwrite mode
}

// With a capacity of 5 and four bytes in use, one byte is free. An insertion that does not fit is
// refused whole, so a paste of "xy" does not leave just its "x" behind.
TEST_F(MemoViewTest, aFullBufferRefusesAndBeeps) {
  Open("abcd", false, Mono(), 5);
  buffer_->SetCaret(4);
  Keys({Qt::Key_Return});  // two bytes do not fit
  EXPECT_EQ(buffer_->Text(), "abcd");
  EXPECT_EQ(beeps_, 1);
  clipboard_.SetText("xy");
  Keys({Ctrl | Qt::Key_V});
  EXPECT_EQ(buffer_->Text(), "abcd");
  EXPECT_EQ(beeps_, 2);
  QTest::keyClicks(view_, "e");  // one byte does
  EXPECT_EQ(buffer_->Text(), "abcde");
  EXPECT_EQ(beeps_, 2);
}

// Text being composed stays out of the buffer until it is committed. The commit then takes the
// same conversion as typed keys: é is one byte and the arrow a seven-byte reference, so the caret
// goes from 5 to 5 + 1 + 7 = 13.
TEST_F(MemoViewTest, inputMethodCommitsThroughTheCodec) {
  Open("ab\r\ncd");
  buffer_->SetCaret(5);
  QInputMethodEvent preedit(QString(QChar(0x00B4)), {});
  QApplication::sendEvent(view_, &preedit);
  EXPECT_EQ(buffer_->Text(), "ab\r\ncd");
  (void)view_->grab();  // uncommitted text paints over the line

  QInputMethodEvent commit;
  commit.setCommitString(QString(QChar(0xE9)) + QChar(0x2192));
  QApplication::sendEvent(view_, &commit);
  EXPECT_EQ(buffer_->Text(), "ab\r\nc\xE9&#8594;d");
  EXPECT_EQ(buffer_->Caret(), 13);

  // The input method sees only the caret's line, as characters. That line starts at offset 4, so
  // the cursor is reported at 13 - 4 = 9.
  EXPECT_EQ(view_->inputMethodQuery(Qt::ImSurroundingText).toString(),
            QString("c") + QChar(0xE9) + "&#8594;d");
  EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorPosition).toInt(), 9);
  // CaretRect is relative to the viewport while the query answers in the view's own coordinates,
  // hence the shift by the viewport's position.
  EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
            view_->CaretRect().translated(view_->viewport()->pos()));
}

TEST_F(MemoViewTest, mouseClicksDragsAndDoubleClicksSelect) {
  Open("abcdef\r\nghijkl\r\nmnopqr\r\n<b>hello world</b>");
  // In a fixed-width font one advance serves for all columns, which lets cell() turn a column and
  // line into a point. The lines start at offsets 0, 8, 16 and 24.
  const double cw = QFontMetricsF(Mono()).horizontalAdvance(QChar('x'));
  buffer_->SetCaret(0);
  const double x0 = view_->CaretRect().x();
  const double lh = view_->CaretRect().height();
  auto cell = [&](double col, double line) { return At(x0 + col * cw, (line + 0.5) * lh); };

  // Focus is moved away first, so that the click has to bring it back.
  sibling_->setFocus();
  QTest::mouseClick(Port(), Qt::LeftButton, {}, cell(3.3, 1));
  EXPECT_TRUE(view_->hasFocus());
  EXPECT_EQ(buffer_->Caret(), 8 + 3);
  EXPECT_EQ(buffer_->SelectionLength(), 0);
  QTest::mouseClick(Port(), Qt::LeftButton, {}, cell(2.7, 2));  // nearer the next gap
  EXPECT_EQ(buffer_->Caret(), 16 + 3);
  QTest::mouseClick(Port(), Qt::LeftButton, {}, cell(30, 0));  // past the line's end
  EXPECT_EQ(buffer_->Caret(), 6);
  QTest::mouseClick(Port(), Qt::LeftButton, {}, cell(1, 10));  // below the text
  EXPECT_EQ(buffer_->LineFromPosition(buffer_->Caret()), 3);

  QTest::mouseClick(Port(), Qt::LeftButton, {}, cell(1, 1));
  // A Shift click keeps the anchor of the click before it, 8 + 1 = 9, and moves only the caret, to
  // 16 + 4 = 20.
  QTest::mouseClick(Port(), Qt::LeftButton, Qt::ShiftModifier, cell(4, 2));
  EXPECT_EQ(buffer_->Anchor(), 9);
  EXPECT_EQ(buffer_->Caret(), 20);

  QTest::mousePress(Port(), Qt::LeftButton, {}, cell(1, 0));
  QTest::mouseMove(Port(), cell(4, 1));
  QTest::mouseRelease(Port(), Qt::LeftButton, {}, cell(4, 1));
  EXPECT_EQ(buffer_->Anchor(), 1);
  EXPECT_EQ(buffer_->Caret(), 12);

  // "world" fills columns 9 to 13 of this line. The selection has to stop at the space before it
  // and at the "<" after it.
  QTest::mouseDClick(Port(), Qt::LeftButton, {}, cell(10.5, 3));  // inside "world"
  EXPECT_EQ(buffer_->SelectedText(), "world");
  EXPECT_EQ(buffer_->Text(), "abcdef\r\nghijkl\r\nmnopqr\r\n<b>hello world</b>");
}

// A key, an input method's text, a click or the drag's scroll timer whose
// edit throws (out of memory, a failing listener) shows the error box; the
// exception never reaches the event loop, and the view takes the next key.
TEST_F(MemoViewTest, anEventWhoseEditThrowsShowsTheErrorBoxAndTheViewGoesOn) {
  // The lambdas read view_ when they are called, not when the table is built, because Open makes a
  // new view for each case.
  struct Case {
    const char* name;
    std::function<void()> before;  // run before the failure is armed
    std::function<void()> during;  // what the failing edit comes from
  } cases[] = {
      {"typed key", [] {}, [&] { QTest::keyClick(view_, Qt::Key_X); }},
      {"input method text", [] {},
       [&] {
         QInputMethodEvent commit;
         commit.setCommitString(QStringLiteral("y"));
         QApplication::sendEvent(view_, &commit);
       }},
      {"mouse click", [] {}, [&] { QTest::mouseClick(Port(), Qt::LeftButton, {}, QPoint(40, 30)); }},
      {"the drag's scroll timer",
       [&] {
         // The button is pressed inside the viewport and held 20 pixels below it, which keeps the
         // drag scrolling by timer.
         QTest::mousePress(Port(), Qt::LeftButton, {}, QPoint(40, 10));
         QTest::mouseMove(Port(), QPoint(40, Port()->height() + 20));
       },
       [&] {
         // No event is sent here: the test waits up to two seconds for the timer's own step to
         // fail, and only then releases the button.
         EXPECT_TRUE(QTest::qWaitFor([&] { return !platform_.messages.empty(); }, 2000));
         QTest::mouseRelease(Port(), Qt::LeftButton, {}, QPoint(40, Port()->height() + 20));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(Lines(100));
    platform_.messages.clear();
    c.before();
    // The listener disarms itself as it throws, so each case fails exactly once and the key typed
    // afterwards goes through.
    bool armed = true;
    Subscription failing = buffer_->AddListener([&armed](const BufferEvent&) {
      if (!std::exchange(armed, false)) return;
      throw std::runtime_error("Out of memory");
    });
    c.during();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "Out of memory.");
    EXPECT_EQ(platform_.messages[0].caption, "Tagwright");
    EXPECT_EQ(platform_.messages[0].icon, MsgIcon::Stop);

    buffer_->SetCaret(0);
    // A copy is needed because the next key changes the buffer.
    const std::string before(buffer_->Text());
    QTest::keyClick(view_, Qt::Key_Z);
    EXPECT_TRUE(view_->hasFocus());
    EXPECT_EQ(buffer_->Text(), "z" + before);
    EXPECT_EQ(buffer_->Caret(), 1);
    EXPECT_EQ(platform_.messages.size(), 1u);
  }
}

// The word moves and the double-click judge a byte by the character the
// view shows for it.
TEST(MemoViewWords, wordCharactersAreTheLettersAndDigitsShown) {
  // All 256 byte values are checked. The underscore is added by hand because Unicode counts it as
  // neither letter nor digit, though word moves treat it as part of a word.
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const QChar shown(Cp1252ToUnicode(byte));
    const bool word = shown.isLetterOrNumber() || byte == '_';
    EXPECT_EQ(ClassOfByte(byte) == CharClass::Word, word) << b;
  }
}

TEST_F(MemoViewTest, aBufferOutlivingItsViewStillWorks) {
  EditBuffer buffer("abc");
  {
    // The view is destroyed at the end of this block while the buffer lives on. If it left its
    // listener registered, the edits below would call into a dead object.
    MemoView view(buffer, platform_);
    view.resize(200, 100);
    (void)view.grab();
  }
  buffer.SetCaret(3);
  EXPECT_TRUE(buffer.TypeText("d"));
  EXPECT_EQ(buffer.Text(), "abcd");
}

}  // namespace
}  // namespace tw
