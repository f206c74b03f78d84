// The editor view as a screen reader sees it: role, states, text, caret,
// selection, lines, editing and the events every change sends; the spin
// edit's value and range.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>

#include "MemoViewFixture.h"
#include "ui/MemoViewAccessible.h"
#include "ui/SpinEdit.h"

namespace tw::memoview_test {
namespace {

// What the view sent, one line per event ("insert 3 'x'", "caret 4").
void RecordEvent(std::vector<std::string>* events, QAccessibleEvent* e) {
  // Event strings are UTF-16; the log holds UTF-8 so that it compares with plain literals.
  auto s = [](const QString& t) { return t.toStdString(); };
  switch (e->type()) {
    case QAccessible::TextInserted: {
      auto* ev = static_cast<QAccessibleTextInsertEvent*>(e);
      events->push_back("insert " + std::to_string(ev->changePosition()) + " '" + s(ev->textInserted()) + "'");
      break;
    }
    case QAccessible::TextRemoved: {
      auto* ev = static_cast<QAccessibleTextRemoveEvent*>(e);
      events->push_back("remove " + std::to_string(ev->changePosition()) + " '" + s(ev->textRemoved()) + "'");
      break;
    }
    case QAccessible::TextUpdated: {
      auto* ev = static_cast<QAccessibleTextUpdateEvent*>(e);
      events->push_back("update " + std::to_string(ev->changePosition()) + " '" + s(ev->textRemoved()) +
                          "' '" + s(ev->textInserted()) + "'");
      break;
    }
    case QAccessible::TextCaretMoved:
      events->push_back("caret " + std::to_string(static_cast<QAccessibleTextCursorEvent*>(e)->cursorPosition()));
      break;
    case QAccessible::TextSelectionChanged: {
      auto* ev = static_cast<QAccessibleTextSelectionEvent*>(e);
      events->push_back("selection " + std::to_string(ev->selectionStart()) + " " +
                          std::to_string(ev->selectionEnd()));
      break;
    }
    // Other kinds of event leave no line, so the expected logs list only text, caret and selection
    // changes.
    default: break;
  }
}

// Lets the tests look at the same text from two sides: through Qt's accessible interfaces and
// through buffer_. The two count differently. The accessible side counts UTF-16 units with a line
// break as one, while the buffer counts bytes with CR LF as two, so "c" in "ab\r\ncd" is at 3 on
// one side and at 4 on the other.
class MemoViewAccessibleTest : public MemoViewTest {
 protected:
  void Listen() {
    // Sends the view's events to events_ from here on. Tests call it after Open, so loading the
    // text is not in the log.
    view_->AccessibleEvents().SetSink(
        {[] { return true; }, [this](QAccessibleEvent* e) { RecordEvent(&events_, e); }});
  }
  QAccessibleInterface* Iface() const { return QAccessible::queryAccessibleInterface(view_); }
  QAccessibleTextInterface* Text() const { return Iface()->textInterface(); }

  std::vector<std::string> events_;
};

TEST_F(MemoViewAccessibleTest, readsAsAnEditableMultiLineTextNamedByItsOwner) {
  Open("one\r\ntwo");
  view_->setAccessibleName(QStringLiteral("new file"));
  QAccessibleInterface* a = Iface();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::EditableText);
  EXPECT_TRUE(a->state().editable);
  EXPECT_TRUE(a->state().multiLine);
  EXPECT_TRUE(a->state().focused);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("new file"));
  ASSERT_NE(a->textInterface(), nullptr);
  ASSERT_NE(a->editableTextInterface(), nullptr);
  // A line break is one character, as in any Qt editor.
  EXPECT_EQ(Text()->characterCount(), 7);
  EXPECT_EQ(Text()->text(0, 7), QStringLiteral("one\ntwo"));
  EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("one\ntwo"));
}

TEST_F(MemoViewAccessibleTest, textIsReadThroughTheDocumentCodec) {
  Open("caf\xE9 \x80 \x81");
  // Byte 0x80 reads as the euro sign, while 0x81, which has no character assigned, comes out as
  // the code point of the same number.
  EXPECT_EQ(Text()->text(0, Text()->characterCount()), QString::fromUtf8("caf\u00e9 \u20ac \u0081"));
}

// In a UTF-8 document a sequence is one character (two UTF-16 units past
// the BMP), the byte-order mark is not read, and offsets map to whole
// sequences both ways.
TEST_F(MemoViewAccessibleTest, aUtf8DocumentIsReadByCharacters) {
  Open("");
  ASSERT_TRUE(buffer_->AssignText("\xEF\xBB\xBF" "caf\xC3\xA9 \xF0\x9F\x98\x80!", TextEncoding::Utf8));
  ASSERT_EQ(buffer_->Encoding(), TextEncoding::Utf8);
  EXPECT_EQ(Text()->text(0, Text()->characterCount()), QString::fromUtf8("caf\u00e9 \U0001F600!"));
  // In bytes: 3 for the mark, 3 for "caf", 2 for the accented letter, 1 for the blank and 4 for
  // the face make 13. The reader skips the mark and counts 4 letters, a blank and two units for
  // the face, which is 7.
  buffer_->SetSelection(13, 13);  // before "!", after the four bytes of the face
  EXPECT_EQ(Text()->cursorPosition(), 7);
  Text()->setCursorPosition(4);  // after "é"
  // 3 bytes of mark, 3 of "caf" and 2 of the accented letter.
  EXPECT_EQ(buffer_->Caret(), 8);
  Iface()->editableTextInterface()->insertText(4, QString::fromUtf8("\u20ac"));
  EXPECT_EQ(buffer_->Text(), "\xEF\xBB\xBF" "caf\xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80!");
}

TEST_F(MemoViewAccessibleTest, caretAndSelectionGoBothWays) {
  Open("ab\r\ncd");
  // The second argument is where the caret goes. Byte 5 lies after "c", which is offset 4 for the
  // reader because the break counts once.
  buffer_->SetSelection(1, 5);  // "b", the break, "c"
  EXPECT_EQ(Text()->cursorPosition(), 4);
  int start = -1, end = -1;
  ASSERT_EQ(Text()->selectionCount(), 1);
  Text()->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 4));

  Text()->setCursorPosition(3);  // after the break
  EXPECT_EQ(buffer_->Caret(), 4);
  EXPECT_EQ(buffer_->SelectionLength(), 0);
  EXPECT_EQ(Text()->selectionCount(), 0);
  // The first 0 is the index of the selection, then come start and end. Offset 5 is the end of the
  // text, byte 6 in the buffer.
  Text()->setSelection(0, 0, 5);
  EXPECT_EQ(buffer_->SelectionStart(), 0);
  EXPECT_EQ(buffer_->SelectionEnd(), 6);
  Text()->removeSelection(0);
  EXPECT_EQ(buffer_->SelectionLength(), 0);
}

TEST_F(MemoViewAccessibleTest, textAtOffsetByCharacterWordAndDisplayLine) {
  Open("alpha beta\r\ngamma");
  struct Case {
    int offset;
    QAccessible::TextBoundaryType type;
    const char* at;
    const char* before;
    const char* after;
  } cases[] = {
      {1, QAccessible::CharBoundary, "l", "a", "p"},
      {7, QAccessible::WordBoundary, "beta", " ", "\n"},
      {2, QAccessible::LineBoundary, "alpha beta\n", "", "gamma"},
      {13, QAccessible::LineBoundary, "gamma", "alpha beta\n", ""},
  };
  // The reader sees "alpha beta\ngamma", with the break at offset 10. Blanks and breaks are units
  // of their own between words, so "beta" has " " before it and "\n" after it. A line includes its
  // break, and past either end of the text the answer is an empty string.
  for (const Case& c : cases) {
    int s = 0, e = 0;
    EXPECT_EQ(Text()->textAtOffset(c.offset, c.type, &s, &e), QString::fromUtf8(c.at)) << c.offset;
    EXPECT_EQ(Text()->textBeforeOffset(c.offset, c.type, &s, &e), QString::fromUtf8(c.before)) << c.offset;
    EXPECT_EQ(Text()->textAfterOffset(c.offset, c.type, &s, &e), QString::fromUtf8(c.after)) << c.offset;
  }
}

TEST_F(MemoViewAccessibleTest, linesAreTheWrappedLinesShown) {
  // The second argument turns wrapping on. With no blank in it, the text can only be broken
  // between two letters.
  Open(std::string(120, 'x'), true);
  ASSERT_GT(buffer_->DisplayLineCount(), 1);
  int s = -1, e = -1;
  Text()->textAtOffset(0, QAccessible::LineBoundary, &s, &e);
  EXPECT_EQ(s, 0);
  // The text has no line breaks and one byte per character, so the byte offset of the second
  // display line equals the reader's offset.
  EXPECT_EQ(e, static_cast<int>(*buffer_->LineOffset(1)));
}

TEST_F(MemoViewAccessibleTest, characterRectsStandWhereTheCharactersArePainted) {
  Open("ab\r\ncd");
  const QRect b = Text()->characterRect(1);
  // Offset 2 is the line break, so 3 is "c" on the second line.
  const QRect c = Text()->characterRect(3);
  EXPECT_GT(b.width(), 0);
  EXPECT_GT(c.top(), b.top());
  // The reader gets screen coordinates, while the view's own rectangle is relative to its
  // viewport. "b" is at 1 in both ways of counting, so the same number serves for each.
  EXPECT_EQ(b.topLeft(), Port()->mapToGlobal(view_->CharacterRect(1).topLeft()));
  EXPECT_EQ(Text()->offsetAtPoint(b.center()), 1);
  EXPECT_EQ(Text()->offsetAtPoint(c.center()), 3);
}

TEST_F(MemoViewAccessibleTest, editingGoesThroughTheBuffer) {
  Open("ab");
  auto* edit = Iface()->editableTextInterface();
  // The LF passed in is stored as CR LF, like every break in this document.
  edit->insertText(1, QStringLiteral("x\ny"));
  EXPECT_EQ(buffer_->Text(), "ax\r\nyb");
  edit->deleteText(0, 2);
  EXPECT_EQ(buffer_->Text(), "\r\nyb");
  // The reader now sees "\nyb", so 2 to 3 is the "b"; its replacement is stored as the single byte
  // 0xE9.
  edit->replaceText(2, 3, QString::fromUtf8("\u00e9"));
  EXPECT_EQ(buffer_->Text(), "\r\ny\xE9");
  EXPECT_TRUE(buffer_->ModifiedFlag());
  EXPECT_TRUE(buffer_->CanUndo());
}

TEST_F(MemoViewAccessibleTest, everyChangeSendsItsEvent) {
  Open("aa\r\nb");
  Listen();
  buffer_->SetSelection(1, 1);
  // Drops whatever placing the caret sent, so each log below holds the events of its own keys
  // only.
  events_.clear();
  Keys({Qt::Key_A});
  EXPECT_EQ(events_, (std::vector<std::string>{"insert 1 'a'", "caret 2"}));
  events_.clear();
  Keys({Qt::Key_Backspace});
  EXPECT_EQ(events_, (std::vector<std::string>{"remove 1 'a'", "caret 1"}));
  events_.clear();
  Keys({Qt::Key_End, Qt::Key_Delete});  // joins the lines: the break goes as one character
  // The caret event comes again after the removal even though the position is still 2.
  EXPECT_EQ(events_, (std::vector<std::string>{"caret 2", "remove 2 '\n'", "caret 2"}));
  events_.clear();
  Keys({Qt::Key_Home | Qt::ShiftModifier});
  // The selection is reported with its lower end first, although the caret stands at 0. It comes
  // before the caret event.
  EXPECT_EQ(events_, (std::vector<std::string>{"selection 0 2", "caret 0"}));
  events_.clear();
  Keys({Qt::Key_Z});
  // Typing over a selection sends one update with the old and new text instead of a removal and an
  // insertion. The selection then collapses to 1, behind the "z".
  EXPECT_EQ(events_, (std::vector<std::string>{"update 0 'aa' 'z'", "selection 1 1", "caret 1"}));
}

// What Qt's accessibility hands on, recorded as the toolkit's bridge would
// take it: each text event as the class its type
// promises ("bare" when it is not), before and after the interface's text.
struct TextChange {
  std::string kind;  // "insert", "remove", "update", "bare"
  int position = -1;
  QString removed;
  QString inserted;
};
std::vector<TextChange>* g_changes = nullptr;

void RecordTextChange(QAccessibleEvent* e) {
  if (g_changes == nullptr) return;
  switch (e->type()) {
    case QAccessible::TextInserted:
      if (auto* ev = dynamic_cast<QAccessibleTextInsertEvent*>(e))
        g_changes->push_back({"insert", ev->changePosition(), {}, ev->textInserted()});
      else
        g_changes->push_back({"bare", -1, {}, {}});
      break;
    case QAccessible::TextRemoved:
      if (auto* ev = dynamic_cast<QAccessibleTextRemoveEvent*>(e))
        g_changes->push_back({"remove", ev->changePosition(), ev->textRemoved(), {}});
      else
        g_changes->push_back({"bare", -1, {}, {}});
      break;
    case QAccessible::TextUpdated:
      if (auto* ev = dynamic_cast<QAccessibleTextUpdateEvent*>(e))
        g_changes->push_back({"update", ev->changePosition(), ev->textRemoved(), ev->textInserted()});
      else
        g_changes->push_back({"bare", -1, {}, {}});
      break;
    default: break;
  }
}

// Offscreen, Qt's accessibility never becomes active, so no update handler
// is called: the view's sink hands each event to the recorder instead.
class MemoViewTextEventTest : public MemoViewAccessibleTest {
 protected:
  void OpenListened(std::string_view text) {
    Open(text);
    view_->AccessibleEvents().SetSink({[] { return true; }, [this](QAccessibleEvent* e) {
                                         g_changes = &changes_;
                                         RecordTextChange(e);
                                         g_changes = nullptr;
                                       }});
  }
  QString All() const { return Text()->text(0, Text()->characterCount()); }

  std::vector<TextChange> changes_;
};

// Each kind of edit is told once, where it happened, with the characters it
// took and gave, so that the text before with the change made is the text
// after; a whole new text is told as Qt's editor tells it, the old
// characters counted as spaces.
TEST_F(MemoViewTextEventTest, everyEditIsToldAsTheChangeItMade) {
  struct Hands {
    EditBuffer& buffer;
    MemoryClipboard& clipboard;
    std::function<void(const std::vector<QKeyCombination>&)> keys;
  };
  struct Case {
    const char* name;
    const char* text;
    TextEncoding encoding;
    std::function<void(Hands&)> edit;
    const char* kind;
    int position;
    const char* removed;  // UTF-8; spaces stand for characters no longer known
    const char* inserted;
  } cases[] = {
      {"type", "ab", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.SetCaret(1);
         t.keys({Qt::Key_X});
       },
       "insert", 1, "", "x"},
      {"Return", "ab", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.SetCaret(1);
         t.keys({Qt::Key_Return});
       },
       "insert", 1, "", "\n"},
      {"Backspace at a line start", "ab\r\ncd", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.SetCaret(4);
         t.keys({Qt::Key_Backspace});
       },
       "remove", 2, "\n", ""},
      {"Backspace after an emoji", "a\xF0\x9F\x98\x80" "b", TextEncoding::Utf8,
       [](Hands& t) {
         t.buffer.SetCaret(5);
         t.keys({Qt::Key_Backspace});
       },
       "remove", 1, "\xF0\x9F\x98\x80", ""},
      {"paste over a selection", "one two three", TextEncoding::Windows1252,
       [](Hands& t) {
         t.clipboard.SetText("2\r\n");
         t.buffer.SetSelection(4, 7);
         t.keys({Qt::Key_V | Qt::ControlModifier});
       },
       "update", 4, "two", "2\n"},
      {"Replace All's one edit", "a.b.c", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.SetSelection(1, 4, ScrollRequest::None);
         t.buffer.ReplaceSelection("\x80-b-");
       },
       "update", 1, ".b.", "\u20ac-b-"},
      {"Open", "old", TextEncoding::Windows1252,
       [](Hands& t) { t.buffer.AssignText("caf\xC3\xA9\r\nx", TextEncoding::Utf8); },
       "update", 0, "   ", "caf\u00e9\nx"},
      {"Open into an empty page", "", TextEncoding::Windows1252,
       [](Hands& t) { t.buffer.AssignText("new"); },
       "insert", 0, "", "new"},
      {"restore", "ab\r\ncd", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.AssignText("\xEF\xBB\xBF" "back", TextEncoding::Utf8);
         t.buffer.SetModifiedFlag(true);
       },
       "update", 0, "     ", "back"},
      {"encoding switch", "caf\xC3\xA9", TextEncoding::Windows1252,
       [](Hands& t) { ASSERT_TRUE(t.buffer.SetEncoding(TextEncoding::Utf8)); },
       "update", 0, "     ", "caf\u00e9"},
      {"New", "gone", TextEncoding::Windows1252, [](Hands& t) { t.buffer.ClearText(); },
       "remove", 0, "    ", ""},
      // The CR LF that ends a text is not read: a change that reaches it is
      // the change of the texts without it, and none when they are the same.
      {"type at the start of a new page", "\r\n", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.SetCaret(0);
         t.keys({Qt::Key_X});
       },
       "insert", 0, "", "x"},
      {"Return at the end of the last line", "ab\r\ncd\r\n", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.SetCaret(6);
         t.keys({Qt::Key_Return});
       },
       "insert", 5, "", "\n"},
      {"Return after the final break", "ab\r\ncd\r\n", TextEncoding::Windows1252,
       [](Hands& t) { t.keys({Ctrl | Qt::Key_End, Qt::Key_Return}); },
       "insert", 5, "", "\n"},
      {"Return that makes the final break", "ab", TextEncoding::Windows1252,
       [](Hands& t) { t.keys({Qt::Key_End, Qt::Key_Return}); },
       "none", 0, "", ""},
      {"type after the final break", "ab\r\ncd\r\n", TextEncoding::Windows1252,
       [](Hands& t) { t.keys({Ctrl | Qt::Key_End, Qt::Key_X}); },
       "insert", 5, "", "\nx"},
      {"Backspace that makes the final break", "ab\r\ncd\r\nx", TextEncoding::Windows1252,
       [](Hands& t) { t.keys({Ctrl | Qt::Key_End, Qt::Key_Backspace}); },
       "remove", 5, "\nx", ""},
      {"Backspace of the final break", "ab\r\ncd\r\n", TextEncoding::Windows1252,
       [](Hands& t) { t.keys({Ctrl | Qt::Key_End, Qt::Key_Backspace}); },
       "none", 0, "", ""},
      {"Delete of the final break", "ab\r\ncd\r\n", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.SetCaret(6);
         t.keys({Qt::Key_Delete});
       },
       "none", 0, "", ""},
      {"type between the final CR and LF", "ab\r\n", TextEncoding::Windows1252,
       [](Hands& t) {
         t.buffer.SetCaret(3);
         t.keys({Qt::Key_X});
       },
       "insert", 2, "", "\rx\n"},
      {"paste ending with a break over the last line", "ab\r\ncd", TextEncoding::Windows1252,
       [](Hands& t) {
         t.clipboard.SetText("e\r\n");
         t.buffer.SetSelection(4, 6);
         t.keys({Qt::Key_V | Qt::ControlModifier});
       },
       "update", 3, "cd", "e"},
      {"delete all of a text with a final break", "ab\r\ncd\r\n", TextEncoding::Windows1252,
       [](Hands& t) { t.keys({Ctrl | Qt::Key_A, Qt::Key_Delete}); },
       "remove", 0, "ab\ncd", ""},
      {"Open of a file with a final break into a new page", "\r\n", TextEncoding::Windows1252,
       [](Hands& t) { t.buffer.AssignText("ab\r\ncd\r\n"); },
       "insert", 0, "", "ab\ncd"},
      {"Open of a file without a final break into a new page", "\r\n", TextEncoding::Windows1252,
       [](Hands& t) { t.buffer.AssignText("ab\r\ncd"); },
       "insert", 0, "", "ab\ncd"},
      {"Open of a file with a final break over one", "xy\r\n", TextEncoding::Windows1252,
       [](Hands& t) { t.buffer.AssignText("ab\r\n"); },
       "update", 0, "  ", "ab"},
      {"Open of an empty line into a new page", "\r\n", TextEncoding::Windows1252,
       [](Hands& t) { t.buffer.AssignText("\r\n"); },
       "none", 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenListened("");
    ASSERT_TRUE(buffer_->AssignText(c.text, c.encoding));
    const QString before = All();
    changes_.clear();
    Hands hands{*buffer_, clipboard_, [this](const std::vector<QKeyCombination>& k) { Keys(k); }};
    c.edit(hands);
    const QString after = All();
    if (std::string_view(c.kind) == "none") {
      EXPECT_EQ(changes_.size(), 0u);
      EXPECT_EQ(before, after);
      continue;
    }
    ASSERT_EQ(changes_.size(), 1u);
    const TextChange& got = changes_[0];
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.position, c.position);
    EXPECT_EQ(got.removed, QString::fromUtf8(c.removed));
    EXPECT_EQ(got.inserted, QString::fromUtf8(c.inserted));
    // The change, made to what the reader read before, gives what it reads now.
    EXPECT_EQ(QString(before).replace(got.position, got.removed.size(), got.inserted), after);
    if (!got.removed.trimmed().isEmpty()) {
      EXPECT_EQ(before.mid(got.position, got.removed.size()), got.removed);
    }
  }
}

// At start-up nobody has read the text yet: the first keys are told all
// the same, each as what it is.
TEST_F(MemoViewTextEventTest, theFirstChangeBeforeAnyReadingIsWellFormed) {
  OpenListened("\r\n");
  Keys({Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_C, Qt::Key_D});
  for (const TextChange& c : changes_) EXPECT_EQ(c.kind, "insert");
  ASSERT_EQ(changes_.size(), 5u);
  EXPECT_EQ(changes_[2].inserted, QStringLiteral("\n"));
  EXPECT_EQ(changes_[4].position, 4);
}

// The text is the document's characters and nothing more: no line break
// of its own at the end, CR LF one "\n", offsets in UTF-16 units both
// sides of a character past the BMP.
TEST_F(MemoViewAccessibleTest, theTextIsTheDocumentsCharactersOnly) {
  Open("");
  EXPECT_EQ(Text()->characterCount(), 0);
  EXPECT_EQ(Text()->text(0, -1), QString());
  Keys({Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_C, Qt::Key_D});
  EXPECT_EQ(Text()->text(0, Text()->characterCount()), QStringLiteral("ab\ncd"));
  EXPECT_EQ(Iface()->text(QAccessible::Value), QStringLiteral("ab\ncd"));
  int s = -1, e = -1;
  EXPECT_EQ(Text()->textAtOffset(5, QAccessible::LineBoundary, &s, &e), QStringLiteral("cd"));

  ASSERT_TRUE(buffer_->AssignText("a\xF0\x9F\x98\x80" "b", TextEncoding::Utf8));
  buffer_->SetCaret(1);
  EXPECT_EQ(Text()->cursorPosition(), 1);
  buffer_->SetCaret(5);
  EXPECT_EQ(Text()->cursorPosition(), 3);
  EXPECT_EQ(Text()->text(1, 3), QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(Text()->text(3, 4), QStringLiteral("b"));
  EXPECT_EQ(Text()->textAtOffset(3, QAccessible::CharBoundary, &s, &e), QStringLiteral("b"));
  EXPECT_EQ(std::make_pair(s, e), std::make_pair(3, 4));
  Text()->setCursorPosition(3);
  EXPECT_EQ(buffer_->Caret(), 5);
}

// Whatever an edit does about the text's final break, what it tells,
// made to the text read before, gives the text read after, and it tells
// nothing when the reading stays the same.
TEST_F(MemoViewTextEventTest, editsAboutTheFinalBreakAreToldExactly) {
  const std::vector<QKeyCombination> edits[] = {
      {Qt::Key_X}, {Qt::Key_Return}, {Qt::Key_Backspace}, {Qt::Key_Delete}, {Shift | Qt::Key_End, Qt::Key_X}};
  for (const char* text : {"\r\n", "ab\r\n", "a\r\n\r\n", "a\r\r\n", "a\n\r\n", "ab\r\nc"}) {
    const auto size = static_cast<Pos>(std::string_view(text).size());
    for (Pos caret = 0; caret <= size; ++caret) {
      for (const auto& keys : edits) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::string(text)) << " at " << caret << " key "
                                        << keys.back().key());
        OpenListened(text);
        buffer_->SetCaret(caret);
        const QString before = All();
        changes_.clear();
        Keys(keys);
        const QString after = All();
        if (before == after) {
          EXPECT_TRUE(changes_.empty());
          continue;
        }
        ASSERT_EQ(changes_.size(), 1u);
        const TextChange& got = changes_[0];
        EXPECT_EQ(before.mid(got.position, got.removed.size()), got.removed);
        EXPECT_EQ(QString(before).replace(got.position, got.removed.size(), got.inserted), after);
      }
    }
  }
}

// A CR LF that ends the text ends its last line: it is not read, and the
// caret, selections, lines and rectangles past it are at the reading's end.
TEST_F(MemoViewAccessibleTest, theFinalLineBreakIsNotRead) {
  Open("\r\n");
  EXPECT_EQ(Text()->characterCount(), 0);
  EXPECT_EQ(Iface()->text(QAccessible::Value), QString());
  EXPECT_EQ(Text()->cursorPosition(), 0);

  Keys({Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_C, Qt::Key_D, Qt::Key_Up, Ctrl | Qt::Key_End});
  ASSERT_EQ(buffer_->Text(), "ab\r\ncd\r\n");
  ASSERT_EQ(buffer_->Caret(), 8);
  EXPECT_EQ(Text()->characterCount(), 5);
  EXPECT_EQ(Text()->text(0, 5), QStringLiteral("ab\ncd"));
  EXPECT_EQ(Text()->cursorPosition(), 5);
  int s = -1, e = -1;
  EXPECT_EQ(Text()->textAtOffset(5, QAccessible::LineBoundary, &s, &e), QStringLiteral("cd"));
  EXPECT_EQ(std::make_pair(s, e), std::make_pair(3, 5));
  EXPECT_EQ(Text()->textAfterOffset(3, QAccessible::LineBoundary, &s, &e), QString());
  EXPECT_EQ(std::make_pair(s, e), std::make_pair(-1, -1));
  EXPECT_EQ(Text()->textAtOffset(4, QAccessible::WordBoundary, &s, &e), QStringLiteral("cd"));
  EXPECT_EQ(Text()->textAtOffset(5, QAccessible::CharBoundary, &s, &e), QString());

  // The end of the reading stands after the last line's last character.
  const QRect d = Text()->characterRect(4);
  const QRect end = Text()->characterRect(5);
  EXPECT_EQ(end.top(), d.top());
  EXPECT_GE(end.left(), d.right());
  EXPECT_EQ(Text()->offsetAtPoint(Port()->mapToGlobal(QPoint(5, Port()->height() - 5))), 5);

  buffer_->SetCaret(7);  // between the final CR and LF
  EXPECT_EQ(Text()->cursorPosition(), 5);
  buffer_->SetSelection(6, 8);  // the final break alone
  EXPECT_EQ(Text()->selectionCount(), 0);
  buffer_->SetSelection(1, 8);
  ASSERT_EQ(Text()->selectionCount(), 1);
  Text()->selection(0, &s, &e);
  EXPECT_EQ(std::make_pair(s, e), std::make_pair(1, 5));

  // Offsets past the reading's end are its end, before the final break.
  Text()->setCursorPosition(5);
  EXPECT_EQ(buffer_->Caret(), 6);
  Iface()->editableTextInterface()->insertText(5, QStringLiteral("e"));
  EXPECT_EQ(buffer_->Text(), "ab\r\ncde\r\n");

  ASSERT_TRUE(buffer_->AssignText("ab\r\ncd"));
  EXPECT_EQ(Text()->text(0, Text()->characterCount()), QStringLiteral("ab\ncd"));
  ASSERT_TRUE(buffer_->AssignText("ab\r\n\r\n"));
  EXPECT_EQ(Text()->text(0, Text()->characterCount()), QStringLiteral("ab\n"));
}

// Far into a big text, words are found where they are.
TEST_F(MemoViewAccessibleTest, wordsAreFoundFarIntoABigText) {
  std::string big;
  while (big.size() < 200000) big += "word, other\r\n";
  big += "last";
  Open(big);
  const int count = Text()->characterCount();
  int s = -1, e = -1;
  EXPECT_EQ(Text()->textAtOffset(count - 2, QAccessible::WordBoundary, &s, &e), QStringLiteral("last"));
  EXPECT_EQ(std::make_pair(s, e), std::make_pair(count - 4, count));
  EXPECT_EQ(Text()->textBeforeOffset(count - 4, QAccessible::WordBoundary, &s, &e), QStringLiteral("\n"));
}

TEST(SpinEditAccessibleTest, reportsItsNumberAndAnUnboundedRange) {
  SpinEdit spin;
  spin.SetText(QStringLiteral("42"));
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&spin);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::SpinBox);
  QAccessibleValueInterface* v = a->valueInterface();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->currentValue().toInt(), 42);
  // No limits were set, so the range is that of int.
  EXPECT_EQ(v->minimumValue().toInt(), INT_MIN);
  EXPECT_EQ(v->maximumValue().toInt(), INT_MAX);
  // Setting the value through the interface rewrites the text of the edit.
  v->setCurrentValue(-7);
  EXPECT_EQ(spin.Text(), QStringLiteral("-7"));
  spin.SetText(QStringLiteral("x"));
  // Text that is not a number reads as 0.
  EXPECT_EQ(v->currentValue().toInt(), 0);
}

}  // namespace
}  // namespace tw::memoview_test
