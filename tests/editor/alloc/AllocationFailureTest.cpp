// An edit that runs out of memory changes nothing. This program replaces the
// global operator new so that, while armed, the n-th allocation fails; each
// edit is run with its first, second, ... allocation failing in turn until
// it gets through, and after every failure the buffer must be exactly as it
// was: text, line starts, display lines, selection, flag and undo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "support/EditorLayout.h"

namespace {

// Allocations left before the one that fails; negative when disarmed.
long allocationsBeforeFailure = -1;
bool failed = false;

void* Allocate(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;
    failed = true;
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tw {
namespace {

// Everything of a buffer an edit may change, and what its undo step would
// do, read without allocating inside the armed window.
struct State {
  std::string text;
  std::vector<Pos> hard, display;
  std::vector<Pos> laidOut;  // as far as the layout had gone, before anything asks for more
  Pos anchor = 0, caret = 0;
  bool modified = false;
  bool canUndo = false;
  std::string afterUndo;  // the text once the undo step is taken
  Pos caretAfterUndo = 0;
  std::string afterTyping;  // the text once "!" is typed and undone: a typed run goes on or not

  bool operator==(const State&) const = default;
};

// Reads `b` and then spends it: undo and typing change it.
State Spend(EditBuffer& b) {
  std::vector<Pos> laidOut = b.Lines().LaidOutStarts();
  State s{std::string(b.Text()), b.Lines().HardStarts(), b.Lines().DisplayStarts(), std::move(laidOut),
          b.Anchor(), b.Caret(), b.ModifiedFlag(), b.CanUndo(), {}, 0, {}};
  EXPECT_TRUE(SameLinesAsFresh(b));
  b.UndoLast();
  s.afterUndo = std::string(b.Text());
  s.caretAfterUndo = b.Caret();
  b.UndoLast();  // redo: back to where it was
  b.TypeText("!");
  b.UndoLast();
  s.afterTyping = std::string(b.Text());
  return s;
}

std::ostream& operator<<(std::ostream& out, const State& s) {
  return out << "text '" << s.text << "' caret " << s.caret << " anchor " << s.anchor << " undo '"
             << s.afterUndo << "'";
}

// A wrapped page with a typed run going on, a selection over a line break,
// an undo step and the modified flag; `utf8` reads the same kind of page as
// UTF-8 with characters of several bytes.
void MakePage(EditBuffer& b, bool utf8, Pos stretch) {
  b.SetLayoutStretch(stretch);
  const std::string word = utf8 ? "s\xC3\xBC\xC3\x9F" : "word";
  std::string text;
  for (int i = 0; i < 40; ++i) text += word + (i % 7 == 6 ? "\r\n" : " ");
  b.AssignText(text, utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
  b.SetWrapMetrics(FixedMetrics(120));
  b.SetLineWrap(true);
  b.SetCaret(b.TextLength() / 2);
  b.TypeText("ab");  // the run an extending key joins
}

struct Edit {
  const char* name;
  std::function<void(EditBuffer&)> prepare;  // unarmed: the state the edit starts from
  std::function<void(EditBuffer&)> run;      // armed
};

TEST(AllocationFailure, AnEditThatRunsOutOfMemoryChangesNothing) {
  // Long enough that the text, the undo step and the line starts all have
  // to grow.
  std::string bigPaste;
  for (int i = 0; i < 3000; ++i) bigPaste += i % 9 == 8 ? "\r\n" : "paste ";
  MemoryClipboard clipboard;
  clipboard.SetText(bigPaste);
  std::string page;
  for (int i = 0; i < 2000; ++i) page += i % 5 == 4 ? "line\r\n" : "opened text ";

  const auto nothing = [](EditBuffer&) {};
  const auto selectAcrossBreak = [](EditBuffer& b) {
    b.SetSelection(10, 70);  // from a wrapped line across a hard break
  };
  const Edit edits[] = {
      {"a key that goes on the typed run", nothing, [](EditBuffer& b) { b.TypeText("x"); }},
      {"a key over a selection", selectAcrossBreak, [](EditBuffer& b) { b.TypeText("\r\n"); }},
      {"a key that starts a new run", [](EditBuffer& b) { b.SetCaret(3); },
       [](EditBuffer& b) { b.TypeText("y"); }},
      {"a paste over a selection", selectAcrossBreak,
       [&](EditBuffer& b) { b.PasteClipboard(clipboard); }},
      {"a paste that outgrows the run", nothing, [&](EditBuffer& b) { b.PasteClipboard(clipboard); }},
      {"a deletion of the selection", selectAcrossBreak, [](EditBuffer& b) { b.DeleteBackward(); }},
      {"undo", nothing, [](EditBuffer& b) { b.UndoLast(); }},
      {"a whole text loaded, as Open does", nothing,
       [&](EditBuffer& b) { b.AssignText(page, TextEncoding::Windows1252); }},
      {"a whole UTF-8 text loaded", nothing,
       [&](EditBuffer& b) { b.AssignText(page + "\xC3\xA9", TextEncoding::Utf8); }},
  };
  // A stretch of 16 bytes leaves most of the page to be laid out later.
  for (const Pos stretch : {Pos{1} << 20, Pos{16}}) {
  for (const bool utf8 : {false, true}) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(std::string(edit.name) + (utf8 ? " (UTF-8)" : "") + (stretch < 100 ? " (lazy)" : ""));
      EditBuffer before;
      MakePage(before, utf8, stretch);
      edit.prepare(before);
      const State expected = Spend(before);
      bool gotThrough = false;
      for (long n = 0; !gotThrough && n < 10000; ++n) {
        EditBuffer b;
        MakePage(b, utf8, stretch);
        edit.prepare(b);
        failed = false;
        allocationsBeforeFailure = n;
        try {
          edit.run(b);
        } catch (const std::bad_alloc&) {
        }
        allocationsBeforeFailure = -1;
        if (!failed) {
          gotThrough = true;
          EXPECT_TRUE(SameLinesAsFresh(b));
          EXPECT_NE(std::string(b.Text()), expected.text) << "the edit did nothing";
          break;
        }
        SCOPED_TRACE("allocation " + std::to_string(n) + " failed");
        ASSERT_EQ(Spend(b), expected);
      }
      EXPECT_TRUE(gotThrough);
    }
  }
  }
}

}  // namespace
}  // namespace tw
