// MemoView over a real EditBuffer: keys, clipboard keys, focus, encoding at
// the typing edge, wrap that follows the viewport, long lines, mouse.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "editor/EditBuffer.h"
#include "ui/MemoView.h"

namespace tw {
namespace {

QFont Mono() {
  QFont f(QStringLiteral("Liberation Mono"));
  f.setPixelSize(16);
  return f;
}

QFont Arial() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(16);
  return f;
}

std::string Lines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s;
}

// A shown window holding the view and a line edit after it in the tab order.
class MemoViewTest : public ::testing::Test {
 protected:
  void Open(std::string_view text, bool wrap = false, const QFont& font = Mono(),
            Pos capacity = kEditCapacity) {
    buffer_ = std::make_unique<EditBuffer>(text, capacity);
    buffer_->SetLineWrap(wrap);
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    view_ = new MemoView(*buffer_, clipboard_, window_.get());
    buffer_->onRefused = [this] { ++beeps_; };
    view_->SetEditorFont(font);
    view_->setFixedSize(400, 300);
    sibling_ = new QLineEdit(window_.get());
    layout->addWidget(view_);
    layout->addWidget(sibling_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    view_->setFocus();
    ASSERT_TRUE(view_->hasFocus());
  }

  void Keys(const std::vector<QKeyCombination>& keys) {
    for (QKeyCombination k : keys) QTest::keyClick(view_, k.key(), k.keyboardModifiers());
  }

  QWidget* Port() const { return view_->viewport(); }
  // Everything the view shows, painted afresh: the text and both scroll bars.
  void RepaintAll() const {
    view_->viewport()->repaint();
    view_->verticalScrollBar()->repaint();
    view_->horizontalScrollBar()->repaint();
  }
  // A key whose text is one character outside ASCII, as a keyboard layout sends it.
  static void TypeKey(QWidget* w, char16_t ch) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(QChar(ch)), Qt::NoModifier);
  }

  QPoint At(double x, double y) const { return QPoint(static_cast<int>(x), static_cast<int>(y)); }

  MemoryClipboard clipboard_;
  std::unique_ptr<EditBuffer> buffer_;
  std::unique_ptr<QWidget> window_;  // destroyed before the buffer
  MemoView* view_ = nullptr;
  QLineEdit* sibling_ = nullptr;
  int beeps_ = 0;
};

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;

TEST_F(MemoViewTest, navigationKeysMoveAndShiftExtends) {
  // "one two" 0..7, "three" 9..14, "" 16, "four five six" 18..31.
  const std::string text = "one two\r\nthree\r\n\r\nfour five six";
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
    EXPECT_EQ(buffer_->Text(), text) << c.name;
  }
}

TEST_F(MemoViewTest, endOfAWrappedLineStaysOnThatLine) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "word ";
  Open(text, true);
  ASSERT_GT(buffer_->LineCount(), 1);
  const Pos wrap = *buffer_->LineOffset(1);
  const int lineHeight = view_->CaretRect().height();

  Keys({Qt::Key_End});
  EXPECT_EQ(buffer_->Caret(), wrap);
  EXPECT_EQ(view_->CaretRect().y(), 0);  // at the end of line 0, not the start of line 1
  EXPECT_GT(view_->CaretRect().x(), 200);
  Keys({Qt::Key_Home});
  EXPECT_EQ(buffer_->Caret(), 0);
  Keys({Qt::Key_Down});
  EXPECT_EQ(buffer_->Caret(), wrap);
  EXPECT_EQ(view_->CaretRect().y(), lineHeight);
}

TEST_F(MemoViewTest, pageKeysMoveByAViewportAndKeepTheColumn) {
  Open(Lines(100));
  const int visible = view_->viewport()->height() / view_->CaretRect().height();
  ASSERT_GT(visible, 3);
  buffer_->SetCaret(2);
  Keys({Qt::Key_PageDown});
  EXPECT_EQ(buffer_->LineFromPosition(buffer_->Caret()), visible);
  EXPECT_EQ(buffer_->Caret() - *buffer_->LineOffset(visible), 2);
  EXPECT_EQ(view_->FirstVisibleLine(), visible);
  Keys({Shift | Qt::Key_PageUp});
  EXPECT_EQ(buffer_->Anchor(), *buffer_->LineOffset(visible) + 2);
  EXPECT_EQ(buffer_->Caret(), 2);
  EXPECT_EQ(view_->FirstVisibleLine(), 0);
}

TEST_F(MemoViewTest, editingKeysChangeTextAndCaret) {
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
         QTest::keyClicks(w, "XY");
         QTest::keyClick(w, Qt::Key_Return);
         QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
       },
       "abcdef", 3},
      {"a second undo redoes", "abcdef", 3, 3,
       [](QWidget* w) {
         QTest::keyClicks(w, "XY");
         QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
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
         QTest::keyClick(w, Qt::Key_Escape);
         QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
       },
       "ab", 1},
  };
  Open("");
  for (const auto& c : cases) {
    buffer_->AssignText(c.text);
    buffer_->SetSelection(c.anchor, c.caret);
    c.act(view_);
    EXPECT_EQ(buffer_->Text(), c.want) << c.name;
    EXPECT_EQ(buffer_->Caret(), c.wantCaret) << c.name;
    EXPECT_EQ(buffer_->SelectionLength(), 0) << c.name;
  }
  EXPECT_EQ(beeps_, 0);
}

TEST_F(MemoViewTest, clipboardKeysGoThroughTheClipboard) {
  Open("hello world");
  buffer_->SetSelection(0, 5);
  Keys({Ctrl | Qt::Key_C});
  EXPECT_EQ(clipboard_.Text(), "hello");
  Keys({Ctrl | Qt::Key_End, Ctrl | Qt::Key_V});
  EXPECT_EQ(buffer_->Text(), "hello worldhello");
  Keys({Ctrl | Qt::Key_Z});
  EXPECT_EQ(buffer_->Text(), "hello world");

  buffer_->SetSelection(6, 11);
  Keys({Ctrl | Qt::Key_X});
  EXPECT_EQ(clipboard_.Text(), "world");
  EXPECT_EQ(buffer_->Text(), "hello ");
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

TEST_F(MemoViewTest, insertKeyIsReportedAndChangesNothing) {
  Open("abc");
  QSignalSpy spy(view_, &MemoView::insertKeyPressed);
  Keys({Qt::Key_Insert, Qt::Key_Insert});
  EXPECT_EQ(spy.count(), 2);
  QTest::keyClicks(view_, "x");
  EXPECT_EQ(buffer_->Text(), "xabc");  // still inserting: no overwrite mode
}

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

  EXPECT_EQ(view_->inputMethodQuery(Qt::ImSurroundingText).toString(),
            QString("c") + QChar(0xE9) + "&#8594;d");
  EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorPosition).toInt(), 9);
  EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
            view_->CaretRect().translated(view_->viewport()->pos()));
}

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
    MemoView fresh(copy, clipboard_);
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

// Records the area of every paint event a widget gets.
class PaintedArea : public QObject {
 public:
  explicit PaintedArea(QWidget* w) { w->installEventFilter(this); }
  QRegion area;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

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

TEST_F(MemoViewTest, mouseClicksDragsAndDoubleClicksSelect) {
  Open("abcdef\r\nghijkl\r\nmnopqr\r\n<b>hello world</b>");
  const double cw = QFontMetricsF(Mono()).horizontalAdvance(QChar('x'));
  buffer_->SetCaret(0);
  const double x0 = view_->CaretRect().x();
  const double lh = view_->CaretRect().height();
  auto cell = [&](double col, double line) { return At(x0 + col * cw, (line + 0.5) * lh); };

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
  QTest::mouseClick(Port(), Qt::LeftButton, Qt::ShiftModifier, cell(4, 2));
  EXPECT_EQ(buffer_->Anchor(), 9);
  EXPECT_EQ(buffer_->Caret(), 20);

  QTest::mousePress(Port(), Qt::LeftButton, {}, cell(1, 0));
  QTest::mouseMove(Port(), cell(4, 1));
  QTest::mouseRelease(Port(), Qt::LeftButton, {}, cell(4, 1));
  EXPECT_EQ(buffer_->Anchor(), 1);
  EXPECT_EQ(buffer_->Caret(), 12);

  QTest::mouseDClick(Port(), Qt::LeftButton, {}, cell(10.5, 3));  // inside "world"
  EXPECT_EQ(buffer_->SelectedText(), "world");
  EXPECT_EQ(buffer_->Text(), "abcdef\r\nghijkl\r\nmnopqr\r\n<b>hello world</b>");
}

TEST_F(MemoViewTest, aBufferOutlivingItsViewStillWorks) {
  EditBuffer buffer("abc");
  {
    MemoView view(buffer, clipboard_);
    view.resize(200, 100);
    (void)view.grab();
  }
  buffer.SetCaret(3);
  EXPECT_TRUE(buffer.TypeText("d"));
  EXPECT_EQ(buffer.Text(), "abcd");
}

}  // namespace
}  // namespace tw
